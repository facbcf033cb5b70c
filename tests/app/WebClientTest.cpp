#include "Shell.h"
#include "app/screens/MainPanel.h"
#include "app/screens/TeachVideoTipPanel.h"
#include "app/ui/TipManager.h"
#include "app/ui/UIManager.h"
#include "app/web/OpenWXMiniManager.h"
#include "engine/RoutineHost.h"
#include "records/FileHelper.h"

namespace vorn {
namespace {

constexpr auto TokenPath = "/op/wechat/accesstoken";
constexpr auto SchemePath = "/wxa/generatescheme";
constexpr auto TeachingPath = "/server/appserver/TeacheVideos";

Routine Fetch(QString url, std::optional<NetHelper::Reply>* result)
{
    *result = co_await NetHelper::SendWebRequest(url);
}

TEST_F(Shell, ASilentServiceGetsThreeTriesOfFifteenSeconds)
{
    service.SetStalled(true);
    std::optional<NetHelper::Reply> result;
    RoutineHost::Run(Fetch(service.BaseUrl() + TokenPath, &result));
    Advance(44.5);
    EXPECT_EQ(log.Count("失败次数"), 2);
    EXPECT_FALSE(result);
    Advance(1);
    EXPECT_TRUE(result && !*result);
}

TEST_F(Shell, ABadReplyEndsTheWaitAndIsShownAsAFailure)
{
    ConnectRobot();
    for (const QByteArray reply :
         {"", "<html>", "[]", R"({"code":4000,"msg":"no"})", R"({"code":2000,"data":7})",
          R"({"code":2000,"data":{"content":[]}})", R"({"code":2000,"data":{"content":[[1]]}})",
          R"({"code":2000,"data":{"content":[{"video_oss_id":"unknown"}]}})"}) {
        service.SetReply(TeachingPath, 200, reply);
        auto* video = static_cast<TeachVideoTipPanel*>(TipManager::Instance().ShowTeachVideoTipPanel("1"));
        EXPECT_TRUE(IsWaiting());
        Advance(0.2);
        EXPECT_TRUE(video->Failed() && !IsWaiting()) << reply.data();
        video->Close();
    }
    EXPECT_EQ(service.Requests(TeachingPath).back().Text("sn"), SimRobot::SerialNumber);

    service.ClearReply(TeachingPath);
    TipManager::Instance().ShowTeachVideoTipPanel("1")->Close();
    Advance(0.2);
    EXPECT_FALSE(IsWaiting()) << "the answer came for an overlay that had gone";
}

TEST_F(Shell, TheShopLinkIsReusedForTwentyNineDays)
{
    config.NowServices = ServicesType::Chinese;
    Restart();
    const auto fetchesAfter = [&](qint64 seconds) {
        Clock::Instance().SetWallTime(Clock::WallTime().addSecs(seconds));
        UIManager::Instance().GetPanel<MainPanel>().BtnClick("WeChatBtn");
        Advance(0.2);
        system->FocusChanged.Raise(false);
        return service.Requests(SchemePath).size();
    };
    EXPECT_EQ(fetchesAfter(0), 1);
    EXPECT_EQ(fetchesAfter(29 * 24 * 3600 - 1), 1);
    EXPECT_EQ(fetchesAfter(2), 2);
    ASSERT_TRUE(FileHelper::SaveFile(OpenWXMiniManager::InfoFileSavePath(), "{damaged"));
    EXPECT_EQ(fetchesAfter(0), 3);
    EXPECT_EQ(system->openedUrls, QStringList(4, "https://shop.kestrom.example/vorn"));

    Advance(2);
    EXPECT_FALSE(TipManager::Instance().findChild<TipsPanel*>());
    OpenWXMiniManager::Instance().OpenWXMini();
    Advance(1.6);
    EXPECT_TRUE(TipManager::Instance().findChild<TipsPanel*>()) << "nothing came to the front";
}

TEST_F(Shell, AFailedShopLinkOpensNothingAndKeepsTheTokenOutOfTheLog)
{
    int errors = 0;
    const std::vector<std::tuple<QString, int, QByteArray>> failures{
        {SchemePath, 503, ""},
        {SchemePath, 200, R"({"errcode":40001})"},
        {SchemePath, 200, R"({"errcode":0})"},
        {TokenPath, 503, ""},
        {TokenPath, 200, "<html>"},
    };
    for (const auto& [path, status, body] : failures) {
        service.SetReply(path, status, body);
        OpenWXMiniManager::Instance().OpenWXMini([&] { ++errors; });
        Advance(0.3);
    }
    EXPECT_EQ(errors, 5);
    EXPECT_EQ(service.Requests(SchemePath).size(), 3 + 1 + 1);
    EXPECT_TRUE(system->openedUrls.isEmpty());
    EXPECT_EQ(log.Count(service.Requests(SchemePath).at(0).query.value("access_token")), 0);
}

} // namespace
} // namespace vorn
