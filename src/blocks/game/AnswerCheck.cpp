/*
 * Compares the user's program with the mission's answer as two flat lists of steps, and decides
 * which blocks may stay or be touched. FindWrongBlock judges values and joints, and LockBlocks
 * then freezes a program that has passed. CheckCreatView judges a single drop by its place and
 * kind only, leaving its values to the next FindWrongBlock.
 */
#include "blocks/game/AnswerCheck.h"

#include <set>

namespace vorn {
namespace {

// A set, so the order in which joints were added to an action doesn't matter.
std::set<RobotJointType> JointSet(const BuildStep& step)
{
    std::set<RobotJointType> joints;
    for (const ActionBlockChildModel& joint : step.joints)
        joints.insert(joint.jointNum);
    return joints;
}

// Speed, delay and loop count must be equal; the tolerance is for joints alone. Equal joint sets
// are also what lets FindWrongBlock dereference the answer's joint without a null check.
bool HaveSameOutline(const BuildStep& one, const BuildStep& other)
{
    return one.kind == other.kind && one.LoopTimes == other.LoopTimes && one.command == other.command &&
           one.Speed == other.Speed && one.Delay == other.Delay && JointSet(one) == JointSet(other);
}

// With a tolerance of 10 and a wanted value of 45, 35 passes and 34 fails. Text that is no number
// counts as 0. Accessory bytes are compared one by one and must be equally many.
bool Matches(const ActionBlockChildModel& joint, const ActionBlockChildModel& wanted, int tolerance)
{
    const auto isNear = [=](int one, int other) { return std::abs(one - other) <= tolerance; };
    return joint.jointNum == AccessoryPack ? std::ranges::equal(joint.bagData, wanted.bagData, isNear)
                                           : isNear(joint.moveNum.toInt(), wanted.moveNum.toInt());
}

} // namespace

VisualViewBase* FindWrongBlock(const BuildOrder& answer, const Workspace& workspace, int tolerance)
{
    const BuildOrder built = InitCreatList(workspace.AllBlockModles());
    // Steps past the end of the shorter list aren't looked at, so an empty program yields null.
    // Whether anything is missing is for the caller to find out.
    for (std::size_t i = 0; i < std::min(built.size(), answer.size()); ++i) {
        if (!HaveSameOutline(built[i], answer[i]))
            return workspace.AllBlockUI()[built[i].Id].get();
        for (const ActionBlockChildModel& joint : built[i].joints) {
            if (!Matches(*built[i].Joint(joint.jointNum), *answer[i].Joint(joint.jointNum), tolerance))
                return workspace.AllBlockUI()[joint.Id].get();
        }
    }
    return nullptr;
}

void LockBlocks(Workspace& workspace)
{
    // Walks only the blocks that hang from the start block, so loose ones keep their state.
    for (VisualViewBase* block : workspace.StartBlock().Tree()) {
        if (block->ParentBlock())
            block->m_touchable = VisualViewBase::Touchable::Nothing;
    }
}

bool CheckCreatView(const BuildOrder& answer, const Workspace& workspace, const VisualViewBase& view)
{
    if (const auto* command = qobject_cast<const SingleCommandUI*>(&view); command && !command->IsRobotPose())
        return false;
    const std::vector<VisualViewBase*> built = EditorCreatList(workspace);
    // A joint is judged by the action that holds it. One dropped outside an action has no parent
    // and so can't be the last block built.
    const VisualViewBase* block = view.selfType == BlockType::ActionBlockChild ? view.ParentBlock() : &view;
    if (built.empty() || built.size() > answer.size() || block != built.back())
        return false;
    // A joint could never be taken out of a locked action again, which would leave the mission unwinnable.
    if (block->m_touchable == VisualViewBase::Touchable::Nothing)
        return false;
    // The drop must be the newest step: with two blocks built, it is compared with answer[1]. If
    // the answer has that step in a loop, a block placed directly under the start block is
    // refused.
    const BuildStep& step = answer[built.size() - 1];
    return step.kind == block->selfType && !(step.loopId && block->ParentBlock() == &workspace.StartBlock());
}

} // namespace vorn
