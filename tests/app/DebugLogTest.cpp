/*
 * Checks where log messages end up: in a file, or as datagrams at a collector. Each test fills in
 * the config, creates the DebugLog from it, logs through the static functions of Log, and advances
 * the loop before it looks at the result.
 */
#include "app/DebugLog.h"
#include "engine/FrameLoop.h"
#include "platform/desktop/DesktopPlatform.h"
#include "records/FileHelper.h"

#include <QNetworkDatagram>
#include <QTemporaryDir>
#include <QUdpSocket>

#include <gmock/gmock.h>

namespace vorn {
namespace {

class LogCapture : public testing::Test {
protected:
    FrameLoop loop;
    QTemporaryDir directory;
    // Takes the directory's path, so directory must be declared before it.
    Platform platform = MakeDesktopPlatform(directory.path());
    LogConfig config;
};

TEST_F(LogCapture, WithoutWriteLogOnlyErrorsReachTheFile)
{
    config.isUdpLog = config.isWriteLog = false;
    const DebugLog capture(config, directory.path(), *platform.http);
    Log::Info("chatter");
    Log::Error("trouble");
    loop.Advance(1.1);
    const QString text = FileHelper::GetFileBytes(capture.LogFilePath()).value_or("");
    // The error must open the file, so nothing may be written ahead of it. A file that cannot be
    // read counts as empty and fails here.
    EXPECT_TRUE(text.startsWith("LogType(消息类型):Error\ncondition(状况):trouble\n")) << text.toStdString();
    EXPECT_FALSE(text.contains("chatter"));
}

TEST_F(LogCapture, ACollectorGetsEachMessageInPlaceOfTheFile)
{
    QUdpSocket collector;
    // No port is given, so the system picks a free one, which the config then takes over.
    ASSERT_TRUE(collector.bind(QHostAddress::LocalHost));
    config.isUdpLog = true;
    config.Ip = "127.0.0.1";
    config.Port = collector.localPort();
    const DebugLog capture(config, directory.path(), *platform.http);
    loop.Step();
    Log::Warning("careful");
    loop.Advance(1.1);
    // The order matters: the first datagram announces the client, and the warning logged
    // afterwards comes second, as JSON.
    for (const char* expected : {"客户端接入", R"({"type":2,"condition":"careful")"}) {
        // Waits only if the datagram has not arrived yet.
        ASSERT_TRUE(collector.hasPendingDatagrams() || collector.waitForReadyRead());
        EXPECT_THAT(collector.receiveDatagram().data().toStdString(), testing::HasSubstr(expected));
    }
    EXPECT_FALSE(FileHelper::isExists(capture.LogFilePath()));
}

} // namespace
} // namespace vorn
