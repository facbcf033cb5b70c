/*
 * Plays the block game's missions by doing what its pointing fingers show, from the choice of a
 * mission to the uploaded score. Pupil waits until no run is going, reads which tip is up, taps or
 * drags as it shows and fills in a picker if one with a hint has opened. ObeyUntil repeats this up
 * to a named tip, which it leaves undone, and the tests use that stop to step in with a mistake or
 * take a picture.
 */
#include "harness/BlockMissions.h"
#include "harness/ScreenGallery.h"
#include "journeys/BlockHands.h"
#include "manual/missions/MissionCatalogue.h"

namespace vorn {
namespace {

const MissionModel& Mission(int index)
{
    return MissionCatalogue::Missions(ProgramKind::Block)[index];
}

/// Knows nothing but where the fingers are drawn and what a picker hints at.
class Pupil {
public:
    explicit Pupil(Journey& journey) : m_journey(journey) {}

    /// Waits for a tip that is about the present state.
    void Watch()
    {
        ASSERT_TRUE(m_journey.AdvanceUntil([] { return !BlockGame().IsRunning(); }));
        m_journey.Settle();
        m_journey.Advance(0.9);
    }

    void Obey()
    {
        BlockHands hands(m_journey, BlockHands::Input::Mouse);
        if (m_journey.IsShown("ClickTip"))
            hands.Tap(hands.On("ClickTip"));
        else
            hands.Drag(hands.On("DragStart"), hands.On("DragEnd"));
        if (m_journey.IsShown("TipsObj"))
            EnterHint();
    }

    /// Returns what the fingers set off from, in order.
    QStringList ObeyUntil(const QString& lastTip)
    {
        QStringList tips;
        // Watch runs before each reading of FromName, so that the name isn't still that of the tip
        // just obeyed. The cap of 60 ends the loop if the fingers go round in circles.
        for (Watch(); BlockGame().Fingers().FromName() != lastTip && tips.size() < 60; Watch()) {
            tips << BlockGame().Fingers().FromName();
            Obey();
        }
        return tips;
    }

private:
    void EnterHint()
    {
        const auto number = [&](const char* name) { return m_journey.TextOf(name).toDouble(); };
        // Where the hint lies on the slider: 65 between -30 and 160 is 95 / 190, so the tap goes
        // to the middle. The tap may only come near, and the buttons close the rest one step at a
        // time.
        const double share = (number("TipsObj") - number("MinText")) / (number("MaxText") - number("MinText"));
        m_journey.TapAt(Journey::PointOf(m_journey.Get("ValueSlider"), {std::clamp(share, 0.01, 0.99), 0.5}));
        for (int taps = 0; taps < 30 && number("ValueText") != number("TipsObj"); ++taps)
            m_journey.Tap(number("ValueText") < number("TipsObj") ? "AddBtn" : "SubBtn");
        m_journey.Tap("ConfirmButton");
    }

    Journey& m_journey;
};

struct BlockGameJourney : Journey {
    BlockGameJourney()
    {
        Launch();
        ConnectRobot();
    }

    void AwaitReplies()
    {
        // The wait may begin a moment after the tap; asked at once, IsWaiting could still be false
        // and the loop would end too early.
        Advance(1);
        ASSERT_TRUE(AdvanceUntil([] { return !IsWaiting(); }));
    }

    QString Upload(const QString& name)
    {
        // Emptied first, so that a name from an earlier try can't mix with the new one.
        Get("userNameInput").setProperty("text", "");
        Type("userNameInput", name);
        Tap("confirmBtn");
        AwaitReplies();
        return toasts.last();
    }

    // Only keeps the reference, so it may be built before the constructor body launches the app.
    Pupil pupil{*this};
};

TEST_F(BlockGameJourney, TheFingersLeadThroughTheFirstMission)
{
    Tap("ToMissionsBtn");
    Tap("BlockBtn");
    TapAt(PointOf(Get("BM0")));
    Tap("StartBtn");
    AwaitReplies();
    EXPECT_EQ(pupil.ObeyUntil("AngleValBtn"), (QStringList{"CreatActionUI", "m_joints_btn", "CreatJoint16"}));

    // The angle tip was reached but not obeyed, so the joint still has its starting angle and the
    // play is judged wrong.
    Tap("PlayBtn");
    Advance(1);
    EXPECT_EQ(toasts.last(), qtTrId("Mission_Error"));
    EXPECT_FALSE(IsShown("ClickTip"));
    Screenshot("block-game-wrong");
    EXPECT_EQ(pupil.ObeyUntil("CompleteBtn"), (QStringList{"AngleValBtn", "PlayBtn"}));
    EXPECT_EQ(toasts.last(), qtTrId("Mission_Right"));
    pupil.Obey();
    AwaitReplies();

    EXPECT_EQ(Upload("Pip"), qtTrId("HttpCode4001"));
    EXPECT_EQ(Upload("Juno"), qtTrId("TEXT_PMTP_UploadSuccess"));
    EXPECT_TRUE(IsShown("BM0/passedMark") && !IsShown("BM1/lockShadow") && IsShown("BM2/lockShadow"));
    Tap("BM0/GradeBtn");
    EXPECT_TRUE(AdvanceUntil([&] { return IsShown("ownRow") && TextOf("ownRow/userName") == "Juno"; }));
}

TEST_F(BlockGameJourney, TheFingersSlideALongProgramIntoView)
{
    OpenBlockMission(*this, Mission(2));
    pupil.ObeyUntil("SlideTipStartTran");
    ASSERT_TRUE(IsShown("CreatTip"));
    Screenshot("block-game-slide");
    pupil.ObeyUntil("CompleteBtn");
    EXPECT_TRUE(IsShown("CompleteBtn"));
    Screenshot("block-game-won");
}

TEST_F(ScreenGallery, BlockGame)
{
    Launch();
    ConnectRobot();
    Pupil pupil(*this);
    InEveryLanguage([&] {
        OpenBlockMission(*this, Mission(0));
        pupil.Watch();
        // Catches the finger at the start of its way, so that it is at the same place in each
        // language's picture.
        ASSERT_TRUE(AdvanceUntil([] { return BlockGame().Fingers().Progress() == 0; }));
        Advance(0.3);
        Inspect("block-game-drag");
        pupil.ObeyUntil("CreatJoint16");
        Inspect("block-game-joint");
        pupil.ObeyUntil("AngleValBtn");
        Inspect("block-game-tap");
        pupil.ObeyUntil("CompleteBtn");
        Inspect("block-game-complete");

        GoHome();
        OpenBlockMission(*this, Mission(9));
        for (int step = 0; step < 2; ++step) {
            BuildNextStep(*this, Mission(9));
            PlayBlocks(*this);
        }
        Settle();
        Advance(0.5);
        Inspect("block-game-without-tips");
    });
}

} // namespace
} // namespace vorn
