/*
 * Builds block programs of a chosen size and measures dragging, panning, loading and layout.
 * ProgramOf assembles a program in a workspace of its own and hands it over as JSON, which Editor
 * loads into the panel's canvas after starting the app. The drag and pan benchmarks then send
 * mouse events to the window and polish its items after each, so handling and layout are timed
 * together but rendering is not. The layout benchmark needs no app and works on a workspace
 * directly.
 */
#include "app/ui/Stage.h"
#include "app/ui/UIManager.h"
#include "blocks/editor/BlockPanel.h"
#include "blocks/view/WorkspaceView.h"
#include "blocks/workspace/ProgramLoader.h"
#include "harness/AppRig.h"

#include <private/qquickwindow_p.h>

#include <benchmark/benchmark.h>

namespace vorn {
namespace {

// Links the new block behind the container's present children, since their count is the index of
// the next one, and returns it so that calls can be nested.
template <class Kind, class... Args>
VisualViewBase& Append(Workspace& workspace, VisualViewBase& container, Args... args)
{
    VisualViewBase& block = workspace.CreatBlockUI(std::make_unique<Kind>(args...));
    container.Link(block, static_cast<int>(container.ChildBlocks().size()));
    return block;
}

/// Loops that each hold an action with three joints.
QByteArray ProgramOf(qint64 blockCount)
{
    Workspace workspace;
    // The count is checked once per round of five blocks (a loop, its action and three joints), so
    // the program can exceed the wanted size by up to four.
    while (std::ssize(workspace.AllBlockUI()) < blockCount) {
        VisualViewBase& action =
            Append<ActionBlockUI>(workspace, Append<LoopBlockUI>(workspace, workspace.StartBlock()));
        for (const auto joint : {RobotJointType::Joint01, RobotJointType::Joint12, AccessoryPack})
            Append<ActionBlockChildUI>(workspace, action, joint);
    }
    workspace.HandleUp(workspace.StartBlock());
    return workspace.AllBlockModleToJson();
}

/// The editor in its window. A step is all that a pointer event costs, up to the drawing.
class Editor : AppRig {
public:
    explicit Editor(qint64 blockCount) : m_program(ProgramOf(blockCount))
    {
        Launch();
        ConnectRobot();
        UIManager::Instance().ShowPanel(UIPanel::BlockPanel);
        Advance(5);
        m_view = Stage::FindItem(&Stage::Instance().Canvas(), "WorkSpaceRect");
        Load();
        Advance(1);
    }

    // Works only while an Editor exists, since that is what launches the app and shows the panel.
    static VisualEditorCanvasControl& Canvas() { return UIManager::Instance().GetPanel<BlockPanel>()->Canvas(); }

    void Load()
    {
        if (!LoadProgram(Canvas().GetWorkspace(), m_program))
            qFatal("The program didn't load");
        QQuickWindowPrivate::get(m_view->window())->polishItems();
    }

    /// Presses at a point of the view and moves up and down from there.
    void Drag(benchmark::State& state, QPointF from)
    {
        // The press comes before the loop and the release after it, so only the moves are timed.
        // The height runs back and forth in steps of 20: 420 below the start at step 0, 20 at step
        // 20, and 420 again at step 40. It never returns to the pressed point itself.
        Send(QEvent::MouseButtonPress, from);
        for (int step = 0; [[maybe_unused]] const auto iteration : state)
            Send(QEvent::MouseMove, from + QPointF(0, 20 + 20 * std::abs(step++ % 40 - 20)));
        // Must be asked before the release, which ends a drag. Either a block is being dragged or
        // the workspace has been shifted; with neither, the moves hit nothing and their times
        // would mean nothing.
        if (!Canvas().IsDragging() && Canvas().GetWorkspace().Offset().isNull())
            state.SkipWithError("nothing moved");
        Send(QEvent::MouseButtonRelease, from);
    }

private:
    void Send(QEvent::Type type, QPointF point)
    {
        const QPointF position = m_view->mapToScene(point);
        // Follows Qt's rule for mouse events: a move names no button as its cause but lists the
        // left one as held, while a release names the left one and lists none.
        QMouseEvent event(type, position, position, m_view->mapToGlobal(point),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, {});
        // Delivered synchronously, so the handlers have run when this returns, and the polish
        // below lays out what they changed.
        QCoreApplication::sendEvent(m_view->window(), &event);
        QQuickWindowPrivate::get(m_view->window())->polishItems();
    }

    QByteArray m_program;
    QQuickItem* m_view = nullptr;
};

QPointF HeadOf(const VisualViewBase& block)
{
    // The point is in workspace coordinates, (100, -30) for a block whose left and top are 0.
    // ToView turns it into the view coordinates that Drag expects.
    return Editor::Canvas().ToView({block.Rect().left + 100, block.Rect().top - 30});
}

void BlockDragStep(benchmark::State& state)
{
    Editor editor(state.range());
    editor.Drag(state, HeadOf(*Editor::Canvas().GetWorkspace().StartBlock().ChildBlocks().front()));
    state.SetLabel("goal: under 2 ms");
}
BENCHMARK(BlockDragStep)->Arg(1000)->Iterations(2000)->Unit(benchmark::kMillisecond);

void BlockDragStepOfWholeProgram(benchmark::State& state)
{
    Editor editor(state.range());
    // Taking hold of the start block moves the program linked to it, where the benchmark above
    // grabs that block's first child.
    editor.Drag(state, HeadOf(Editor::Canvas().GetWorkspace().StartBlock()));
    state.SetLabel("goal: under 2 ms");
}
BENCHMARK(BlockDragStepOfWholeProgram)->Arg(1000)->Iterations(2000)->Unit(benchmark::kMillisecond);

void BlockPanStep(benchmark::State& state)
{
    Editor editor(state.range());
    // This point has to stay clear of blocks at both program sizes: the check in Drag is also met
    // by a block being dragged, and wouldn't tell that no pan took place.
    editor.Drag(state, {1220, 300});
    state.SetLabel("goal: under 2 ms, whatever the count");
}
BENCHMARK(BlockPanStep)->Arg(10)->Arg(1000)->Iterations(2000)->Unit(benchmark::kMillisecond);

void BlockLoad(benchmark::State& state)
{
    Editor editor(state.range());
    for ([[maybe_unused]] const auto iteration : state)
        editor.Load();
    state.SetLabel("goal: under 1 s");
}
BENCHMARK(BlockLoad)->Arg(1000)->Iterations(3)->Unit(benchmark::kMillisecond);

enum class Loops { InARow, Nested };

void BlockLayoutOf30Loops(benchmark::State& state, Loops arrangement)
{
    Workspace workspace;
    VisualViewBase* container = &workspace.StartBlock();
    for (int count = 0; count < 30; ++count) {
        VisualViewBase& loop = Append<LoopBlockUI>(workspace, *container);
        // Nested, each loop becomes the container of the next, 30 levels deep. In a row, the start
        // block stays the container of them all.
        if (arrangement == Loops::Nested)
            container = &loop;
    }
    for ([[maybe_unused]] const auto iteration : state)
        workspace.HandleUp(workspace.StartBlock());
    state.SetLabel("goal: nested at most twice in a row");
}
BENCHMARK_CAPTURE(BlockLayoutOf30Loops, InARow, Loops::InARow);
BENCHMARK_CAPTURE(BlockLayoutOf30Loops, Nested, Loops::Nested);

} // namespace
} // namespace vorn
