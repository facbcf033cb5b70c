/*
 * Expands a block program into the flat list of poses that it makes. Compiler indexes the blocks
 * by id, then follows the child ids from block 0 and turns them into a tree of Steps, checking
 * references, values, nesting and the pose count on the way. Only then does AddCommandData walk
 * that tree and write the poses, each building on the one before it. Faults are thrown as
 * BuildError and become an error result in WalkBlockProgram.
 */
#include "link/BlockWalk.h"

#include "link/ActionData.h"

#include <deque>
#include <map>
#include <unordered_map>

namespace vorn {
namespace {

/// A checked block that makes at least one pose: either itself, or by repeating its body.
struct Step {
    // Only the slots that the block sets; the others keep their value from the pose before.
    std::map<int, int> changedSlots;
    int speed = VisualActionData().Speed;
    int delay = VisualActionData().Delay;
    bool startsFromRest = false;

    // Empty for a step that is itself a pose. The pointers lead into Compiler::m_steps, so the
    // compiler must outlive the walk.
    std::vector<const Step*> body;
    int repeats = 1;
    // Poses after full expansion, repeats included.
    qint64 poseCount = 1;
};

/// Checks each block once and counts its poses, so that nothing is expanded before its size is known.
/// Throws `BuildError`.
class Compiler {
public:
    explicit Compiler(const SaveVisualEditorDatas& program) { LocalBlockFile2BlockModelDic(program); }

    bool IsEmpty() const { return _blockModelDic.empty(); }

    /// Null for a block that makes no pose.
    const Step* Compile(int id)
    {
        // The reference stays valid through the recursion, since nothing is inserted after the
        // constructor.
        Entry& entry = Find(id);
        // An engaged optional that holds null means compiled, but without a pose. A block used in
        // several places is therefore compiled once and its step shared.
        if (entry.step)
            return *entry.step;
        // Entered but without a step means that the block is still being compiled further up the
        // stack. If loop 3 holds loop 4 and loop 4 holds loop 3, the second visit to 3 ends here
        // instead of recursing forever.
        if (std::exchange(entry.isEntered, true))
            Refuse(id, "contains itself");
        // A throw skips the decrement below, which does no harm because the error ends the whole
        // compilation.
        if (++m_depth > MaxNesting)
            throw BuildError{Outcome::TooLong, "the blocks are nested too deeply"};
        entry.step = std::visit([this](const auto* block) { return Compile(*block); }, entry.block);
        --m_depth;
        return *entry.step;
    }

private:
    struct Entry {
        std::variant<const StartBlockModel*, const ActionBlockModel*, const ActionBlockChildModel*,
                     const LoopBlockModel*, const SingleCommandModel*, const DanceBlockModel*>
            block;
        bool isEntered = false;
        std::optional<const Step*> step;
    };

    [[noreturn]] static void Refuse(int id, const char* fault)
    {
        throw BuildError{Outcome::Damaged, QString("block %1 %2").arg(id).arg(fault)};
    }

    static int Number(const QString& text, int id)
    {
        bool ok = false;
        const int value = text.toInt(&ok);
        if (!ok)
            Refuse(id, "has a value that is no number");
        return value;
    }

    void LocalBlockFile2BlockModelDic(const SaveVisualEditorDatas& program)
    {
        Enter(program.startBmSaveData);
        Enter(program.ActionBmSaveData);
        Enter(program.ActionChildBmSaveData);
        Enter(program.LoopBmSaveData);
        Enter(program.CommandBmSaveData);
        Enter(program.DanceBmSaveData);
    }

    template <class Block>
    void Enter(const std::vector<Block>& blocks)
    {
        for (const Block& block : blocks) {
            // All six lists share one range of ids. The entry points into the program, which must
            // outlive the compiler.
            if (!_blockModelDic.emplace(block.Id, Entry{&block}).second)
                Refuse(block.Id, "exists twice");
        }
    }

    Entry& Find(int id)
    {
        const auto found = _blockModelDic.find(id);
        if (found == _blockModelDic.end())
            Refuse(id, "is missing");
        return found->second;
    }

    const Step* Keep(Step step) { return &m_steps.emplace_back(std::move(step)); }

    const Step* Compile(const StartBlockModel& start) { return Repeat(start.childIds, 1); }
    const Step* Compile(const LoopBlockModel& loop) { return Repeat(loop.childIds, Number(loop.LoopTimes, loop.Id)); }
    // A joint block makes no pose by itself; the action block that lists it reads its values
    // through SetSlots.
    const Step* Compile(const ActionBlockChildModel&) { return nullptr; }
    const Step* Compile(const DanceBlockModel&) { return nullptr; }

