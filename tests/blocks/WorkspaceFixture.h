#pragma once

#include "blocks/workspace/TempBlockUI.h"

#include <gtest/gtest.h>

namespace vorn {

/// A tree in one line, such as "S(L(A(j5 j23)) C)".
inline QString Outline(const VisualViewBase& view)
{
    QString text = QString("?SA?LDjC").at(static_cast<int>(view.selfType));
    if (const auto* joint = qobject_cast<const ActionBlockChildUI*>(&view))
        text += QString::number(static_cast<int>(joint->CurrentJoint()));
    QStringList children;
    for (const VisualViewBase* child : view.ChildBlocks())
        children << Outline(*child);
    return children.isEmpty() ? text : text + '(' + children.join(' ') + ')';
}

/// The point that lies `depth` below the middle of a block's top edge.
inline QPointF Below(const VisualViewBase& view, double depth)
{
    return {view.Position().x(), view.Rect().top - depth};
}

struct WorkspaceFixture : testing::Test {
    /// A new block at the end of `container`, or loose and out of the way.
    template <class Kind, class... Args>
    Kind& Add(VisualViewBase* container, Args... args)
    {
        auto& block = static_cast<Kind&>(workspace.CreatBlockUI(std::make_unique<Kind>(args...)));
        block.MoveTo({1000.0 * static_cast<double>(workspace.AllBlockUI().size()), 0});
        if (container)
            container->Link(block, static_cast<int>(container->ChildBlocks().size()));
        workspace.HandleUp(block);
        return block;
    }

    ActionBlockChildUI& AddJoint(VisualViewBase* action, int joint)
    {
        return Add<ActionBlockChildUI>(action, static_cast<RobotJointType>(joint));
    }

    SingleCommandUI& AddPose(VisualViewBase* container)
    {
        return Add<SingleCommandUI>(container, SingleCommandType::RobotPose, false);
    }

    /// Holds a block by its head at `point`.
    void Hold(VisualViewBase& view, QPointF point)
    {
        workspace.HandleDown(view);
        workspace.OnDrag(view, Below(view, 30), point);
    }

    void Drop(VisualViewBase& view, QPointF point)
    {
        Hold(view, point);
        workspace.HandleUp(view);
    }

    QString Program() const { return Outline(start); }

    Workspace workspace;
    VisualViewBase& start = workspace.StartBlock();
};

} // namespace vorn
