/*
 * Makes processes crash and log errors, then reads the report files that the crash reporter leaves
 * in a temporary directory. Crashes happen in a child process that gtest starts, while the parent
 * reads the reports, so both must agree on the directory; an environment variable carries it over.
 * Logged errors are tested within the process, which has to live on. The last test checks the
 * details of the device by themselves.
 */
#include "platform/desktop/BackwardCrashReporter.h"
#include "platform/desktop/DeviceDetails.h"

#include <QTemporaryDir>

#include <csignal>
#include <thread>

using namespace testing;

namespace vorn {
namespace {

// Kept out of line so that it has a stack frame of its own: the test looks for its name in the
// report.
[[gnu::noinline]] void CrashHere()
{
    std::raise(SIGSEGV);
}

[[gnu::noinline]] int OverflowTheStack(int depth)
{
    // Volatile, and read after the call returns, so that the frame has to stay on the stack and
    // the recursion can't become a loop. At 4 KiB or more a call, a stack of 8 MiB is used up in
    // fewer than 2048 calls.
    volatile char frame[4096] = {};
    return depth < 0 ? 0 : OverflowTheStack(depth + 1) + frame[0];
}

class CrashReporterTest : public Test {
protected:
    void Start(BackwardCrashReporter& target)
    {
        // The callback writes a note while the reporter is asking for the extras. IsReportOf()
        // expects that note in the same report.
        target.Start({"0123456789", [&target] {
                          target.Note(CrashReporter::NoteLevel::Info, "asked for extras");
                          return CrashReporter::Extras{{"first", "1"}, {"second", "2"}};
                      }});
    }

    std::vector<std::string> Reports(const QString& pattern = "*") const
    {
        std::vector<std::string> reports;
        // QDir sorts by name unless told otherwise, so tests that expect several reports in order
        // rely on names that sort in the order of writing.
        for (const QFileInfo& entry : QDir(dataDirectory + "/crash").entryInfoList({pattern}, QDir::Files)) {
            QFile file(entry.filePath());
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            reports.push_back(file.readAll().toStdString());
        }
        return reports;
    }

    static auto IsReportOf(const std::string& reason)
    {
        return AllOf(HasSubstr("App id: 0123456789"), HasSubstr(reason), HasSubstr("first: 1\nsecond: 2"),
                     HasSubstr("Info: asked for extras"));
    }

    QTemporaryDir directory;
    // Initialized from `directory`, so it has to be declared after it.
    QString dataDirectory = directory.path();
};

class CrashReporterDeathTest : public CrashReporterTest {
protected:
    CrashReporterDeathTest()
    {
        // The dying process starts afresh, since this one has threads, and learns the directory from its parent.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        // A set variable means that this is the child. It drops the directory it has just made, as
        // a process killed by a signal runs no destructors, and takes the parent's below.
        if (qEnvironmentVariableIsSet(DirectoryVariable))
            directory.remove();
        else
            qputenv(DirectoryVariable, dataDirectory.toUtf8());
        dataDirectory = qEnvironmentVariable(DirectoryVariable);
    }
    // Left set, the variable would make the next death test in this process take itself for a
    // child and use a directory that is gone.
    ~CrashReporterDeathTest() override { qunsetenv(DirectoryVariable); }

    void Die(const std::function<void()>& fault)
    {
        // The sanitizers' handler would turn the signal into an exit status.
        std::signal(SIGSEGV, SIG_DFL);
        // Made in the child alone, so the parent's signal handling stays as it was. It starts
        // after the reset above, which would otherwise undo a handler it sets.
        BackwardCrashReporter reporter(dataDirectory);
        Start(reporter);
        fault();
    }

