#pragma once

#include "blocks/workspace/Workspace.h"

namespace vorn {

/// An action with its joints, a loop without its body, or a command: what a mission asks for between two plays.
struct BuildStep {
    BlockType kind = BlockType::None;
    int Id = -1;
    /// The loop that holds the block; none directly under the start block.
    std::optional<int> loopId;

    QString Speed;
    QString Delay;
    /// In the order of their making.
    std::vector<ActionBlockChildModel> joints;
    QString LoopTimes;
    std::optional<SingleCommandType> command;

    /// The first record of that joint, or null.
    const ActionBlockChildModel* Joint(RobotJointType joint) const;
};

/// A program's steps, depth first.
using BuildOrder = std::vector<BuildStep>;

BuildOrder InitCreatList(const SaveVisualEditorDatas& program);
/// The workspace's blocks in the same order.
std::vector<VisualViewBase*> EditorCreatList(const Workspace& workspace);

/// The step of the answer that a block stands for, or that a joint's action does. Null if there is none.
const BuildStep* GetStandData(const BuildOrder& answer, const Workspace& workspace, const VisualViewBase& view);

/// The poses that the answer plays.
std::vector<VisualActionData> AnalysisStandData(const BuildOrder& answer);

} // namespace vorn
