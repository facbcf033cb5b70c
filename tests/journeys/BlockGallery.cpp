/*
 * Takes pictures of the block editor while blocks are dropped, edited and dragged. BlockHands
 * turns blocks and palette templates into window points, and a point is worked out from where the
 * block lies at that moment, so it has to be asked for after the earlier drops. The first test
 * repeats its program in each language; the second catches blocks in the hand and checks only the
 * program that results.
 */
#include "app/ui/TipManager.h"
#include "harness/ScreenGallery.h"
#include "journeys/BlockHands.h"

namespace vorn {
namespace {

using Value = VisualViewBase::Value;

TEST_F(ScreenGallery, BlockEditor)
{
    Launch();
    ConnectRobot();
    BlockHands hands(*this, BlockHands::Input::Mouse);
    InEveryLanguage([&] {
        OpenBlockEditor(*this);
        hands.Tap(hands.On(BlockScreen::ControlsTab));
        Inspect("blocks-empty");
        VisualViewBase& loopBlock = hands.Make("CreatLoopUI", hands.Under(hands.Start()));
        hands.Make("CreatSingleCommandUI", hands.Under(loopBlock));
        // A drop 95 below a block's top edge lands inside it rather than on its name, which On
        // takes at 36.
        VisualViewBase& action = hands.Make("CreatActionUI", hands.On(loopBlock, 95));
        VisualViewBase& pack = hands.Make("CreatJoint23", hands.On(action, 95));
        VisualViewBase& thigh = hands.Make("CreatJoint01", hands.On(pack));
        hands.Tap(hands.On(pack, Value::Bag));
        Tap("WingsToggle");
        Tap("OrangeBtn");
        Inspect("blocks-pack");
        Tap("ConfirmButton");
        hands.Tap(hands.On(thigh, Value::Angle));
        Inspect("blocks-value");
        Tap("ConfirmButton");
        Inspect("blocks-program");
        Tap("NavBarPanel/BackBtn");
        Inspect("blocks-leave-unsaved");
        Tap("confirmBtn");
        Get("m_joints_go").setProperty("contentY", 0);

        TipManager::Instance().OpenGetBagValPanel({{}, Bytes(6), Bytes{250, 70, 206, 17, 38, 0}});
        Inspect("blocks-pack-targets");
        Tap("CancelButton");
    });
}

// Blocks in the hand lie over other things on purpose, so these are only pictures.
TEST_F(ScreenGallery, BlockDrags)
{
    Launch();
    ConnectRobot();
    OpenBlockEditor(*this);
    BlockHands hands(*this, BlockHands::Input::Mouse);
    // The picture is taken before the release. The release then drops the block, so a shot can
    // change the program the next one starts from.
    const auto shoot = [&](const QString& name, QPoint from, QPoint to) {
        hands.Press(from);
        hands.MoveTo(to);
        Settle();
        Advance(0.3);
        Screenshot(name);
        hands.Release();
    };
    VisualViewBase& action = hands.Make("CreatActionUI", hands.Under(hands.Start()));
    shoot("blocks-drag-loop", hands.On("CreatLoopUI"), hands.Under(action) + QPoint(190, 14));
    VisualViewBase& knee = hands.Make("CreatJoint02", hands.On(action, 95));
    shoot("blocks-drag-joint", hands.On("CreatJoint01"), hands.On(knee, 70) + QPoint(170, 0));
    shoot("blocks-drag-refused", hands.On("CreatJoint02"), hands.On(knee) + QPoint(200, 0));
    shoot("blocks-drag-trash", hands.On(hands.Newest()), PointOf(hands.View(), {0.2, 0.7}));
    // One j2 and the j1 are left, so the second j2 never joined the action, and it is that newest,
    // loose block which the last drag took away.
    EXPECT_EQ(hands.Program(), "S(A(j2 j1) L)");
}

} // namespace
} // namespace vorn
