#pragma once

#include "actions/media/RecordingScreen.h"

namespace vorn {

/// Films the robot from within the screen that opened it, which stays usable.
class RecordVideoPanel : public vorn::RecordingScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the panel manager")
    /// The opening screen's item that holds this one. Empty for the whole window.
    VORN_PROPERTY(QString, slotName, SlotName, {})

public:
    explicit RecordVideoPanel(QObject* parent) : RecordingScreen(parent, "TEXT_RVP_Title") {}

    void OnEnter() override;
    void OnExit() override;
};

} // namespace vorn
