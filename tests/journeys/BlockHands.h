#pragma once

#include "app/ui/Stage.h"
#include "app/ui/UIManager.h"
#include "blocks/WorkspaceFixture.h"
#include "blocks/editor/BlockScreen.h"
#include "blocks/view/WorkspaceView.h"
#include "harness/Journey.h"

#include <QTest>

namespace vorn {

/// Works on the block screen that is on top, by mouse or by finger. Points are the window's pixels.
class BlockHands {
public:
    enum class Input { Mouse, Touch };

    BlockHands(Journey& journey, Input input) : m_journey(journey), m_input(input) {}

    static BlockScreen& Screen() { return *qobject_cast<BlockScreen*>(UIManager::Instance().GetTopPanel()); }
    static VisualViewBase& Start() { return Screen().GetWorkspace().StartBlock(); }
    static VisualViewBase& Newest() { return *Screen().GetWorkspace().AllBlockUI().back(); }
    static QString Program() { return Outline(Start()); }
    WorkspaceView& View() const { return static_cast<WorkspaceView&>(m_journey.Get("WorkSpaceRect")); }

    /// On a block's name, `depth` below its top edge.
    QPoint On(const VisualViewBase& block, double depth = 36) const
    {
        return View()
            .mapToScene(Screen().Canvas().ToView({block.Rect().left + 130, block.Rect().top - depth}))
            .toPoint();
    }
    QPoint Under(const VisualViewBase& block) const { return On(block, block.Size().height() + 20); }
    QPoint On(const QString& name) const { return Journey::PointOf(m_journey.Get(name)); }
    QPoint On(VisualViewBase& block, VisualViewBase::Value value) const
    {
        return Journey::PointOf(*View().ButtonOf(&block, value));
    }

    void Press(QPoint point)
    {
        m_finger = point;
        if (m_input == Input::Mouse)
            return m_journey.Press(point);
        m_journey.Settle();
        Touch().press(0, point);
    }

    void MoveTo(QPoint point)
    {
        constexpr int Steps = 16;
        if (m_input == Input::Mouse)
            return m_journey.MoveTo(point);
        const QPoint from = std::exchange(m_finger, point);
        for (int step = 1; step <= Steps; ++step) {
            Touch().move(0, from + (point - from) * step / Steps);
            m_journey.Advance(FrameLoop::FrameLength);
        }
    }

    /// Also waits until the blocks have slid into place.
    void Release()
    {
        if (m_input == Input::Mouse)
            m_journey.Release();
        else
            Touch().release(0, m_finger);
        m_journey.Settle();
        m_journey.Advance(0.3);
    }

    void Tap(QPoint point)
    {
        Press(point);
        Release();
    }

    void Drag(QPoint from, QPoint to)
    {
        Press(from);
        MoveTo(to);
        Release();
    }

    /// Drags a template out of the palette, and returns the newest block.
    VisualViewBase& Make(const QString& templateName, QPoint to)
    {
        Tap(On(templateName.startsWith("CreatJoint") ? BlockScreen::JointsTab : BlockScreen::ControlsTab));
        Drag(On(templateName), to);
        return Newest();
    }

    /// Sets a value through its picker, one step at a time.
    void Step(VisualViewBase& block, VisualViewBase::Value value, int steps)
    {
        Tap(On(block, value));
        for (int step = 0; step < std::abs(steps); ++step)
            m_journey.Tap(steps > 0 ? "AddBtn" : "SubBtn");
        m_journey.Tap("ConfirmButton");
    }

    /// The event is sent when the result goes out of scope.
    static QTest::QTouchEventSequence Touch()
    {
        static QPointingDevice* const screen = QTest::createTouchDevice();
        return QTest::touchEvent(&Stage::Instance().Window(), screen);
    }

private:
    Journey& m_journey;
    Input m_input;
    QPoint m_finger;
};

/// From the home screen into the free editor, with the robot in its mode.
inline void OpenBlockEditor(Journey& journey)
{
    journey.Tap("ToProgramBtn");
    journey.Tap("BlockBtn");
    ASSERT_TRUE(journey.AdvanceUntil([] { return !BlockHands::Screen().IsInEditorBegin(); }));
}

} // namespace vorn
