/*
 * Fills dialogs and toasts with their texts and closes them. Confirm and Cancel both go through
 * Answer, while toasts and dialogs in toast form close on a timer.
 */
#include "app/ui/Dialogs.h"

#include "i18n/LanguageDataManager.h"

namespace vorn {
namespace {

constexpr double ToastSeconds = 2.2;

} // namespace

void Dialog::Init(TipsUIData data)
{
    m_data = std::move(data);
    if (m_data.isToast)
        After(ToastSeconds, [this] { Close(); });
}

QString Dialog::ConfirmText() const
{
    return m_data.confirmText.isEmpty() ? LanguageDataManager::GetUIValue("TEXT_Confirm") : m_data.confirmText;
}

QString Dialog::CancelText() const
{
    return m_data.cancelText.isEmpty() ? LanguageDataManager::GetUIValue("TEXT_Cancel") : m_data.cancelText;
}

void Dialog::Answer(const std::function<void()>& action)
{
    // A further click on a destroyed dialog must not run an action again.
    if (IsDestroyed())
        return;
    Close();
    if (action)
        action();
}

void TipsWithoutContentPanel::Init(TipsUIData data)
{
    data.content.clear();
    // Changed before the base step, which would start the closing timer if this were set.
    data.isToast = false;
    Dialog::Init(std::move(data));
}

void RobotStateTipPanel::Init(TipsUIData data)
{
    data.showCancelBtn = true;
    data.isToast = false;
    Dialog::Init(std::move(data));
}

void ToastPanel::Open(const QString& text, ToastText kind)
{
    // A key is looked up once, on opening; a ready text is shown as it is.
    SetText(kind == ToastText::Key ? LanguageDataManager::GetCurrentLanguageDicVal(text) : text);
}

void ToastPanel::Start()
{
    After(ToastSeconds, [this] { Close(); });
}

} // namespace vorn
