/*
 * Works out how many blocks of each kind may still be taken, by counting what the answer needs up
 * to its next step and subtracting the blocks that the workspace holds. QuotaOf picks the counter
 * for a block, so that Allows and Spend agree on which one applies.
 */
#include "blocks/game/CreatBlockCount.h"

namespace vorn {
namespace {

/// Null for the kinds that have no template.
auto* QuotaOf(auto& quotas, const VisualViewBase& view)
{
    if (const auto* joint = qobject_cast<const ActionBlockChildUI*>(&view))
        return &quotas.JointsBlockCount.at(static_cast<int>(joint->CurrentJoint()));
    return view.selfType == BlockType::ActionBlock     ? &quotas.ActionBlockCount
           : view.selfType == BlockType::LoopBlock     ? &quotas.LoopBlockCount
           : view.selfType == BlockType::SingleCommand ? &quotas.SingleCommandBlockCount
                                                       : nullptr;
}

} // namespace

CreatBlockCount CreatBlockCount::ForNextStep(const BuildOrder& answer, const Workspace& workspace)
{
    CreatBlockCount quotas;
    // With 2 blocks built and 5 steps, the first 3 steps count. Once everything is built, the
    // minimum keeps the span within the answer.
    const std::size_t stepCount = std::min(EditorCreatList(workspace).size() + 1, answer.size());
    for (const BuildStep& step : std::span(answer).first(stepCount)) {
        quotas.ActionBlockCount += step.kind == BlockType::ActionBlock;
        quotas.LoopBlockCount += step.kind == BlockType::LoopBlock;
        // Steps without a command hold an empty optional, which compares unequal and adds nothing.
        quotas.SingleCommandBlockCount += step.command == SingleCommandType::RobotPose;
        for (const ActionBlockChildModel& joint : step.joints)
            ++quotas.JointsBlockCount.at(static_cast<int>(joint.jointNum));
    }
    for (const auto& view : workspace.AllBlockUI())
        quotas.Spend(*view);
    return quotas;
}

bool CreatBlockCount::Allows(const VisualViewBase& view) const
{
    const int* quota = QuotaOf(*this, view);
    return quota && *quota > 0;
}

void CreatBlockCount::Spend(const VisualViewBase& view)
{
    // A counter may fall below zero when the workspace holds more of a kind than the answer needs;
    // Allows then refuses, just as it does at zero.
    if (int* quota = QuotaOf(*this, view))
        --*quota;
}

} // namespace vorn
