#pragma once

#include "platform/CrashReporter.h"

#include <QSet>
#include <QTimer>

#include <atomic>
#include <mutex>
#include <optional>

namespace vorn {

/// Writes its reports as text files into the folder "crash" of the data directory.
class BackwardCrashReporter : public CrashReporter {
public:
    /// Of crashes and of logged errors each, so that a run of errors can't push out the report of a crash.
    static constexpr int KeptReports = 10;

    explicit BackwardCrashReporter(const QString& dataDirectory);

    void Start(Settings settings) override;
    void Note(NoteLevel level, const QString& line) override;

private:
    enum class Kind { Crash, Error };

    void OnLog(const QString& condition, const QString& stacktrace, LogType type);
    void Report(Kind kind, const QString& reason, const QString& stacktrace);
    /// Makes room for one more report, and names it.
    QString NextPath(Kind kind);
    Extras ExtrasFor(Kind kind);
    Extras AskForExtras();

    QString m_directory;
    Settings m_settings;
    QSet<QString> m_reportedErrors;
    std::atomic<int> m_reportCount = 0;

    std::recursive_mutex m_mutex;
    QStringList m_notes;
    std::optional<Extras> m_lastExtras;

    QTimer m_firstExtrasTimer;
    Subscription m_logHook;
    Subscription m_fatalHook;
};

} // namespace vorn
