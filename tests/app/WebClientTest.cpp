/*
 * Sends the app's web requests to a scripted local service and checks what arrives there, how
 * often it is tried again and how the screens take a bad answer. A test sets a reply for a path,
 * starts the request as a routine, lets time advance until it is answered, and then reads the
 * recorded requests and the log. The Shell fixture supplies the service, the clock steps and the
 * log spy.
 */
#include "Shell.h"
#include "app/screens/MainPanel.h"
#include "app/screens/TeachVideoTipPanel.h"
#include "app/ui/TipManager.h"
#include "app/ui/UIManager.h"
#include "app/web/NetUrl.h"
#include "app/web/OpenWXMiniManager.h"
#include "engine/RoutineHost.h"
#include "manual/missions/Leaderboard.h"
#include "records/FileHelper.h"

namespace vorn {
namespace {

constexpr auto TokenPath = "/op/wechat/accesstoken";
constexpr auto SchemePath = "/wxa/generatescheme";
constexpr auto TeachingPath = "/server/appserver/TeacheVideos";

// The address is taken by value so that the routine has its own copy: the caller's temporary
// string is gone before the request ends. The result must outlive the routine.
Routine Fetch(QString url, std::optional<NetHelper::Reply>* result)
{
    *result = co_await NetHelper::SendWebRequest(url);
}

TEST_F(Shell, ASilentServiceGetsThreeTriesOfFifteenSeconds)
{
    service.SetStalled(true);
    std::optional<NetHelper::Reply> result;
    RoutineHost::Run(Fetch(service.BaseUrl() + TokenPath, &result));
    // The tries time out at 15, 30 and 45 seconds. At 44.5 two have failed and the third is still
    // running; at 45.5 it has failed as well.
    Advance(44.5);
    EXPECT_EQ(log.Count("失败次数"), 2);
    EXPECT_FALSE(result);
    Advance(1);
    // The outer optional says that the request has ended, the inner one, being empty, that it
    // failed.
    EXPECT_TRUE(result && !*result);
}

// Stores the reply in an optional of its own, so that a request that failed can be told from one
// that is still running.
Routine Keep(Task<NetHelper::Reply> request, std::optional<NetHelper::Reply>* result)
{
    *result = co_await request;
}

class WebClient : public Shell {
protected:
    /// Runs the request on the routine host, as the screens do, until it has ended.
    NetHelper::Reply Await(Task<NetHelper::Reply> request)
    {
        std::optional<NetHelper::Reply> result;
        RoutineHost::Run(Keep(std::move(request), &result));
        EXPECT_TRUE(AdvanceUntil([&] { return result.has_value(); }));
        return result.value_or(std::nullopt);
    }

    QString Url() const { return service.BaseUrl() + ProbePath; }

