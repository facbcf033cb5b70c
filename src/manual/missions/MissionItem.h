/*
 * Holds what one mission's card displays, together with the mission behind it. The carousel's
 * three states are two flags, which SetNoneRecord, UnLock and SetHaveRecord set through SetMarks.
 */
#pragma once

#include "engine/Property.h"
#include "records/MissionRecords.h"

#include <QtQml/qqmlregistration.h>

namespace vorn {

/// One mission's card: locked, then open, then passed.
class MissionItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the carousel")
    VORN_PROPERTY(QString, gameKeyName, GameKeyName, {})
    VORN_PROPERTY(QString, title, Title, {})
    VORN_PROPERTY(QString, name, Name, {})
    VORN_PROPERTY(QString, description, Description, {})
    VORN_PROPERTY(QUrl, cover, Cover, {})
    VORN_PROPERTY(bool, locked, Locked, true)
    VORN_PROPERTY(bool, passed, Passed, false)

public:
    /// "001" for index 0.
    static QString NumberText(int index) { return QString::number(index + 1).rightJustified(3, '0'); }

    void SetItemInfo(const MissionModel& mission);
    void SetNormalTextView();
    void SetNoneRecord() { SetMarks(true, false); }
    void UnLock() { SetMarks(false, false); }
    void SetHaveRecord() { SetMarks(false, true); }

    Q_INVOKABLE void OpenDetail() const;
    Q_INVOKABLE void OpenGrade() const;

private:
    // Sets both flags at once, so that nothing of an earlier state remains: UnLock after
    // SetHaveRecord also clears passed.
    void SetMarks(bool locked, bool passed);

    // Kept whole, since the preview needs its MissionData and the grade lookup its Index.
    MissionModel m_mission;
};

} // namespace vorn
