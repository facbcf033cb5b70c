#pragma once

#include "app/AppConfig.h"
#include "engine/Behaviour.h"
#include "engine/Log.h"
#include "platform/HttpClient.h"

#include <atomic>
#include <mutex>

namespace vorn {

/// Writes the log stream to a file per start of the app, or sends each message to a collector as a datagram.
class DebugLog : public Behaviour {
public:
    DebugLog(LogConfig config, const QString& dataDirectory, HttpClient& http);
    ~DebugLog() override;

    static QString FileName();
    QString LogFilePath() const { return m_logFilePath; }

    void SendMsg(int type, const QString& condition, const QString& stacktrace) const;
    void SendMsg(const QString& text) const;
    /// Whether all of them were written.
    bool WriteLogToFile(const QStringList& lines) const;

    /// Uploads the running app's log, once that has begun.
    static void UploadLogFile();
    void UpLoadLogFiles();
    Routine Upload(QString fileName, QByteArray content);
    Routine UploadFile(QString url, QString json);
    Routine UploadFile2(QByteArray content);

protected:
    void Start() override;
    void FixedUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ReceivedLog(const QString& condition, const QString& stacktrace, LogType type);
    bool Flush();

    static inline Event<> uploadEvent;

    const LogConfig m_config;
    const QString DirectorPath;
    HttpClient& m_http;
    QString m_logFilePath;
    int timer = 0;
    std::atomic_bool isUdpBegin = false;
    std::mutex m_queueMutex;
    QStringList receiveQueue;
    Subscription m_hook;
};

} // namespace vorn
