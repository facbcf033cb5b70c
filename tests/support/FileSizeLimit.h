#pragma once

#include <QtGlobal>

#include <csignal>
#include <sys/resource.h>

namespace vorn {

/// While it lives no file grows beyond a size, as on a full disk. Unlike permissions, this also holds for root.
class FileSizeLimit {
public:
    enum class Excess { FailsTheWrite, KillsTheProcess };

    explicit FileSizeLimit(rlim_t bytes, Excess excess = Excess::FailsTheWrite)
        : m_handler(std::signal(SIGXFSZ, excess == Excess::FailsTheWrite ? SIG_IGN : Die))
    {
        getrlimit(RLIMIT_FSIZE, &m_limit);
        const rlimit lower{bytes, m_limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &lower);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_limit);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    Q_DISABLE_COPY_MOVE(FileSizeLimit)

    static void Die(int) { std::raise(SIGKILL); }

    void (*m_handler)(int);
    rlimit m_limit{};
};

} // namespace vorn
