/*
 * Walks through the account forms and the wifi setup as a user would. The first test provokes the
 * form's messages one after another, repairing one fault at a time, then registers and logs in.
 * The gallery test opens the same screens in each language and has their layout inspected.
 */
#include "app/ui/TipPanel.h"
#include "app/ui/UIManager.h"
#include "harness/ScreenGallery.h"

namespace vorn {
namespace {

TEST_F(Journey, TheAccountFormsNameTheFirstFaultAndKeepTheEntry)
{
    Launch();
    UIManager::Instance().ShowPanel(UIPanel::LoginPanel);
    Tap("ForgotPasswordBtn");
    const std::vector<std::array<QString, 3>> steps{
        {"邮箱地址不能为空！", "email", "ab@cd.or"},   {"邮箱格式不正确！", "email", "g"},
        {"密码不能为空！", "password", "a"},           {"确认密码不能为空！", "comPassword", "A"},
        {"密码和确认密码不一致！", "comPassword", ""},
    };
    for (const auto& [message, field, text] : steps) {
        Tap("RegisterBtn");
        EXPECT_EQ(TextOf("tipText"), message);
        Tap("okBtn");
        Type(field, text);
    }
    PressKey(Qt::Key_Backspace);
    Type("comPassword", "a");
    Tap("RegisterBtn");
    ASSERT_EQ(TopPanel(), UIPanel::LoginPanel);

    Type("password", "a");
    // The field already holds the configured password, so the typed letter is added to it. The
    // text stays masked until the toggle is tapped.
    EXPECT_NE(Get("password").property("displayText"), config.TestPassword + 'a');
    Tap("toggle");
    EXPECT_EQ(Get("password").property("displayText"), config.TestPassword + 'a');
    Tap("LoginBtn");
    EXPECT_EQ(TopPanel(), UIPanel::BlueConnectPanel);
}

TEST_F(ScreenGallery, AccountAndWifi)
{
    Launch();
    UIManager& panels = UIManager::Instance();
    InEveryLanguage([&] {
        panels.ShowPanel(UIPanel::LoginPanel);
        Inspect("login");
        Tap("SignUpBtn");
        Inspect("sign-up");
        Tap("RegisterBtn");
        Inspect("form-message");
        Tap("okBtn");
        panels.ShowPanel(UIPanel::WifiConfigurationPanel);
        for (int page = 1; page <= 3; ++page) {
            Inspect(QString("wifi-%1").arg(page));
            // Pages 1 and 2 lead on, and page 3 starts the setup, which ends on the main panel.
            Tap(page < 3 ? "NextBtn" : "WifiStartBtn");
        }
        EXPECT_EQ(TopPanel(), UIPanel::MainPanel);
        panels.ShowPanel(UIPanel::LoadingPanel);
        Inspect("loading");
        panels.GetPanel<TipPanel>()->Init("Vorn", "Ready for take-off?", {});
        panels.ShowOverPanel(UIPanel::TipPanel);
        Inspect("message");
    });
}

} // namespace
} // namespace vorn
