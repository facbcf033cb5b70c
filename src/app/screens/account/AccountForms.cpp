/*
 * Checks the login and sign-up entries and moves between the screens. Submit calls the virtual
 * CheckInput, so the sign-up form's added rules apply there too; it closes a form without faults
 * and otherwise shows the message in the shared box.
 */
#include "app/screens/account/AccountForms.h"

#include "app/AppConfig.h"
#include "app/GameManager.h"
#include "app/screens/account/EmailAddress.h"
#include "app/ui/UIManager.h"

namespace vorn {

QString AccountForm::CheckInput() const
{
    // Tested before the format, since an empty address would fail that test too and get the less
    // fitting message.
    if (m_email.isEmpty())
        return "邮箱地址不能为空！";
    if (!IsEmailAddress(m_email))
        return "邮箱格式不正确！";
    if (m_password.isEmpty())
        return "密码不能为空！";
    return {};
}

bool AccountForm::Submit()
{
    UIManager& panels = UIManager::Instance();
    const QString message = CheckInput();
    if (message.isEmpty()) {
        panels.ClosePanel();
        return true;
    }
    // Without a message box the form still stays open and the result is still false.
    if (auto* notice = panels.GetPanel<LoginAndSignUpPanel>()) {
        notice->Init(message);
        panels.ShowOverPanel(UIPanel::LoginAndSignUpPanel);
    }
    return false;
}

LoginPanel::LoginPanel(QObject* parent) : AccountForm(parent)
{
    m_email = AppConfig::Instance().TestEmail;
    m_password = AppConfig::Instance().TestPassword;
    changPasswordType(true);
}

void LoginPanel::LoginBtnEvent()
{
    // Submit has closed the form by now, so the next panel isn't laid over it.
    if (Submit())
        UIManager::Instance().ShowOverPanel(UIPanel::BlueConnectPanel);
}

void LoginPanel::SignUpBtnEvent()
{
    UIManager::Instance().ShowPanel(UIPanel::SignUpPanel);
}

void LoginPanel::OnButton(const QString& name)
{
    if (name == "LoginBtn")
        LoginBtnEvent();
    else if (name == "SignUpBtn")
        SignUpBtnEvent();
    else if (name == "ForgotPasswordBtn")
        ForgotPasswordBtnEvent();
}

QString SignUpPanel::CheckInput() const
{
    // The faults of the common fields come first, so the password is known not to be empty when
    // the two are compared.
    if (const QString message = AccountForm::CheckInput(); !message.isEmpty())
        return message;
    if (m_comPassword.isEmpty())
        return "确认密码不能为空！";
    if (m_comPassword != m_password)
        return "密码和确认密码不一致！";
    return {};
}

void SignUpPanel::OnButton(const QString& name)
{
    if (name == "RegisterBtn")
        RegisterBtnClick();
}

void LoginAndSignUpPanel::OkBtnEvent()
{
    UIManager::Instance().CloseAndResumePanel();
    GameManager::PlayClickAudio();
}

} // namespace vorn
