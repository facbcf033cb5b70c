/*
 * Gives the benchmarks elapsed times in milliseconds and the memory figures that the Linux kernel
 * keeps under /proc.
 */
#pragma once

#include <QElapsedTimer>

#include <fstream>
#include <malloc.h>
#include <string>

namespace vorn {

inline double Milliseconds(const QElapsedTimer& timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

template <class Work>
double MillisecondsOf(Work work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return Milliseconds(timer);
}

/// A memory figure from the kernel's status file of a process.
inline double StatusMebibytes(const std::string& field, const std::string& process = "self")
{
    std::ifstream status("/proc/" + process + "/status");
    for (std::string word; status >> word;) {
        // The kernel reports kibibytes after the name and a colon, so "VmRSS: 204800" yields 200.
        if (double kibibytes = 0; word == field + ':' && status >> kibibytes)
            return kibibytes / 1024;
    }
    qFatal("No memory figure");
}

inline double ResidentMebibytes()
{
    return StatusMebibytes("VmRSS");
}

inline double PeakMebibytes(const std::string& process = "self")
{
    return StatusMebibytes("VmHWM", process);
}

inline void ResetPeakMemory()
{
    // Freed heap goes back to the system first, or it would count in the new peak. Writing 5 then
    // lowers the kernel's peak to the present resident size.
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << 5;
}

} // namespace vorn