    static constexpr auto DirectoryVariable = "VORN_TEST_CRASH_DIRECTORY";
};

TEST_F(CrashReporterDeathTest, FatalSignalIsReportedAndStillKills)
{
    EXPECT_EXIT(Die(CrashHere), KilledBySignal(SIGSEGV), "");
    EXPECT_THAT(Reports(), ElementsAre(AllOf(IsReportOf("Signal 11"), HasSubstr("CrashHere"))));
}

TEST_F(CrashReporterDeathTest, StackOverflowIsReported)
{
    EXPECT_EXIT(Die([] { OverflowTheStack(0); }), KilledBySignal(SIGSEGV), "");
    EXPECT_THAT(Reports(), ElementsAre(AllOf(IsReportOf("Signal 11"), HasSubstr("OverflowTheStack"))));
}

TEST_F(CrashReporterDeathTest, UnhandledExceptionIsReportedOnce)
{
    // An exception that leaves a thread ends in std::terminate and so in SIGABRT. Both the
    // exception and the signal could be reported, but a single file is expected.
    const auto fault = [] { std::thread([] { throw std::runtime_error("out of gears"); }).join(); };
    EXPECT_EXIT(Die(fault), KilledBySignal(SIGABRT), "");
    EXPECT_THAT(Reports(), ElementsAre(IsReportOf("Unhandled exception: out of gears")));
}

TEST_F(CrashReporterTest, EachLoggedErrorIsReportedOnceAndTheAppGoesOn)
{
    BackwardCrashReporter reporter(dataDirectory);
    Start(reporter);
    Log::Info("plain");
    Log::Warning("warning");
    Log::Error("wrong");
    Log::Error("wrong");
    Log::Write(LogType::Assert, "impossible");
    std::thread([] { Log::Write(LogType::Exception, "thrown", "its own stack"); }).join();

    // Six writes give three reports: the info, the warning and the second "wrong" add none.
    EXPECT_THAT(Reports(),
                ElementsAre(AllOf(IsReportOf("wrong"), HasSubstr("CrashReporterTest.cpp")), IsReportOf("impossible"),
                            AllOf(IsReportOf("thrown"), HasSubstr("its own stack"))));
}

TEST_F(CrashReporterTest, OldErrorReportsMakeRoomButCrashReportsStay)
{
    QDir(dataDirectory).mkdir("crash");
    ASSERT_TRUE(QFile(dataDirectory + "/crash/crash-20000101-000000-000-0.txt").open(QIODevice::WriteOnly));
    for (const QString run : {"old", "new"}) {
        BackwardCrashReporter reporter(dataDirectory);
        Start(reporter);
        // Each text is different, so none is passed over as a repeat. Of six times KeptReports in
        // both runs, the last KeptReports remain, all of them from the new run.
        for (int i = 0; i < 3 * BackwardCrashReporter::KeptReports; ++i)
            Log::Write(LogType::Error, run + " error " + QString::number(i), "stack");
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_THAT(Reports("error-*"), AllOf(SizeIs(BackwardCrashReporter::KeptReports), Each(HasSubstr("new error"))));
    EXPECT_THAT(Reports("crash-*"), SizeIs(1));
}

TEST(DeviceDetailsTest, TellsAboutThisMachine)
{
    // Text that isn't a number converts to 0 and so fails too.
    const auto isPositive = ResultOf([](const QString& text) { return text.toLongLong(); }, Gt(0));
    const auto isSize = ResultOf(std::mem_fn(&QString::toStdString), MatchesRegex("[1-9][0-9]+x[1-9][0-9]+"));
    EXPECT_THAT(DeviceDetails(),
                ElementsAre(Pair("ScreenSolution", isSize), Key("deviceModel"), Pair("deviceName", Ne("")),
                            Pair("deviceType", "Desktop"), Key("deviceUId"), Key("gDId"), Pair("gDName", Ne("")),
                            Pair("gDVdr", Ne("")), Pair("gDVer", Ne("")), Key("gDVdrID"), Key("graphicsMemorySize"),
                            Pair("systemMemorySize", isPositive), Key("QtVersion")));
}

} // namespace
} // namespace vorn
