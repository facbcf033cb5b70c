/*
 * Owns the blocks of a workspace and changes how they hang together. The start block stays at
 * index 0 of m_allBlockUI, and deletion passes it over. In each drag step OnDrag moves the block,
 * finds the frontmost block under the finger that may hold it, and lets AddChild or RemoveChild
 * change the links. A tree that loses a block is laid out at once, while one that gains a block
 * waits for HandleUp. m_frontIndex only grows, so the block numbered last is in front.
 */
#include "blocks/workspace/Workspace.h"

#include "blocks/workspace/AttachRule.h"
#include "engine/Log.h"
#include "records/JsonHelper.h"

namespace vorn {
namespace {

using Look = VisualViewBase::Look;

QPointF SeamBefore(const VisualViewBase& container, int index)
{
    // Gives the top left corner that PlaceChildren would give a child at this index. With a
    // previous child whose bottom is at y 100 and whose tab is 8, the seam is at y 108.
    if (index == 0) {
        const BlockMetrics metrics = container.Metrics();
        return {container.Rect().left + metrics.LeftSideSize, container.Rect().top - metrics.firstChildDrop};
    }
    const VisualViewBase& previous = *container.ChildBlocks()[index - 1];
    return {previous.Rect().left, previous.Rect().bottom + previous.Metrics().tabDepth};
}

bool IsWithin(const VisualViewBase* view, const VisualViewBase& container)
{
    // The container counts as being within itself, so deleting by this test takes the block along
    // with its descendants.
    while (view && view != &container)
        view = view->ParentBlock();
    return view != nullptr;
}

// This is the block that Tree lists last and BringToFront numbers highest. OnDrag compares it with
// m_frontIndex to tell whether the tree is in front already.
const VisualViewBase& LastOf(const VisualViewBase& tree)
{
    return tree.ChildBlocks().empty() ? tree : LastOf(*tree.ChildBlocks().back());
}

} // namespace

Workspace::Workspace()
{
    CreatBlockUI(std::make_unique<StartBlockUI>()).MoveTo(StartBlockNormalPos);
    // Registering the start block has set m_isChanged, which a new workspace must not report.
    MarkSaved();
}

VisualViewBase& Workspace::CreatBlockUI(std::unique_ptr<VisualViewBase> view)
{
    VisualViewBase& added = *m_allBlockUI.emplace_back(std::move(view));
    added.m_siblingIndex = ++m_frontIndex;
    m_isChanged = true;
    QObject::connect(&added, &VisualViewBase::valuesChanged, &added, [this] { m_isChanged = true; });
    BlockAdded.Raise(added);
    return added;
}

void Workspace::WorkSpaceDeleteBlock(VisualViewBase& view)
{
    // DeleteWhere cuts links without laying out, so the tree that loses this block has to close up
    // first.
    RemoveChild(view);
    if (&view == &StartBlock()) {
        view.MoveTo(StartBlockNormalPos);
        SetOffset({});
    }
    DeleteWhere([&](const VisualViewBase& block) { return IsWithin(&block, view); });
}

void Workspace::WorkSpaceInit()
{
    // DeleteWhere drops the selection only for blocks it deletes; a selected start block would
    // otherwise keep its look.
    ClearSelection();
    DeleteWhere([](const VisualViewBase&) { return true; });
    // Nothing is left to delete by now; this call sends the start block and the panning home.
    WorkSpaceDeleteBlock(StartBlock());
    MarkSaved();
}

void Workspace::DeleteWhere(const std::function<bool(const VisualViewBase&)>& isDoomed)
{
    // The partition ends before any link is cut, because IsWithin climbs the parent links and
    // would miss descendants after a cut. Survivors keep their order.
    const auto doomed = std::ranges::stable_partition(m_allBlockUI.begin() + 1, m_allBlockUI.end(),
                                                      [&](const auto& block) { return !isDoomed(*block); });
    for (const auto& block : doomed) {
        if (block.get() == m_lastDownUI)
            m_lastDownUI = nullptr;
        block->Unlink();
        // A template that is being dragged may hang in it, and outlives it.
        while (!block->ChildBlocks().empty())
            block->ChildBlocks().back()->Unlink();
        BlockRemoved.Raise(*block);
        m_isChanged = true;
    }
    // Erasing waits until the loop is over, so a listener told of one block can still reach the
    // other doomed ones.
    m_allBlockUI.erase(doomed.begin(), doomed.end());
    m_hint.reset();
    Rearranged.Raise();
}

SaveVisualEditorDatas Workspace::AllBlockModles(const QString& audioKey) const
{
    // All numbers are given out before any record is filled, because a record names its parent,
    // which may come later: a child at index 1 may need to store parent 3.
    for (int id = 0; const auto& view : m_allBlockUI)
        view->MBlockModle().Id = id++;
    SaveVisualEditorDatas program{.BgAudioKey = audioKey};
    for (const auto& view : m_allBlockUI)
        view->SaveDataToModel(program);
    return program;
}

QByteArray Workspace::AllBlockModleToJson(const QString& audioKey) const
{
    return JsonHelper::ToJson(AllBlockModles(audioKey), JsonStyle::Compact);
}

void Workspace::HandleDown(VisualViewBase& view)
{
    // Pressing the selected block again changes nothing, so one marked wrong stays red.
    if (&view == m_lastDownUI)
        return;
    ClearSelection();
    m_lastDownUI = &view;
    view.SetLook(Look::Down);
    LayOut(view);
}

void Workspace::OnDrag(VisualViewBase& view, QPointF from, QPointF to)
{
    view.MoveTranform(to - from);
    // A palette's sample that goes back changes nothing; once dropped, it is a new block.
    m_isChanged = m_isChanged || !view.m_isTemplate;
    // The finger's point picks the container, not the centre of the dragged block.
    if (VisualViewBase* parent = GetParentBlock(view, to)) {
        Log::Info("到了添加块环节，" + parent->objectName());
        AddChild(*parent, view, to);
    } else if (view.ParentBlock()) {
        RemoveChild(view);
    } else if (view.selfType == BlockType::ActionBlockChild) {
        // A loose joint loses the red of a refusal once no possible container lies under the
        // finger.
        view.SetLook(Look::Down);
    }
    // A block that was still selected has not been raised by its press.
    if (LastOf(view).m_siblingIndex != m_frontIndex)
        BringToFront(view);
    Rearranged.Raise();
}

void Workspace::HandleUp(VisualViewBase& view)
{
    // The layout starts at the root because a block that grows can stretch every container above
    // it.
    LayOut(view.Root());
}

void Workspace::RemoveChild(VisualViewBase& view)
{
    if (!view.ParentBlock())
        return;
    // The root has to be found before unlinking, after which the old tree can no longer be reached
    // from the block.
    VisualViewBase& root = view.Root();
    view.Unlink();
    LayOut(root);
    // LayOut has just raised the old tree, so the detached block must be raised again to stay
    // above it.
    BringToFront(view);
}

void Workspace::MarkWrong(VisualViewBase& view)
{
    HandleDown(view);
    // Red goes on last, since HandleDown paints a newly selected block as pressed.
    view.SetLook(Look::Error);
}

void Workspace::ClearSelection()
{
    if (m_lastDownUI)
        std::exchange(m_lastDownUI, nullptr)->SetLook(Look::Normal);
}

void Workspace::SetOffset(QPointF offset)
{
    m_offset = offset;
    Panned.Raise();
}

VisualViewBase* Workspace::GetParentBlock(const VisualViewBase& view, QPointF point) const
{
    VisualViewBase* front = nullptr;
    for (const auto& candidate : m_allBlockUI) {
        // Blocks attached to the dragged one are not left out here; AddChild deals with them
        // through the verdict.
        if (candidate.get() != &view && AttachRule::CanParent(view.selfType, candidate->selfType) &&
            (!front || candidate->m_siblingIndex > front->m_siblingIndex) && candidate->InSelfRect(point))
            front = candidate.get();
    }
    return front;
}

void Workspace::AddChild(VisualViewBase& container, VisualViewBase& view, QPointF point)
{
    const AttachRule::Verdict verdict = AttachRule::Place(view, container, point);
    if (verdict.refusal == AttachRule::Refusal::DuplicateJoint) {
        RemoveChild(view);
        const bool wasRed = view.GetLook() == Look::Error;
        view.SetLook(Look::Error);
        // The event is raised only on the turn to red, so holding a joint over the same action
        // reports it once.
        if (!wasRed)
            JointRefused.Raise();
        return;
    }
    if (verdict.refusal == AttachRule::Refusal::InsideItself)
        return;
    if (verdict.container != &container)
        Log::Info("插入到父级");
    // A block already in its slot is left alone, which also keeps the hint line between drag
    // steps.
    if (!verdict.container || (view.ParentBlock() == verdict.container && view.IndexInParent() == verdict.index))
        return;

    // Link needs a loose block. Detaching also clears the hint, so the new one can be set only
    // afterwards.
    RemoveChild(view);
    if (view.selfType == BlockType::ActionBlockChild)
        view.SetLook(Look::Down);
    verdict.container->Link(view, verdict.index);
    m_hint = HintLine{SeamBefore(*verdict.container, verdict.index), view.selfType};
}

void Workspace::BringToFront(VisualViewBase& view)
{
    // Containers are numbered before their children, which are thus drawn over them: with
    // m_frontIndex at 7, a tree of three gets 8, 9 and 10.
    for (VisualViewBase* block : view.Tree())
        block->m_siblingIndex = ++m_frontIndex;
}

void Workspace::LayOut(VisualViewBase& view)
{
    view.UpDateUI();
    BringToFront(view);
    m_hint.reset();
    Rearranged.Raise();
}

} // namespace vorn
