/*
 * Runs the Qt HTTP client against a simulated web service over real connections. Most tests go
 * through Fetch(), which sends a request and runs the event loop until the answer comes; the later
 * ones hold the transfer themselves, to drop it or to end the service under it. The service's
 * replies, stalls and outages are set by the test, and it records the requests it gets, so both
 * ends can be checked.
 */
#include "platform/desktop/QtHttpClient.h"
#include "sim/web/SimWebService.h"
#include "support/LogSpy.h"
#include "support/RealTime.h"

#include <QNetworkReply>
#include <QTcpSocket>

using namespace testing;

namespace vorn {
namespace {

class HttpTest : public Test {
protected:
    QUrl At(const QString& path) const { return service->BaseUrl() + path; }

    HttpResponse Fetch(const HttpRequest& request)
    {
        std::optional<HttpResponse> response;
        // The subscription has to live until the answer is in, since dropping it abandons the
        // transfer.
        const Subscription transfer = client.Send(request, [&](HttpResponse answer) { response = answer; });
        EXPECT_FALSE(response) << "answered inside the call";
        EXPECT_TRUE(Eventually([&] { return response.has_value(); }));
        return response.value_or(HttpResponse());
    }

    // Posts JSON and unwraps the service's envelope. A missing key makes at() throw, which fails
    // the test.
    nlohmann::json Content(const QString& path, const nlohmann::json& body)
    {
        const HttpResponse response =
            Fetch({"POST", At(path), {{"Content-Type", "application/json"}}, QByteArray::fromStdString(body.dump())});
        const auto envelope = nlohmann::json::parse(response.body.toStdString());
        EXPECT_EQ(envelope.at("code"), 2000) << path;
        return envelope.at("data").at("content");
    }

