#pragma once

#include "engine/Result.h"
#include "link/Outcome.h"
#include "records/BlockRecords.h"

#include <functional>

namespace vorn {

inline constexpr int MaxPoseCount = 65535;
/// Far more than a workspace can show, and little enough for the stack.
inline constexpr int MaxNesting = 1000;

struct BuildError {
    /// `Damaged` or `TooLong`.
    Outcome outcome = Outcome::Damaged;
    /// For the log.
    QString reason;
};

/// Whether the robot is brought back to its rest pose after the last block.
enum class ClosingPose { Append, Omit };

/// Hears each pose that comes from an action block.
using ActionObserver = std::function<void(const VisualActionData&)>;

/// The poses that a block program makes, in order. A program without any block makes none.
Result<std::vector<VisualActionData>, BuildError>
WalkBlockProgram(const SaveVisualEditorDatas& program, ClosingPose closing, const ActionObserver& onAction = {});

} // namespace vorn