    static constexpr auto ProbePath = "/probe";
};

TEST_F(WebClient, OnlyAnHttpFailureIsTriedAgain)
{
    const std::vector<std::tuple<int, QByteArray, size_t>> cases{
        {404, "gone", 3},
        {500, "", 3},
        {200, R"({"code":4000,"msg":"no"})", 1},
    };
    // The service keeps the requests of earlier cases, so the expected total grows: 3, 6, then 7.
    size_t sent = 0;
    for (const auto& [status, body, tries] : cases) {
        service.SetReply(ProbePath, status, body);
        const LogSpy failures;
        const NetHelper::Reply reply = Await(NetHelper::SendWebRequest(Url(), "{}"));
        sent += tries;
        EXPECT_EQ(service.Requests(ProbePath).size(), sent) << status;
        EXPECT_EQ(reply, tries == 1 ? std::optional(body) : std::nullopt) << status;
        // The %1 stays open here and is filled with the number of the try below, so that each of
        // the three failures is looked for by its own line.
        const QString line =
            "访问的网址是： URL:" + Url() + " ,失败次数%1/3 , 返回的内容是：downloadHandler Text:" + body;
        for (int attempt = 1; attempt <= 3; ++attempt)
            EXPECT_EQ(failures.Count(line.arg(attempt)), tries == 3 ? 1 : 0) << status << " " << attempt;
    }
}

TEST_F(WebClient, AnEmptyBodyIsAGetAndAnyOtherAPostOfJson)
{
    service.SetReply(ProbePath, 200, "ok");
    const std::vector<std::tuple<QByteArray, QString, QString>> cases{
        {"", "GET", ""},
        {" ", "POST", "application/json"},
        {R"({"model": "Vorn"})", "POST", "application/json"},
    };
    for (const auto& [body, method, contentType] : cases) {
        EXPECT_EQ(Await(NetHelper::SendWebRequest(Url(), body, {{"X-Probe", "1"}})), "ok");
        const WebRequest request = service.Requests(ProbePath).back();
        EXPECT_EQ(request.method, method) << body.data();
        EXPECT_EQ(request.headers.value("content-type"), contentType) << body.data();
        // Sent as X-Probe but looked up in lower case, the form in which the service records
        // header names.
        EXPECT_EQ(request.headers.value("x-probe"), "1");
        EXPECT_EQ(request.body, body);
    }
}

TEST_F(WebClient, FormsKeepTheirFieldsInOrder)
{
    const auto fieldsOf = [](const WebRequest& request) {
        QStringList fields;
        for (const FormPart& part : request.parts)
            fields << QString("%1=%2 %3 %4").arg(part.name, part.content, part.fileName, part.contentType);
        return fields;
    };
    // The last value isn't ASCII, so it shows that field values arrive as UTF-8.
    const NetHelper::Fields fields{{"model", "Vorn"}, {"modular", "feedback"}, {"sn", "沃1"}};
    // The failing status forces three tries, so the field has to be logged three times.
    service.SetReply(ProbePath, 500, "");
    const LogSpy spy;
    EXPECT_FALSE(Await(NetHelper::SendWebRequestPost(Url(), fields)));
    EXPECT_EQ(spy.Count("modular----------feedback"), 3) << "the fields are logged on every try";

    service.SetReply(ProbePath, 200, "ok");
    EXPECT_EQ(Await(NetHelper::UploadImgRequest(Url(), fields, "jpeg")), "ok");
    const WebRequest request = service.Requests(ProbePath).back();
    EXPECT_TRUE(request.headers.value("content-type").startsWith("multipart/form-data; boundary="));
    // The picture comes after the fields, under the fixed name img.jpg.
    EXPECT_THAT(fieldsOf(request), testing::ElementsAre("model=Vorn  text/plain; encoding=utf-8",
                                                        "modular=feedback  text/plain; encoding=utf-8",
                                                        "sn=沃1  text/plain; encoding=utf-8",
                                                        "file=jpeg img.jpg application/octet-stream"));
}

// Awaits a request and discards its result, so that requests with different result types fit into
// one table of routines.
template <class T>
Routine Drop(Task<T> request)
{
    co_await request;
}

TEST_F(WebClient, EachRequestCarriesItsKeysInOrder)
{
    // Most of the bodies below carry the serial number of the connected robot.
    ConnectRobot();
    const std::string sn = SimRobot::SerialNumber.toStdString();
    // The bodies are compared as text, so the order of the keys counts. Numbers travel as strings,
    // such as 61500 as "61500". The name check is the one request without a serial number.
    const std::vector<std::tuple<std::function<Routine()>, QString, std::string>> cases{
        {[] { return Drop(Leaderboard::QueryTopList("MM1")); }, "/server/gameserver/query/game/rank",
         R"({"game_name":"MM1","model":"Vorn","sn":")" + sn + R"("})"},
        {[] { return Drop(Leaderboard::QueryOwnRank("MM1", 61500)); }, "/server/gameserver/query/my/rank",
         R"({"game_name":"MM1","model":"Vorn","complete_time":"61500","sn":")" + sn + R"("})"},
        {[] { return Drop(Leaderboard::CheckName("Robo")); }, "/common/check/text", R"({"text":"Robo"})"},
        {[] { return Drop(Leaderboard::Upload("BM2", "Robo", 7)); }, "/server/gameserver/upload/rank",
         R"({"game_name":"BM2","model":"Vorn","address":"Robo","complete_time":"7","sn":")" + sn + R"("})"},
        {[] { return Drop(WebService::RequestFileUrl("cover-1", "Stunt")); }, "/common/resource/amazon/file/url",
         R"({"oss_id":"cover-1","model":"Vorn","modular":"Stunt","sn":")" + sn + R"("})"},
        {[] { return Drop(WebService::RequestVideoUrl(NetUrl::ActionVideoUrl(), "clip-1")); },
         "/common/resource/video/url", R"({"oss_id":"clip-1","sn":")" + sn + R"("})"},
    };
    for (const auto& [request, path, body] : cases) {
        RoutineHost::Run(request());
        Advance(0.2);
        // Has to stop the test when nothing was sent, because the next line takes the last request
        // of the list.
        ASSERT_THAT(service.Requests(path), testing::SizeIs(1)) << path.toStdString();
        EXPECT_EQ(service.Requests(path).back().Json().dump(), body);
    }
    EXPECT_FALSE(IsWaiting());
}

TEST_F(Shell, ABadReplyEndsTheWaitAndIsShownAsAFailure)
{
    ConnectRobot();
    // From nothing and non-JSON, through JSON of the wrong shape at each level, to a well-formed
    // answer that names an unknown video. In each case the overlay must fail and the wait must
    // end.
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
    // Closed while its request is still under way. The answer then finds no overlay, but the wait
    // has to end all the same.
    TipManager::Instance().ShowTeachVideoTipPanel("1")->Close();
    Advance(0.2);
    EXPECT_FALSE(IsWaiting()) << "the answer came for an overlay that had gone";
}

TEST_F(Shell, TheShopLinkIsReusedForTwentyNineDays)
{
    config.NowServices = ServicesType::Chinese;
    Restart();
    const auto fetchesAfter = [&](qint64 seconds) {
        // The time adds up over the calls: 0, then one second short of 29 days, then one second
        // past them, which is when a new link is fetched.
        Clock::Instance().SetWallTime(Clock::WallTime().addSecs(seconds));
        UIManager::Instance().GetPanel<MainPanel>()->BtnClick("WeChatBtn");
        Advance(0.2);
        // Stands for the shop coming to the front and taking the focus from the app.
        system->FocusChanged.Raise(false);
        return service.Requests(SchemePath).size();
    };
    EXPECT_EQ(fetchesAfter(0), 1);
    EXPECT_EQ(fetchesAfter(29 * 24 * 3600 - 1), 1);
    EXPECT_EQ(fetchesAfter(2), 2);
    // An unreadable saved link is treated like none: it is fetched again although no time has
    // passed.
    ASSERT_TRUE(FileHelper::SaveFile(OpenWXMiniManager::InfoFileSavePath(), "{damaged"));
    EXPECT_EQ(fetchesAfter(0), 3);
    // Four clicks opened the link four times, with three fetches between them.
    EXPECT_EQ(system->openedUrls, QStringList(4, "https://shop.kestrom.example/vorn"));

    Advance(2);
    EXPECT_FALSE(TipManager::Instance().findChild<TipsPanel*>());
    // The same call without the loss of focus. Here the tip has to appear, where the two seconds
    // before brought none.
    OpenWXMiniManager::Instance().OpenWXMini();
    Advance(1.6);
    EXPECT_TRUE(TipManager::Instance().findChild<TipsPanel*>()) << "nothing came to the front";
}

TEST_F(Shell, AFailedShopLinkOpensNothingAndKeepsTheTokenOutOfTheLog)
{
    int errors = 0;
    // The replies stay set from row to row, so the token rows come last: with a broken token the
    // scheme service would no longer be reached.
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
    // The 503 is tried three times, the two answers with status 200 once each, and the token
    // failures never get this far.
    EXPECT_EQ(service.Requests(SchemePath).size(), 3 + 1 + 1);
    EXPECT_TRUE(system->openedUrls.isEmpty());
    // The token is part of the scheme request's address, and failed tries log their address, so it
    // has to be left out there.
    EXPECT_EQ(log.Count(service.Requests(SchemePath).at(0).query.value("access_token")), 0);
}

} // namespace
} // namespace vorn
