/*
 * Catches log lines and either sends each one as a datagram or queues it for a file that is
 * written every few ticks. Catching begins at construction, so lines from before Start wait in the
 * queue, or are dropped if datagrams are configured. Logging threads and the writing tick share
 * the queue under a mutex. An upload reads the file back and posts its content from a routine.
 */
#include "app/DebugLog.h"

#include "app/web/HttpTransfer.h"
#include "engine/Clock.h"
#include "records/FileHelper.h"

#include <QFile>
#include <QUdpSocket>

namespace vorn {
namespace {

constexpr int TicksPerWrite = 51;
constexpr auto JsonType = "application/json;charset=utf-8";
// Indexed by the numeric value of LogType, so the order must match that enum.
constexpr std::array LogTypeNames{"Error", "Assert", "Warning", "Log", "Exception"};

} // namespace

DebugLog::DebugLog(LogConfig config, const QString& dataDirectory, HttpClient& http)
    : m_config(std::move(config)), DirectorPath(dataDirectory + "//log"), m_http(http)
{
    DebugLog::OnEnable();
}

DebugLog::~DebugLog()
{
    // Unhooked first, so that no later line arrives behind the last flush. An empty path means
    // that Start hasn't run and there is no file to write to.
    m_hook.Reset();
    if (!m_logFilePath.isEmpty() && !m_config.isUdpLog)
        Flush();
}

QString DebugLog::FileName()
{
    // Accurate to the minute: two starts within the same minute share a file, and appending keeps
    // the earlier lines.
    return Clock::WallTime().toString("yyyy-MM-dd-HH-mm") + ".txt";
}

void DebugLog::Start()
{
    m_logFilePath = DirectorPath + "//" + FileName();
    FileHelper::CheckDir(DirectorPath);
    Listen(uploadEvent, &DebugLog::UpLoadLogFiles);
    if (m_config.isUdpLog) {
        isUdpBegin = true;
        SendMsg(static_cast<int>(LogType::Log), "客户端接入", {});
    }
}

void DebugLog::FixedUpdate()
{
    // The write falls on the 51st tick. The counter returns to 0 only after a success, so a
    // failure leaves it at the limit and the next tick gets through as well.
    if (m_config.isUdpLog || ++timer < TicksPerWrite)
        return;
    // After a failed write the next tick tries again, with what has come since.
    if (Flush())
        timer = 0;
}

void DebugLog::OnEnable()
{
    m_hook = Log::Subscribe(std::bind_front(&DebugLog::ReceivedLog, this));
}

void DebugLog::OnDisable()
{
    isUdpBegin = false;
    m_hook.Reset();
}

void DebugLog::ReceivedLog(const QString& condition, const QString& stacktrace, LogType type)
{
    if (isUdpBegin) {
        SendMsg(static_cast<int>(type), condition, stacktrace);
        return;
    }
    // Without `isWriteLog`, errors, asserts and exceptions still reach the file.
    if (m_config.isUdpLog || (!m_config.isWriteLog && (type == LogType::Log || type == LogType::Warning)))
        return;
    // The system's time, because the app's clock belongs to the main thread.
    const QString time = QLocale::system().toString(QTime::currentTime(), QLocale::ShortFormat);
    const std::lock_guard lock(m_queueMutex);
    receiveQueue << QString("LogType(消息类型):") + LogTypeNames.at(static_cast<int>(type))
                 << "condition(状况):" + condition << "time(时间)：" + time << "stacktrace(堆栈跟踪信息):" + stacktrace;
}

bool DebugLog::Flush()
{
    QStringList lines;
    {
        const std::lock_guard lock(m_queueMutex);
        // Swapping empties the queue under the lock, and the slow write follows after it, so
        // logging threads don't wait for the disk.
        lines.swap(receiveQueue);
    }
    // An empty queue counts as a success and restarts the count of ticks.
    return lines.isEmpty() || WriteLogToFile(lines);
}

bool DebugLog::WriteLogToFile(const QStringList& lines) const
{
    // A failure is not logged: that would only queue another line for the same file.
    QFile file(m_logFilePath);
    const QByteArray text = (lines.join('\n') + '\n').toUtf8();
    // Success needs every byte accepted and the buffer flushed, since a buffered write can still
    // fail on its way to the disk.
    return file.open(QIODevice::Append) && file.write(text) == text.size() && file.flush();
}

void DebugLog::SendMsg(int type, const QString& condition, const QString& stacktrace) const
{
    const Json message{{"type", type}, {"condition", condition}, {"stacktrace", stacktrace}};
    SendMsg(QString::fromUtf8(DumpJson(message, JsonStyle::Compact)));
}

void DebugLog::SendMsg(const QString& text) const
{
    // A socket serves only the thread that made it, and any thread may log.
    QUdpSocket().writeDatagram(text.toUtf8(), QHostAddress(m_config.Ip), static_cast<quint16>(m_config.Port));
}

void DebugLog::UploadLogFile()
{
    // The handler is registered in Start, so a call before that doesn't make this object upload.
    uploadEvent.Raise();
}

void DebugLog::UpLoadLogFiles()
{
    if (m_config.isUdpLog)
        return;
    // The content is read before the routine starts: lines still queued, or written during the
    // transfer, aren't part of this upload.
    if (const auto content = FileHelper::GetFileBytes(m_logFilePath))
        StartRoutine(Upload(FileName(), *content));
}

// The parameters are taken by value because the routine is suspended during the transfer and may
// outlive the caller's variables.
Routine DebugLog::Upload(QString fileName, QByteArray content)
{
    MultipartForm form;
    form.AddFile("file", fileName, JsonType, content);
    const HttpResponse response = co_await Transfer(&m_http, form.PostTo(m_config.Url));
    Log::Info(response.error.isEmpty() ? QString::fromUtf8(response.body) : response.error);
}

Routine DebugLog::UploadFile(QString url, QString json)
{
    if (json.isEmpty()) {
        Log::Info("数据为空");
        co_await NextFrame();
        co_return;
    }
    const HttpRequest request{"POST", QUrl(url), {{"Content-Type", JsonType}}, json.toUtf8()};
    const HttpResponse response = co_await Transfer(&m_http, request);
    const QString reply = QString::fromUtf8(response.body);
    if (response.error.isEmpty()) {
        Log::Info(reply);
        Log::Info(reply.isEmpty() ? "返回内容为空" : reply);
    } else {
        Log::Info("请检查访问地址是否正确");
        Log::Info(response.error);
    }
}

// Sends the bytes as the bare request body, whereas Upload wraps them in a multipart form.
Routine DebugLog::UploadFile2(QByteArray content)
{
    const HttpRequest request{
        "PUT", QUrl("http://127.0.0.1:9099/uploadLog/save2"), {{"Content-Type", "application/octet-stream"}}, content};
    const HttpResponse response = co_await Transfer(&m_http, request);
    if (response.error.isEmpty()) {
        Log::Info(QString::fromUtf8(response.body));
        Log::Info("Upload complete!");
    } else {
        Log::Info(response.error);
    }
}

} // namespace vorn
