#pragma once

namespace vorn {

/// How a request to build, upload or play ended.
enum class Outcome {
    Done,
    /// The user cancelled the confirmation, or it could not be shown.
    Declined,
    LinkLost,
    NoAnswer,
    /// Another upload is running.
    Busy,
    Damaged,
    TooLong,
};

} // namespace vorn
