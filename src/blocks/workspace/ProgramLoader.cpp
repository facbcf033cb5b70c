/*
 * Parses a saved program, checks it as a whole and only then rebuilds it in the workspace, so a
 * fault found by the checks leaves the blocks untouched. ProgramIndex maps ids to records, and its
 * entries later also carry the views made from them. The load then runs in fixed steps: clear the
 * program under the start block, make the blocks, link them, hand them to the workspace and settle
 * each root.
 */
#include "blocks/workspace/ProgramLoader.h"

#include "blocks/workspace/AttachRule.h"
#include "engine/Log.h"
#include "link/BlockWalk.h"
#include "records/JsonHelper.h"

#include <unordered_map>

namespace vorn {
namespace {

// Farther out, a saved position no longer tells one unit from the next.
constexpr float MaxCoordinate = 1e7F;

// The record and childIds point into the parsed program, which must outlive the index. The view
// stays null until LoadProgram fills it in.
struct Entry {
    BlockType kind = BlockType::None;
    const BlockModelBase* record = nullptr;
    std::span<const int> childIds;
    bool isListed = false;
    VisualViewBase* view = nullptr;
};

/// A program's records by id. If/else records are left out, so whatever hung in one comes back loose.
class ProgramIndex {
public:
    /// Empty for a sound program.
    QString Read(const SaveVisualEditorDatas& program)
    {
        if (program.startBmSaveData.size() != 1 || program.startBmSaveData.front().Id != 0)
            return "it needs one start block, with id 0";
        Enter(BlockType::StartBlock, program.startBmSaveData);
        Enter(BlockType::ActionBlock, program.ActionBmSaveData);
        Enter(BlockType::ActionBlockChild, program.ActionChildBmSaveData);
        Enter(BlockType::LoopBlock, program.LoopBmSaveData);
        Enter(BlockType::DanceBlock, program.DanceBmSaveData);
        Enter(BlockType::SingleCommand, program.CommandBmSaveData);
        std::ranges::for_each(program.ActionChildBmSaveData, [this](const auto& joint) { CheckJoint(joint); });
        // Every container is walked before any ancestors are checked, since CheckAncestors reads
        // the isListed marks that CheckChildren sets.
        for (const auto& [id, entry] : m_entries)
            CheckChildren(entry);
        for (const auto& [id, entry] : m_entries)
            CheckAncestors(entry);
        return m_fault;
    }

    Entry* Find(int id)
    {
        const auto found = m_entries.find(id);
        return found == m_entries.end() ? nullptr : &found->second;
    }

private:
    void Require(bool condition, int id, const char* fault)
    {
        // Keeps the first fault only. Callers evaluate their conditions regardless, so side
        // effects such as entering a record or marking a child still happen.
        if (!condition && m_fault.isEmpty())
            m_fault = QString("block %1 %2").arg(id).arg(fault);
    }

    template <class Model>
    void Enter(BlockType kind, const std::vector<Model>& records)
    {
        for (const Model& record : records) {
            Entry entry{kind, &record};
            if constexpr (requires { record.childIds; })
                entry.childIds = record.childIds;
            // A negative id is never entered; a second record with the same id fails because
            // emplace refuses it.
            Require(record.Id >= 0 && m_entries.emplace(record.Id, entry).second, record.Id, "has no id of its own");
            // A NaN fails this too, as it compares false.
            Require(std::abs(record.LocalPosX) <= MaxCoordinate && std::abs(record.LocalPosY) <= MaxCoordinate,
                    record.Id, "lies out of reach");
        }
    }

    void CheckJoint(const ActionBlockChildModel& joint)
    {
        Require(RobotJointType::Joint00 <= joint.jointNum && joint.jointNum <= AccessoryPack, joint.Id,
                "names no joint");
        Require(joint.jointNum != AccessoryPack || joint.bagData.size() >= AccessoryByteCount, joint.Id,
                "lacks accessory values");
    }

    void CheckChildren(const Entry& container)
    {
        for (const int id : container.childIds) {
            // Ids without an entry, such as those of if/else blocks, are passed over.
            if (Entry* child = Find(id)) {
                Require(!std::exchange(child->isListed, true), id, "is attached twice");
                Require(child->record->ParentBlockId == container.record->Id, id, "names another parent");
                Require(AttachRule::CanParent(child->kind, container.kind), id, "doesn't fit its parent");
            }
        }
    }

    void CheckAncestors(const Entry& entry)
    {
        const Entry* around = Find(entry.record->ParentBlockId);
        Require(!around || entry.isListed, entry.record->Id, "is unknown to its parent");
        // A cycle never reaches a root, so the count runs past MaxNesting, and the fault this
        // raises ends the loop.
        for (int depth = 0; around && m_fault.isEmpty(); around = Find(around->record->ParentBlockId))
            Require(++depth <= MaxNesting, entry.record->Id, "contains itself or is nested too deeply");
    }

    std::unordered_map<int, Entry> m_entries;
    QString m_fault;
};

using Blocks = std::vector<std::unique_ptr<VisualViewBase>>;

template <class Kind, class Model>
void Make(const std::vector<Model>& records, ProgramIndex& index, Blocks& blocks)
{
    // The vector may grow and move its pointers, but the blocks themselves stay put, so the views
    // in the index remain valid.
    for (const Model& record : records)
        index.Find(record.Id)->view = blocks.emplace_back(std::make_unique<Kind>(record)).get();
}

void LinkChildren(const Entry& container, ProgramIndex& index)
{
    // Places count only children that have an entry: ids 4, 9, 6 without a 9 put 4 at 0 and 6 at
    // 1.
    for (int place = 0; const int id : container.childIds) {
        if (const Entry* child = index.Find(id))
            container.view->Link(*child->view, place++);
    }
}

} // namespace

bool LoadProgram(Workspace& workspace, QByteArrayView json)
{
    const auto program = JsonHelper::FormJosn<SaveVisualEditorDatas>(json);
    ProgramIndex index;
    if (const QString fault = program ? index.Read(*program) : "it is no block program"; !fault.isEmpty()) {
        Log::Warning("The program can't be loaded: " + fault);
        return false;
    }
    Log::Info(program->BgAudioKey);

    VisualViewBase& start = workspace.StartBlock();
    workspace.WorkSpaceDeleteBlock(start);
    start.MoveTo(program->startBmSaveData.front().GetLocalPos());
    index.Find(0)->view = &start;

    Blocks blocks;
    Make<ActionBlockUI>(program->ActionBmSaveData, index, blocks);
    Make<ActionBlockChildUI>(program->ActionChildBmSaveData, index, blocks);
    Make<LoopBlockUI>(program->LoopBmSaveData, index, blocks);
    Make<DanceBlockUI>(program->DanceBmSaveData, index, blocks);
    Make<SingleCommandUI>(program->CommandBmSaveData, index, blocks);

    // A link needs the views at both ends, so this waits until Make has run for every kind.
    LinkChildren(*index.Find(0), index);
    std::vector roots{&start};
    for (const auto& block : blocks)
        LinkChildren(*index.Find(block->MBlockModle().Id), index);
    // The parent is asked for before the move, which empties the pointer.
    for (auto& block : blocks) {
        if (!block->ParentBlock())
            roots.push_back(block.get());
        workspace.CreatBlockUI(std::move(block));
    }
    // Loose blocks are settled as well as the start block, once all are linked and in the
    // workspace.
    for (VisualViewBase* root : roots)
        workspace.HandleUp(*root);
    return true;
}

} // namespace vorn
