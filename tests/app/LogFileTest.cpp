/*
 * Runs a DebugLog on a stepped frame loop, with a temporary directory for its file and a scripted
 * HTTP client for its uploads. The file tests log a line, tick the loop and read the file back.
 * The upload tests inspect the request that ScriptedHttp stored, then respond through Answer,
 * which returns the lines logged as a result.
 */
#include "app/DebugLog.h"
#include "engine/FrameLoop.h"
#include "records/FileHelper.h"
#include "support/FileSizeLimit.h"
#include "support/LogSpy.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace vorn {
namespace {

using testing::ElementsAre;

struct ScriptedHttp : HttpClient {
    Subscription Send(const HttpRequest& sent, std::function<void(HttpResponse)> onDone) override
    {
        request = sent;
        // Kept instead of called, so that the request stays open until the test responds.
        answer = std::move(onDone);
        return {};
    }

    HttpRequest request;
    std::function<void(HttpResponse)> answer;
};

class LogFile : public testing::Test {
protected:
    static LogConfig WritingAll()
    {
        LogConfig config;
        config.Url = "http://collector.example/uploadLog/save";
        config.isWriteLog = true;
        config.isUdpLog = false;
        return config;
    }

    void Tick(int count)
    {
        while (count-- > 0)
            loop.Step(FrameLoop::FixedStep);
    }

    /// What is logged about the collector's answer.
    QStringList Answer(const HttpResponse& response)
    {
        const LogSpy log;
        // The slot is emptied before the call, so a later check of http.answer can't see an old
        // request.
        std::exchange(http.answer, {})(response);
        loop.Step();
        return log.Lines();
    }

    FrameLoop loop;
    QTemporaryDir directory;
    ScriptedHttp http;
    // Built from the directory and the client, so it has to be declared after both; it is also
    // destroyed before them.
    DebugLog capture{WritingAll(), directory.path(), http};
};

TEST_F(LogFile, IsAppendedToOnEveryFiftyFirstTick)
{
    for (const int groups : {1, 2}) {
        const auto written = [&] { return FileHelper::GetFileBytes(capture.LogFilePath())->count("condition"); };
        Log::Warning("careful");
        Tick(50);
        // The second round shows that the count starts over: 0 entries after 50 ticks, 1 after 51,
        // still 1 after 101 and 2 after 102.
        EXPECT_EQ(FileHelper::isExists(capture.LogFilePath()) ? written() : 0, groups - 1);
        Tick(1);
        ASSERT_TRUE(FileHelper::isExists(capture.LogFilePath()));
        EXPECT_EQ(written(), groups);
    }
}

TEST_F(LogFile, AFailedWriteIsTriedAgainOnTheNextTick)
{
    Log::Warning("lost");
    {
        const FileSizeLimit full(0);
        Tick(51);
    }
    // The write on tick 51 failed and its text is given up. Tick 52 writes without waiting for
    // another 51, and the file begins with this entry, with no fragment before it.
    Log::Warning("kept");
    Tick(1);
    const QByteArray text = FileHelper::GetFileBytes(capture.LogFilePath()).value_or("");
    EXPECT_TRUE(text.startsWith("LogType(消息类型):Warning\ncondition(状况):kept\n")) << text.data();
    EXPECT_FALSE(text.contains("lost"));
}

TEST_F(LogFile, IsUploadedAsAForm)
{
    Log::Info("chatter");
    Tick(51);
    DebugLog::UploadLogFile();
    ASSERT_TRUE(http.answer);
    EXPECT_EQ(http.request.method, "POST");
    EXPECT_EQ(http.request.url, QUrl(WritingAll().Url));
    EXPECT_TRUE(http.request.body.contains(R"(name="file"; filename=")" + DebugLog::FileName().toUtf8()));
    EXPECT_TRUE(http.request.body.contains(FileHelper::GetFileBytes(capture.LogFilePath()).value()));
    EXPECT_THAT(Answer({.error = "refused"}), ElementsAre("refused"));
}

TEST_F(LogFile, RawUploadsLogHowTheyEnded)
{
    // An empty body is not sent at all, hence no callback to answer.
    capture.StartRoutine(capture.UploadFile("http://collector.example", ""));
    EXPECT_FALSE(http.answer);

    capture.StartRoutine(capture.UploadFile("http://collector.example", "{}"));
    EXPECT_EQ(http.request.body, "{}");
    EXPECT_THAT(Answer({}), ElementsAre("", "返回内容为空"));
    capture.StartRoutine(capture.UploadFile("http://collector.example", "{}"));
    EXPECT_THAT(Answer({.error = "refused"}), ElementsAre("请检查访问地址是否正确", "refused"));

    capture.StartRoutine(capture.UploadFile2("bytes"));
    EXPECT_EQ(http.request.method, "PUT");
    EXPECT_THAT(Answer({.body = "ok"}), ElementsAre("ok", "Upload complete!"));
}

} // namespace
} // namespace vorn
