#pragma once

#include "blocks/game/BuildOrder.h"
#include "blocks/workspace/VisualEditorCanvasControl.h"

namespace vorn {

/// The one thing to do next in a block mission.
struct TeachingTip {
    /// A block, a named item of the screen, or with both, a named item of that block.
    struct Place {
        QString name;
        VisualViewBase* block = nullptr;
    };

    /// What the workspace and the palette's templates don't tell.
    struct Situation {
        bool showsControls = true;
        bool runningIsDone = false;
        /// The lowest line of the view at which blocks are still comfortably visible.
        double bottomLine = 0;
    };

    Place from;
    /// Where to drag; none for a tap.
    std::optional<Place> to;

    static TeachingTip Choose(const BuildOrder& answer, VisualEditorCanvasControl& canvas, Situation situation);
};

} // namespace vorn