    // Optional so that a test can end the service early. The client is declared after it and so is
    // destroyed first.
    std::optional<SimWebService> service{std::in_place};
    QtHttpClient client;
};

TEST_F(HttpTest, BannersAndLessonsLeadToTheirFiles)
{
    const auto banners = Content("/common/banner/v2/bannerList", {{"model", "Vorn"}});
    ASSERT_THAT(banners, Not(IsEmpty()));
    for (const auto& banner : banners) {
        // The list holds ids, not addresses: a second request turns an id into the URL of the
        // picture.
        const std::string url = Content("/common/resource/amazon/file/url", {{"oss_id", banner["image_oss_id"]}});
        EXPECT_FALSE(QImage::fromData(Fetch({.url = QUrl(url.c_str())}).body).isNull());
    }

    for (const char* type : {"1", "2"}) {
        const auto id = Content("/server/appserver/TeacheVideos", {{"video_type", type}}).at(0).at("video_oss_id");
        const std::string url = Content("/common/resource/video/url", {{"oss_id", id}}).at("video_url");
        // An MP4 file starts with four bytes of box size, then the box type "ftyp". Exactly these
        // four bytes show that the range was kept to.
        EXPECT_EQ(Fetch({.url = QUrl(url.c_str()), .headers = {{"Range", "bytes=4-7"}}}).body, "ftyp");
    }
}

TEST_F(HttpTest, FormArrivesWholeAndInOrder)
{
    const QString path = "/common/resource/aliyun/upload/file";
    // The length is given because the literal contains a zero byte. The CR, LF and dash look like
    // the start of a boundary, so a parser that cuts too early would lose the end of the picture.
    const QByteArray picture("\xff\0\r\n-", 5);
    const QByteArray form = "--B\r\nContent-Disposition: form-data; name=\"model\"\r\n\r\nVorn\r\n"
                            "--B\r\nContent-Disposition: form-data; name=\"file\"; filename=\"img.jpg\"\r\n\r\n" +
                            picture + "\r\n--B--\r\n";
    const HttpResponse response =
        Fetch({"POST", At(path + "?a=b%20c"), {{"Content-Type", "multipart/form-data; boundary=B"}}, form});

    EXPECT_TRUE(response.body.contains("file_oss_id"));
    const WebRequest request = service->Requests(path).at(0);
    EXPECT_EQ(request.query.value("a"), "b c");
    EXPECT_THAT(request.parts,
                ElementsAre(FieldsAre("model", "", _, "Vorn"), FieldsAre("file", "img.jpg", _, picture)));
}

TEST_F(HttpTest, StatusFrom400IsAnErrorThatKeepsTheBodyAndHidesTheAddress)
{
    // 399 and 400 are the two sides of the limit.
    for (const int status : {200, 201, 399, 400, 401, 404, 500}) {
        service->SetReply("/path", status, "text");
        const HttpResponse response = Fetch({.url = At("/path?access_token=secret")});
        EXPECT_EQ(response.error.isEmpty(), status < 400) << status;
        EXPECT_EQ(response.body, "text") << status;
        EXPECT_FALSE(response.error.contains("secret"));
    }
}

TEST_F(HttpTest, ServiceThatIsDownOrGoneIsAnError)
{
    // Taken while the service exists: At() reads its address and can't be called after the reset
    // below.
    const QUrl url = At("/op/wechat/accesstoken");
    service->SetDown(true);
    EXPECT_NE(Fetch({.url = url}).error, "");
    service->SetDown(false);
    EXPECT_EQ(Fetch({.url = url}).error, "");
    service.reset();
    EXPECT_NE(Fetch({.url = url}).error, "");
}

TEST_F(HttpTest, OtherSchemesAreRefused)
{
    // The first two name files that do exist, the first being this source, so an error isn't just
    // due to a missing file.
    for (const char* url : {"file://" __FILE__, "qrc:/samples/banner-1.jpg", "data:,text", "/etc/passwd", ""}) {
        const HttpResponse response = Fetch({.url = QUrl(url)});
        EXPECT_NE(response.error, "") << url;
        EXPECT_TRUE(response.body.isEmpty()) << url;
    }
}

TEST_F(HttpTest, AbandonedTransfersNeverAnswerAndFreeTheirConnections)
{
    MockFunction<void(HttpResponse)> abandoned;
    EXPECT_CALL(abandoned, Call).Times(0);
    // The refused scheme would have its error reported from the event loop. Dropped before the
    // loop runs, it must stay silent.
    client.Send({.url = QUrl("ftp://host")}, abandoned.AsStdFunction()).Reset();
    client.Send({.url = At("/at-once")}, abandoned.AsStdFunction()).Reset();

    service->SetStalled(true);
    // More than the connections that Qt opens to one host.
    for (size_t sent = 1; sent <= 12; ++sent) {
        // Dropped at the end of each round. Qt opens six connections to a host at a time, so if
        // dropped transfers kept theirs, the seventh request would never reach the service.
        const Subscription transfer = client.Send({.url = At("/slow")}, abandoned.AsStdFunction());
        ASSERT_TRUE(Eventually([&] { return service->Requests("/slow").size() == sent; }));
    }
    service->SetStalled(false);
    // Needs a free connection, and runs the event loop so that a late answer to an abandoned
    // transfer would be noticed.
    EXPECT_EQ(Fetch({.url = At("/op/wechat/accesstoken")}).error, "");
}

TEST_F(HttpTest, TransferDroppedWhileItFailsReportsNothingMore)
{
    // Drops the transfer just before its reply hears the given one of the events that the network thread sends it.
    class DropBefore : public QObject {
    public:
        DropBefore(Subscription& transfer, int event) : m_transfer(transfer), m_event(event) {}
        // Installed on the application, so it sees the events of all objects in this thread and
        // has to pick out queued calls to a reply.
        bool eventFilter(QObject* target, QEvent* event) override
        {
            // A QPointer, since dropping the transfer below may delete the reply, which then reads
            // as null.
            const QPointer reply = qobject_cast<QNetworkReply*>(target);
            if (!reply || event->type() != QEvent::MetaCall)
                return false;
            if (m_heard++ == 0)
                QObject::connect(reply, &QObject::destroyed, [this] { isReplyGone = true; });
            if (m_heard != m_event)
                return false;
            m_transfer.Reset();
            // A deleted reply hears nothing more.
            return !reply;
        }
        bool IsDropped() const { return m_heard >= m_event; }
        bool isReplyGone = false;

    private:
        Subscription& m_transfer;
        int m_event;
        int m_heard = 0;
    };

    // Sends Qt's own warnings to the log, so that the check for an empty log covers them too.
    const Subscription qtMessages = Log::CaptureQtMessages();
    const LogSpy log;
    service->SetReply("/down", 503, "down");
    bool isAnswered = false;
    // Each in turn, until there is none left before the answer.
    for (int event = 1; !isAnswered && event < 50; ++event) {
        Subscription transfer = client.Send({.url = At("/down")}, [&](const HttpResponse&) { isAnswered = true; });
        DropBefore dropping(transfer, event);
        qApp->installEventFilter(&dropping);
        EXPECT_TRUE(Eventually([&] { return isAnswered || dropping.isReplyGone; })) << event;
        qApp->removeEventFilter(&dropping);
        // Exactly one of the two must hold: a dropped transfer doesn't answer, and one that wasn't
        // dropped does.
        EXPECT_NE(isAnswered, dropping.IsDropped()) << event;
    }
    EXPECT_TRUE(isAnswered);
    EXPECT_THAT(log.Lines(), IsEmpty());
}

TEST_F(HttpTest, ServiceEndsDespiteStalledAndIdleConnections)
{
    QTcpSocket idle;
    // Connects and never sends a request, so the service has nothing to answer on this connection
    // when it ends.
    idle.connectToHost(At("").host(), static_cast<quint16>(At("").port()));
    service->SetStalled(true);
    std::optional<HttpResponse> response;
    const Subscription transfer = client.Send({.url = At("/slow")}, [&](HttpResponse answer) { response = answer; });
    ASSERT_TRUE(Eventually([&] { return !service->Requests("/slow").empty(); }));
    EXPECT_FALSE(response);

    // Must return although one connection is idle and another waits for its reply. The waiting
    // client then gets an error instead of silence.
    service.reset();
    ASSERT_TRUE(Eventually([&] { return response.has_value(); }));
    EXPECT_NE(response->error, "");
}

} // namespace
} // namespace vorn
