#pragma once

#include "blocks/workspace/VisualViewBase.h"

namespace vorn {

/// Decides whether a container takes a block, and where. It changes nothing.
class AttachRule {
public:
    enum class Refusal {
        None,
        WrongKind,
        InsideItself,
        DuplicateJoint,
        /// The drop is at a loop's lower edge, and the loop is in no sequence.
        BehindLooseLoop,
    };

    struct Verdict {
        Refusal refusal = Refusal::None;
        VisualViewBase* container = nullptr;
        /// Counted without the block itself.
        int index = 0;
    };

    static bool CanParent(BlockType block, BlockType container);
    static Refusal Check(const VisualViewBase& block, const VisualViewBase& container);
    /// Where `block` goes when it is held at `point` over `container`; that may be the sequence around `container`.
    static Verdict Place(const VisualViewBase& block, VisualViewBase& container, QPointF point);
};

} // namespace vorn
