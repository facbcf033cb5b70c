#pragma once

#include "engine/Property.h"
#include "engine/Routine.h"
#include "records/ActionModel.h"

#include <QImage>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace vorn {

/// The value of the request key "modular" for an action's files.
inline constexpr auto ActionFileStore = "Stunt";

/// Told of an action that has arrived on the robot.
using DownloadCallback = std::function<void(const ActionModel&)>;

/// The card of one offered action.
class DownCenterItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the download centre")
    VORN_PROPERTY(QString, name, Name, {})
    /// 1 ground, 2 flight, 3 both.
    VORN_PROPERTY_IN(int, sign, Sign, _sign, 1)
    VORN_PROPERTY(QImage, cover, Cover, {})

public:
    void Init(const ActionModel& action, DownloadCallback callback);
    Q_INVOKABLE void PlayVideoEvent() const;

private:
    static Routine FetchCover(QPointer<DownCenterItem> card, QString ossId);

    std::optional<ActionModel> _actionModel;
    DownloadCallback _downActionToRobotCallback;
};

} // namespace vorn
