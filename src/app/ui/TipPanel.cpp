/*
 * Any of the three named buttons closes the message and resumes the panel below; OK runs the
 * stored action before that.
 */
#include "app/ui/TipPanel.h"

#include "app/GameManager.h"
#include "app/ui/UIManager.h"

namespace vorn {

void TipPanel::Init(const QString& title, const QString& content, std::function<void()> action)
{
    SetTitle(title);
    SetContent(content);
    _action = std::move(action);
}

void TipPanel::BtnClick(const QString& name)
{
    if (name == "OkBtn" || name == "QuitBtn" || name == "BackBtn") {
        // Emptying `_action` first lets a repeated click find nothing to run.
        if (const auto action = std::exchange(_action, {}); action && name == "OkBtn")
            action();
        UIManager::Instance().CloseAndResumePanel();
    }
    GameManager::PlayClickAudio();
}

} // namespace vorn
