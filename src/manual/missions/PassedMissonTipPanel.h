#pragma once

#include "app/ui/Overlay.h"
#include "link/BagPlayLocalActionFile.h"
#include "records/MissionRecords.h"

#include <QPointer>

namespace vorn {

/// Celebrates a pass, names the sounds that it unlocked, and offers to enter it on the leaderboard.
class PassedMissonTipPanel : public vorn::Overlay {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the overlay manager")
    VORN_PROPERTY(QStringList, soundNames, SoundNames, {})
    /// Empty until the service has told how many players were slower.
    VORN_PROPERTY(QString, percentText, PercentText, {})

public:
    using Overlay::Overlay;

    void Open(const MissionModel& mission, qint64 milliseconds, ProgramKind kind);
    Q_INVOKABLE void Confirm(const QString& userName);
    /// After the last mission, the farewell follows.
    Q_INVOKABLE void Close() override;

private:
    // The requests outlive the popup.
    static Routine RequestPercent(QPointer<PassedMissonTipPanel> self);
    static Routine UploadGrade(QPointer<PassedMissonTipPanel> self, QString userName);

    MissionModel m_mission;
    qint64 m_useTime = 0;
    ProgramKind m_kind = ProgramKind::Manual;
};

/// The farewell after the last mission of a game.
class PassedAllMissionTipPanel : public vorn::Overlay {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the overlay manager")

public:
    using Overlay::Overlay;
};

} // namespace vorn