    const Step* Compile(const SingleCommandModel& command)
    {
        return command.CommandType == SingleCommandType::RobotPose ? Keep({.startsFromRest = true}) : nullptr;
    }

    const Step* Compile(const ActionBlockModel& action)
    {
        const auto speed = ParseByte(action.Speed);
        const auto delay = ParseByte(action.Delay);
        if (!speed || !delay)
            Refuse(action.Id, "has a speed or delay out of range");
        Step step{.speed = *speed, .delay = *delay};
        // Children of other kinds are passed over, but an id that doesn't exist still fails in
        // Find. If two joints name the same slot, the later one wins.
        for (const int id : action.childIds) {
            if (const auto* joint = std::get_if<const ActionBlockChildModel*>(&Find(id).block))
                SetSlots(**joint, step);
        }
        return Keep(std::move(step));
    }

    static void SetSlots(const ActionBlockChildModel& joint, Step& step)
    {
        const int slot = static_cast<int>(joint.jointNum);
        if (slot < 0 || slot >= JointSlotCount)
            Refuse(joint.Id, "names no joint");
        if (joint.jointNum != AccessoryPack) {
            step.changedSlots[slot] = Number(joint.moveNum, joint.Id);
            return;
        }
        if (joint.bagData.size() < AccessoryByteCount)
            Refuse(joint.Id, "lacks accessory values");
        // The accessory values fill consecutive slots, beginning at the joint's own number.
        for (int i = 0; i < AccessoryByteCount; ++i)
            step.changedSlots[slot + i] = joint.bagData[i];
    }

    const Step* Repeat(const std::vector<int>& childIds, int repeats)
    {
        // A loop of zero or fewer rounds makes nothing, and its children are not even looked up.
        if (repeats < 1)
            return nullptr;
        Step step{.repeats = repeats, .poseCount = 0};
        for (const int id : childIds) {
            if (const Step* child = Compile(id)) {
                step.body.push_back(child);
                // Tested after each child, which keeps the sum small: a child has at most 65535
                // poses, so even the largest int of repeats fits 64 bits. A child of 1000 poses
                // repeated 66 times gives 66000 and is refused.
                step.poseCount += child->poseCount * repeats;
                if (step.poseCount > MaxPoseCount)
                    throw BuildError{Outcome::TooLong, "the program makes too many poses"};
            }
        }
        if (step.body.empty())
            return nullptr;
        // Without wrappers that add nothing, expanding costs no more than the poses that it makes.
        return step.body.size() == 1 && repeats == 1 ? step.body.front() : Keep(std::move(step));
    }

    std::unordered_map<int, Entry> _blockModelDic;
    // A deque, because adding at its end leaves the pointers to earlier steps valid.
    std::deque<Step> m_steps;
    int m_depth = 0;
};

// The closing record: back to the robot pose, at the default pace.
void AddEndInitDataPice(std::vector<VisualActionData>& poses)
{
    poses.push_back({RobotPosJoints});
}

void AddCommandData(const Step& step, std::vector<VisualActionData>& poses, const ActionObserver& onAction)
{
    if (step.body.empty()) {
        // A copy of the last pose, so an action that moves one joint holds the others where they
        // were. The first action starts from the rest pose.
        Pose pose = step.startsFromRest || poses.empty() ? RobotPosJoints : poses.back().JointsData;
        for (const auto& [slot, value] : step.changedSlots)
            pose[slot] = value;
        poses.push_back({pose, step.speed, step.delay});
        // The reference is good only during the call, since the next push may move the poses.
        if (onAction && !step.startsFromRest)
            onAction(poses.back());
        return;
    }
    for (int round = 0; round < step.repeats; ++round) {
        for (const Step* child : step.body)
            AddCommandData(*child, poses, onAction);
    }
}

} // namespace

Result<std::vector<VisualActionData>, BuildError> WalkBlockProgram(const SaveVisualEditorDatas& program,
                                                                   ClosingPose closing, const ActionObserver& onAction)
{
    try {
        Compiler compiler(program);
        std::vector<VisualActionData> poses;
        // Returns before the closing pose is added. A program whose blocks make no pose still gets
        // one under Append.
        if (compiler.IsEmpty())
            return poses;
        // Block 0 is the root. Blocks that it doesn't lead to are checked for duplicate ids and
        // nothing else.
        if (const Step* root = compiler.Compile(0))
            AddCommandData(*root, poses, onAction);
        if (closing == ClosingPose::Append)
            AddEndInitDataPice(poses);
        return poses;
    } catch (const BuildError& error) {
        return error;
    }
}

} // namespace vorn
