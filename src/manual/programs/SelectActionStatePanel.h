#pragma once

#include "manual/programs/ProgramDialog.h"
#include "records/RobotActionModel.h"

namespace vorn {

/// Asks whether a program is for the ground or for the flight stand.
class SelectActionStatePanel : public vorn::ProgramDialog {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the panel manager")
    VORN_PROPERTY(bool, isRack, IsRack, false)

public:
    using TypeHandler = std::function<void(ActionType)>;
    using ProgramDialog::ProgramDialog;

    /// Starts on where the robot is now.
    void Init(const QString& title, const QString& confirmText, TypeHandler okCall,
              std::function<void()> cancelCall = {});
    Q_INVOKABLE void ChooseLand() { SetIsRack(false); }
    Q_INVOKABLE void ChooseRack() { SetIsRack(true); }

private:
    void Confirm() override;

    TypeHandler OkCall;
};

} // namespace vorn
