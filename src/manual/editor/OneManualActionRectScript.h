#pragma once

#include "engine/Property.h"
#include "records/Joints.h"
#include "records/ManualProgram.h"

#include <QImage>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace vorn {

/// One numbered place for a pose. A tap on a filled slot selects it, and a second tap empties it.
class OneManualActionRectScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a pose screen")
    Q_PROPERTY(QString label READ Label CONSTANT)
    Q_PROPERTY(bool isHaveData READ IsHaveData NOTIFY dataChanged)
    Q_PROPERTY(QImage thumbnail READ Thumbnail NOTIFY dataChanged)
    VORN_PROPERTY(bool, canDelete, CanDelete, false)
    VORN_PROPERTY(bool, isLock, IsLock, false)
    VORN_PROPERTY(bool, hasCue, HasCue, false)

public:
    using Handler = std::function<void(OneManualActionRectScript&)>;

    explicit OneManualActionRectScript(int index) : m_index(index) {}

    /// For a tap on the empty slot, for its selection, and for its being emptied.
    void AddClickListener(Handler mainClick, Handler canClearClick, Handler clearClick);

    int Index() const { return m_index; }
    QString Label() const { return QString::number(m_index + 1).rightJustified(2, '0'); }
    bool IsHaveData() const { return m_data.has_value(); }
    const std::optional<Pose>& MData() const { return m_data; }
    QImage Thumbnail() const { return QImage::fromData(m_png); }

    void SetJointValueData(const QByteArray& png, const Pose& values);
    /// For a picture that is ready only after the pose has been stored.
    void SetThumbnail(const QImage& picture);
    ManualACData GetSaveData() const;
    void ClearData();

    void SetNormal() { SetCanDelete(false); }
    void SetLock() { SetIsLock(true); }
    void SetOnTip() { SetHasCue(true); }
    void SetOffTip() { SetHasCue(false); }
    bool OnTip() const { return HasCue(); }

    Q_INVOKABLE void MClick();

signals:
    void dataChanged();

private:
    static inline QPointer<OneManualActionRectScript> lastCanClearManual;

    int m_index;
    std::optional<Pose> m_data;
    /// Kept encoded, so that saving and loading convert nothing and only the slots in view hold pixels.
    QByteArray m_png;
    Handler MainClick;
    Handler CanClearClick;
    Handler ClearClick;
};

} // namespace vorn
