#pragma once

#include "engine/Log.h"

namespace vorn {

/// Writes a report for each crash, unhandled exception and logged error.
class CrashReporter {
public:
    using Extras = std::vector<std::pair<QString, QString>>;

    struct Settings {
        QString appId;
        /// Asked for the data that goes with each report.
        std::function<Extras()> extras;
    };

    virtual ~CrashReporter() = default;

    virtual void Start(Settings settings) = 0;
    enum class NoteLevel { Plain, Info };

    /// Adds a line to the reporter's own log, which is apart from the app's.
    virtual void Note(NoteLevel level, const QString& line) = 0;
};

} // namespace vorn
