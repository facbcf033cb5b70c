#pragma once

#include "blocks/game/BuildOrder.h"

namespace vorn {

/// How far a joint's value, or a byte of the accessory pack, may be off.
constexpr int JointTolerance(int missionIndex)
{
    return missionIndex < 10 ? 0 : 10;
}

/// The first block or joint that differs from the answer; null if all that has been built so far is right.
/// Build orders are compared, not nesting.
VisualViewBase* FindWrongBlock(const BuildOrder& answer, const Workspace& workspace, int tolerance);

/// Makes the program's blocks and their joints untouchable.
void LockBlocks(Workspace& workspace);

/// Whether a block that has just been dropped from the palette may stay.
bool CheckCreatView(const BuildOrder& answer, const Workspace& workspace, const VisualViewBase& view);

} // namespace vorn
