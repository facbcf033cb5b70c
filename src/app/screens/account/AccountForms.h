#pragma once

#include "app/screens/account/SetupPage.h"
#include "app/ui/On_Off_Btn.h"

namespace vorn {

/// An e-mail address and a password, which are checked here and sent nowhere.
class AccountForm : public vorn::SetupPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the panel manager")
    Q_PROPERTY(QString email MEMBER m_email NOTIFY entryChanged)
    Q_PROPERTY(QString password MEMBER m_password NOTIFY entryChanged)

public:
    using SetupPage::SetupPage;

    /// The first fault of the entry; empty if there is none.
    virtual QString CheckInput() const;

signals:
    void entryChanged();

protected:
    /// Closes the form if its entry is sound, and otherwise says what is wrong.
    bool Submit();

    QString m_email;
    QString m_password;
};

class LoginPanel : public vorn::AccountForm {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the panel manager")
    /// On while the password is masked.
    Q_PROPERTY(vorn::On_Off_Btn* toggle MEMBER _toggle CONSTANT)

public:
    explicit LoginPanel(QObject* parent);

    void changPasswordType(bool isMasked) { _toggle->SetState(isMasked); }
    void LoginBtnEvent();
    void SignUpBtnEvent();
    void ForgotPasswordBtnEvent() { SignUpBtnEvent(); }

protected:
    void OnButton(const QString& name) override;

private:
    On_Off_Btn* _toggle = new On_Off_Btn(this);
};

class SignUpPanel : public vorn::AccountForm {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the panel manager")
    Q_PROPERTY(QString comPassword MEMBER m_comPassword NOTIFY comPasswordChanged)

public:
    using AccountForm::AccountForm;

    QString CheckInput() const override;
    void RegisterBtnClick() { Submit(); }

signals:
    void comPasswordChanged();

protected:
    void OnButton(const QString& name) override;

private:
    QString m_comPassword;
};

/// The message box of both forms.
class LoginAndSignUpPanel : public vorn::BasePanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the panel manager")
    VORN_PROPERTY(QString, tipText, TipText, {})

public:
    using BasePanel::BasePanel;

    void Init(const QString& text) { SetTipText(text); }
    Q_INVOKABLE void OkBtnEvent();
};

} // namespace vorn
