#pragma once

#include "blocks/game/BuildOrder.h"

namespace vorn {

/// How many blocks of each kind may still be taken from the palette.
struct CreatBlockCount {
    int ActionBlockCount = 0;
    int LoopBlockCount = 0;
    int SingleCommandBlockCount = 0;
    std::array<int, JointSlotCount> JointsBlockCount{};

    /// What the workspace lacks up to and including the answer's next step.
    static CreatBlockCount ForNextStep(const BuildOrder& answer, const Workspace& workspace);

    bool Allows(const VisualViewBase& view) const;
    void Spend(const VisualViewBase& view);
};

} // namespace vorn
