/*
 * Catches fatal signals and std::terminate, passes a reason to the installed handler once, and
 * then lets the process die as it would have without it. OnSignal and OnTerminate both go through
 * HandleOnce, whose flag is shared: when the default terminate handler aborts after a report, the
 * SIGABRT brings no second one.
 */
#include "platform/desktop/FatalHandlers.h"

#include <array>
#include <atomic>
#include <csignal>
#include <cstring>
#include <exception>

#include <unistd.h>

namespace vorn {
namespace {

constexpr std::array FatalSignals{SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGSEGV, SIGSYS, SIGTRAP};
constexpr unsigned PatienceSeconds = 10;

std::function<void(const QString&)> handler;
std::array<struct sigaction, NSIG> earlierActions;
std::terminate_handler earlierTerminate = nullptr;
std::atomic_flag isDying;
// After a stack overflow the handler has no room on the thread's own stack.
alignas(16) char spareStack[1024 * 1024];

void HandleOnce(const std::function<QString()>& reason)
{
    if (isDying.test_and_set())
        return;
    // A damaged heap or a lock that the crash left held can block the handler; the alarm then ends the process.
    alarm(PatienceSeconds);
    // The reason is built only here, after the alarm is set, so that building it is covered by the
    // time limit too.
    handler(reason());
}

void OnSignal(int number)
{
    // With the earlier action back in place, the raise below reaches it instead of this function.
    // The signal stays blocked until this handler returns, and is delivered then.
    sigaction(number, &earlierActions[number], nullptr);
    HandleOnce([number] { return QString("Signal %1 (%2)").arg(number).arg(strsignal(number)); });
    raise(number);
}

QString TerminationReason()
{
    try {
        if (const auto exception = std::current_exception())
            std::rethrow_exception(exception);
        // Reached when terminate was called with no exception in flight, for instance by
        // destroying a joinable std::thread.
        return "Terminated";
    } catch (const std::exception& exception) {
        return QString("Unhandled exception: ") + exception.what();
    } catch (...) {
        return "Unhandled exception";
    }
}

void OnTerminate()
{
    HandleOnce(TerminationReason);
    earlierTerminate();
}

} // namespace

Subscription OnFatalError(std::function<void(const QString& reason)> onFatal)
{
    Q_ASSERT(!handler);
    handler = std::move(onFatal);

    const stack_t stack{.ss_sp = spareStack, .ss_flags = 0, .ss_size = sizeof spareStack};
    stack_t earlierStack{};
    sigaltstack(&stack, &earlierStack);
    struct sigaction action {};
    action.sa_handler = OnSignal;
    action.sa_flags = SA_ONSTACK;
    for (const int number : FatalSignals)
        sigaction(number, &action, &earlierActions[number]);
    earlierTerminate = std::set_terminate(OnTerminate);

    return Subscription([earlierStack] {
        // The entry points are withdrawn before the handler is cleared, so neither can call an
        // empty function.
        std::set_terminate(earlierTerminate);
        for (const int number : FatalSignals)
            sigaction(number, &earlierActions[number], nullptr);
        sigaltstack(&earlierStack, nullptr);
        handler = nullptr;
    });
}

} // namespace vorn
