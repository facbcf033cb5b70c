#pragma once

#include "blocks/workspace/BlockKinds.h"
#include "engine/Event.h"

#include <memory>
#include <optional>

namespace vorn {

/// The blocks of one screen: the registry, the drawing order, the selection, and attaching while a block is dragged.
/// Points are workspace points, y upward.
class Workspace {
public:
    static constexpr QPointF StartBlockNormalPos{-240, 240};

    /// The seam at which the dragged block has been put.
    struct HintLine {
        /// Its left end.
        QPointF position;
        BlockType kind = BlockType::None;
    };

    Workspace();
    // Its blocks report their values to it.
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

    /// The start block first, the others in the order of their making.
    const std::vector<std::unique_ptr<VisualViewBase>>& AllBlockUI() const { return m_allBlockUI; }
    VisualViewBase& StartBlock() const { return *m_allBlockUI.front(); }
    VisualViewBase* LastDownUI() const { return m_lastDownUI; }
    const std::optional<HintLine>& Hint() const { return m_hint; }

    /// Registers a block, in front of all others.
    VisualViewBase& CreatBlockUI(std::unique_ptr<VisualViewBase> view);
    /// Deletes a block with everything attached to it. The start block only loses its program and goes home, as does
    /// the workspace.
    void WorkSpaceDeleteBlock(VisualViewBase& view);
    /// Leaves the start block alone, at home.
    void WorkSpaceInit();

    /// Numbers every block by its place in the registry and gathers the records.
    SaveVisualEditorDatas AllBlockModles(const QString& audioKey = {}) const;
    QByteArray AllBlockModleToJson(const QString& audioKey = {}) const;

    /// Selects a block and brings it to the front.
    void HandleDown(VisualViewBase& view);
    /// One drag step: moves the block, then attaches or detaches it by what lies under the finger.
    void OnDrag(VisualViewBase& view, QPointF from, QPointF to);
    /// Lays out the whole tree that the block is in.
    void HandleUp(VisualViewBase& view);
    /// Detaches a block; its old tree closes up.
    void RemoveChild(VisualViewBase& view);
    /// Selects a block and paints it red, until another is selected.
    void MarkWrong(VisualViewBase& view);
    void ClearSelection();

    /// A block has been made, deleted, moved or given a value since the workspace was cleared or marked saved.
    bool IsChanged() const { return m_isChanged; }
    void MarkSaved() { m_isChanged = false; }

    /// How far the workspace has been panned. Panning changes no block's position.
    QPointF Offset() const { return m_offset; }
    void SetOffset(QPointF offset);

    Event<VisualViewBase&> BlockAdded;
    /// Just before the block is destroyed.
    Event<VisualViewBase&> BlockRemoved;
    /// Positions, sizes, the drawing order or the hint line have changed.
    Event<> Rearranged;
    Event<> Panned;
    /// A joint has just turned red over an action that already has it.
    Event<> JointRefused;

private:
    VisualViewBase* GetParentBlock(const VisualViewBase& view, QPointF point) const;
    void AddChild(VisualViewBase& container, VisualViewBase& view, QPointF point);
    void BringToFront(VisualViewBase& view);
    void LayOut(VisualViewBase& view);
    void DeleteWhere(const std::function<bool(const VisualViewBase&)>& isDoomed);

    std::vector<std::unique_ptr<VisualViewBase>> m_allBlockUI;
    VisualViewBase* m_lastDownUI = nullptr;
    std::optional<HintLine> m_hint;
    qint64 m_frontIndex = 0;
    QPointF m_offset;
    bool m_isChanged = false;
};

} // namespace vorn
