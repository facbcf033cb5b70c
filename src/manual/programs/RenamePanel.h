#pragma once

#include "manual/programs/ProgramDialog.h"

namespace vorn {

/// Asks for a program's name.
class RenamePanel : public vorn::ProgramDialog {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the panel manager")
    VORN_PROPERTY(QString, inputName, InputName, {})

public:
    using NameHandler = std::function<void(const QString& name)>;
    using ProgramDialog::ProgramDialog;

    void Init(const QString& title, const QString& defaultName, NameHandler okCall,
              std::function<void()> cancelCall = {}, const QString& confirmText = {});
    Q_INVOKABLE void Edit(const QString& name) { SetInputName(name); }

    /// Whether the name holds punctuation other than the apostrophe, or a character outside the basic plane.
    static bool GetHaveLimit(const QString& name);

private:
    void Confirm() override;

    NameHandler OkCall;
};

} // namespace vorn
