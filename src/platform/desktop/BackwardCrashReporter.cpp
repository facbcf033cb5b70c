/*
 * Turns fatal errors and logged errors into text files in the crash folder. Start hooks both
 * sources up, and each report then goes through Report, which gets a file name from NextPath, the
 * extra data from ExtrasFor and the latest lines collected by Note. The mutex guards the notes and
 * the cached extras, since reports and notes may come from different threads.
 */
#include "platform/desktop/BackwardCrashReporter.h"

#include "platform/desktop/CallStack.h"
#include "platform/desktop/FatalHandlers.h"

#include <QDateTime>
#include <QDir>
#include <QThread>

namespace vorn {
namespace {

constexpr qsizetype KeptNotes = 50;
// Late enough to stay out of the way of the start-up.
constexpr std::chrono::seconds FirstExtrasDelay{5};

} // namespace

BackwardCrashReporter::BackwardCrashReporter(const QString& dataDirectory) : m_directory(dataDirectory + "/crash")
{
    m_firstExtrasTimer.setSingleShot(true);
    m_firstExtrasTimer.callOnTimeout([this] { AskForExtras(); });
}

void BackwardCrashReporter::Start(Settings settings)
{
    // Both hooks go first: OnFatalError asserts that no handler is installed, and no report should
    // read the settings while they are replaced.
    m_logHook.Reset();
    m_fatalHook.Reset();
    m_settings = std::move(settings);
    m_logHook = Log::Subscribe(std::bind_front(&BackwardCrashReporter::OnLog, this));
    m_fatalHook = OnFatalError([this](const QString& reason) { Report(Kind::Crash, reason, {}); });
    m_firstExtrasTimer.start(FirstExtrasDelay);
}

void BackwardCrashReporter::Note(NoteLevel level, const QString& line)
{
    const std::lock_guard lock(m_mutex);
    m_notes << (level == NoteLevel::Info ? "Info: " + line : line);
    if (m_notes.size() > KeptNotes)
        m_notes.removeFirst();
}

void BackwardCrashReporter::OnLog(const QString& condition, const QString& stacktrace, LogType type)
{
    if (type == LogType::Log || type == LogType::Warning)
        return;
    // A report takes a moment, and an error may come back in every frame.
    if (m_reportedErrors.size() >= KeptReports || m_reportedErrors.contains(condition))
        return;
    // The set is never emptied, so a run writes at most KeptReports error reports, one for each
    // distinct condition.
    m_reportedErrors.insert(condition);
    Report(Kind::Error, condition, stacktrace);
}

void BackwardCrashReporter::Report(Kind kind, const QString& reason, const QString& stacktrace)
{
    // Unbuffered, and the riskier steps last: a dying process may not get to the end.
    QFile file(NextPath(kind));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return;
    file.write(QString("App id: %1\nReason: %2\n\nStack:\n").arg(m_settings.appId, reason).toUtf8());
    file.write(stacktrace.isEmpty() ? CallStack() : stacktrace.toUtf8() + '\n');

    file.write("\nExtra data:\n");
    for (const auto& [key, value] : ExtrasFor(kind))
        file.write(QString("%1: %2\n").arg(key, value).toUtf8());

    // The mutex is recursive, so a thread that crashes while it holds the lock, say inside Note,
    // can still get its report out.
    const std::lock_guard lock(m_mutex);
    file.write("\nReporter's log:\n" + m_notes.join('\n').toUtf8() + '\n');
}

QString BackwardCrashReporter::NextPath(Kind kind)
{
    const QString prefix = kind == Kind::Crash ? "crash-" : "error-";
    QDir directory(m_directory);
    directory.mkpath(directory.absolutePath());
    const QStringList newestFirst = directory.entryList({prefix + "*.txt"}, QDir::Files, QDir::Name | QDir::Reversed);
    // The names begin with a fixed-width time, so reverse name order is newest first. With 12 old
    // reports, mid(9) yields the 3 oldest; the 9 that stay and the new one make 10.
    for (const QString& name : newestFirst.mid(KeptReports - 1))
        directory.remove(name);

    const QString time = QDateTime::currentDateTimeUtc().toString("yyyyMMdd-HHmmss-zzz");
    // The counter keeps the names apart when two reports fall into the same millisecond.
    return directory.filePath(QString("%1%2-%3.txt").arg(prefix, time).arg(m_reportCount++));
}

CrashReporter::Extras BackwardCrashReporter::ExtrasFor(Kind kind)
{
    // The provider talks to the window system, which is safe only on the main thread of a healthy process.
    if (kind == Kind::Crash || QThread::currentThread() != m_firstExtrasTimer.thread()) {
        const std::lock_guard lock(m_mutex);
        if (m_lastExtras)
            return *m_lastExtras;
    }
    return AskForExtras();
}

CrashReporter::Extras BackwardCrashReporter::AskForExtras()
{
    // The provider runs before the lock is taken, so other threads can go on adding notes
    // meanwhile.
    const Extras extras = m_settings.extras ? m_settings.extras() : Extras();
    const std::lock_guard lock(m_mutex);
    m_lastExtras = extras;
    return extras;
}

} // namespace vorn
