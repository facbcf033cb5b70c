/*
 * Flattens a saved block program into a depth-first list of steps, matches workspace blocks to
 * those steps by position, and replays the steps into poses. Append writes the list; AppendPoses
 * later uses each step's loopId to recover the nesting that the flat list no longer shows.
 * GetStandData depends on InitCreatList and EditorCreatList walking in the same order, so a change
 * to one order needs the same change in the other.
 */
#include "blocks/game/BuildOrder.h"

namespace vorn {
namespace {

// The result points into the given vector, so it is valid only until that vector grows or dies. Of
// several records with one id, the first wins.
template <class Model>
const Model* Find(const std::vector<Model>& records, int id)
{
    const auto found = std::ranges::find(records, id, &Model::Id);
    return found == records.end() ? nullptr : &*found;
}

void Append(BuildOrder& order, const SaveVisualEditorDatas& program, const std::vector<int>& ids,
            std::optional<int> loopId)
{
    for (const int id : ids) {
        // A loop that contains itself would never end.
        if (Find(order, id))
            continue;
        if (const auto* loop = Find(program.LoopBmSaveData, id)) {
            // The loop must be in the list before its children are visited, as the check at the
            // top of this function finds only ids that are already there.
            order.push_back({.kind = BlockType::LoopBlock, .Id = id, .loopId = loopId, .LoopTimes = loop->LoopTimes});
            Append(order, program, loop->childIds, id);
        } else if (const auto* action = Find(program.ActionBmSaveData, id)) {
            order.push_back({BlockType::ActionBlock, id, loopId, action->Speed, action->Delay});
            // The joints come in the order of the records, not in that of childIds.
            std::ranges::copy_if(program.ActionChildBmSaveData, std::back_inserter(order.back().joints),
                                 [&](const auto& joint) { return std::ranges::count(action->childIds, joint.Id) > 0; });
            for (ActionBlockChildModel& joint : order.back().joints)
                joint.bagData.resize(AccessoryByteCount);
        } else if (const auto* command = Find(program.CommandBmSaveData, id)) {
            order.push_back(
                {.kind = BlockType::SingleCommand, .Id = id, .loopId = loopId, .command = command->CommandType});
        }
    }
}

void Move(Pose& pose, const ActionBlockChildModel& joint)
{
    // The AccessoryByteCount slots from PosableJointCount on are written only through
    // AccessoryPack, so a single joint whose number falls among them is skipped.
    const int slot = static_cast<int>(joint.jointNum);
    if (joint.jointNum == AccessoryPack)
        std::ranges::copy(joint.bagData, pose.begin() + slot);
    else if (slot < PosableJointCount || slot >= PosableJointCount + AccessoryByteCount)
        pose.at(slot) = joint.moveNum.toInt();
}

void AppendPoses(std::vector<VisualActionData>& poses, const BuildOrder& answer, std::optional<int> loopId, Pose* pose)
{
    // A command resets only the list that it is in: the pose of the list around it goes on.
    Pose afterCommand{};
    // Every call scans the whole list but takes only the steps directly in its own loop; deeper
    // ones wait for the recursion. An action followed by a loop of 2 rounds around one action thus
    // gives 1 + 2 = 3 poses. The pose is passed on rather than copied, so joints that a round
    // doesn't name keep their last value.
    for (const BuildStep& step : answer) {
        if (step.loopId != loopId)
            continue;
        if (step.kind == BlockType::LoopBlock) {
            // Text that isn't a number converts to 0, which plays no round.
            for (int round = 0; round < step.LoopTimes.toInt(); ++round)
                AppendPoses(poses, answer, step.Id, pose);
        } else if (step.kind == BlockType::ActionBlock) {
            for (const ActionBlockChildModel& joint : step.joints)
                Move(*pose, joint);
            poses.push_back({*pose, step.Speed.toInt(), step.Delay.toInt()});
        } else {
            afterCommand = {};
            // From here on this list, and the loops that follow in it, move the local pose, while
            // the caller's pose stays as it was before the command.
            pose = &afterCommand;
            poses.emplace_back();
        }
    }
}

} // namespace

const ActionBlockChildModel* BuildStep::Joint(RobotJointType joint) const
{
    const auto found = std::ranges::find(joints, joint, &ActionBlockChildModel::jointNum);
    return found == joints.end() ? nullptr : &*found;
}

BuildOrder InitCreatList(const SaveVisualEditorDatas& program)
{
    BuildOrder order;
    if (!program.startBmSaveData.empty())
        Append(order, program, program.startBmSaveData.front().childIds, std::nullopt);
    return order;
}

std::vector<VisualViewBase*> EditorCreatList(const Workspace& workspace)
{
    std::vector<VisualViewBase*> views = workspace.StartBlock().Tree();
    // The start block and the joints are dropped because an answer has no steps of their own for
    // them: joints are stored within their action's step.
    std::erase_if(views, [](const VisualViewBase* view) {
        using enum BlockType;
        return view->selfType != ActionBlock && view->selfType != LoopBlock && view->selfType != SingleCommand;
    });
    return views;
}

const BuildStep* GetStandData(const BuildOrder& answer, const Workspace& workspace, const VisualViewBase& view)
{
    const std::vector<VisualViewBase*> built = EditorCreatList(workspace);
    const VisualViewBase* block = view.selfType == BlockType::ActionBlockChild ? view.ParentBlock() : &view;
    // A block that isn't under the start block is not found, so its place equals built.size() and
    // the result is null. The third block built maps to answer[2], provided that the answer has
    // three steps.
    const auto place = static_cast<std::size_t>(std::ranges::find(built, block) - built.begin());
    return place < std::min(built.size(), answer.size()) ? &answer[place] : nullptr;
}

std::vector<VisualActionData> AnalysisStandData(const BuildOrder& answer)
{
    std::vector<VisualActionData> poses;
    Pose pose{};
    AppendPoses(poses, answer, std::nullopt, &pose);
    return poses;
}

} // namespace vorn
