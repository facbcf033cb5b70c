/*
 * Records video in the app with a simulated camera and microphone, then examines the files, the
 * preview and the messages. A recording is first written to the data directory; a question then
 * offers to save it, which copies it to the album, or to reshoot, which deletes it.
 * RecordingJourney holds the steps for this, and OpenRecorderOver gets the recorder open above a
 * given screen. The tests break off at different points, by stopping, leaving, going home or
 * losing a device, and check that devices, files and waiting overlays are left as they should be.
 */
#include "actions/media/RecordingManager.h"
#include "app/FileDicConfig.h"
#include "app/PersistentManager.h"
#include "app/ui/TipManager.h"
#include "app/ui/UIManager.h"
#include "harness/ScreenGallery.h"
#include "link/BLEController.h"
#include "link/RobotText.h"
#include "sim/capture/Playroom.h"
#include "support/VideoProbe.h"

using namespace testing;

namespace vorn {
namespace {

// Other dialogs use this same panel, so seeing it doesn't prove that it is the recorder's
// question.
const QString Question = "TipsWithoutContentPanel";
const QString Save = Question + "/confirmBtn";
const QString Reshoot = Question + "/cancelBtn";

// Needs a launched app with a connected robot. Its assertion leaves only this helper, so a caller
// continues after a failure.
void OpenRecorderOver(Journey& journey, UIPanel screen)
{
    PersistentManager::Instance().AppSetting.isFirstManual = false;
    UIManager::Instance().ShowPanel(screen);
    // Gives the screen time to open and to show its guides before they are cleared away.
    journey.Advance(8);
    ASSERT_TRUE(journey.AdvanceUntil([] { return !Journey::IsWaiting(); }));
    // Guides still open would lie in the way of CameraBtn. findChildren returns a list of its own,
    // so destroying them during the loop doesn't disturb it.
    for (Overlay* guide : TipManager::Instance().findChildren<Overlay*>())
        guide->Destroy();
    journey.Advance(0.1);
    journey.Tap("CameraBtn");
    journey.Advance(0.5);
}

struct RecordingJourney : Journey {
    RecordingJourney() { camera.pictureSize = {320, 180}; }

    void Open(UIPanel screen = UIPanel::ControlPanel)
    {
        Launch();
        ConnectRobot();
        OpenRecorderOver(*this, screen);
    }
    // A recording must be running. It is separate from Record for tests that do something else
    // while they film.
    void StopAndAwaitQuestion()
    {
        Tap("m_stop_btn");
        ASSERT_TRUE(RunUntil([this] { return IsShown(Question); }));
        Advance(0.3);
    }
    // Recording takes about 0.2 s to get going, and that is added here: Record(3.1) advances 3.3 s
    // and gives a video of about 3.1 s.
    void Record(double seconds)
    {
        Tap("m_start_btn");
        Advance(0.2 + seconds);
        StopAndAwaitQuestion();
    }
    // The question must be open. Older toasts are cleared, so the first to arrive is the answer to
    // this save, and it must be the only one.
    void SaveAndExpect(const QString& toast)
    {
        toasts.clear();
        Tap(Save);
        ASSERT_TRUE(RunUntil([this] { return !toasts.isEmpty(); }));
        EXPECT_THAT(toasts, ElementsAre(toast));
        Advance(0.5);
    }
    // A running camera alone isn't enough: the picture must also be showing, with no waiting
    // overlay over it.
    bool IsLive() { return camera.IsCameraRunning() && !IsShown("NoPicture") && !IsWaiting(); }
    static QStringList Videos(const QDir& directory) { return directory.entryList({"*.mp4"}); }

    SimCapture& camera = *world.capture;
    QDir data{system->DataDirectory()};
    // Built from data, so it must stay declared after it: members are initialised in the order of
    // their declaration.
    QDir album{data.filePath("albums/Kestrom")};
};

TEST_F(RecordingJourney, ASavedVideoHasSoundAndPictureInStepEitherWayUp)
{
    Open();
    for (const auto orientation : {ScreenOrientation::LandscapeLeft, ScreenOrientation::LandscapeRight}) {
        camera.orientation = orientation;
        Advance(0.1);
        ASSERT_TRUE(IsLive());
        // The preview is turned by half a circle for LandscapeRight, so that the picture stays
        // upright.
        EXPECT_EQ(Get("m_recordPreviewView").rotation(), orientation == ScreenOrientation::LandscapeLeft ? 0 : 180);
        // Begin between two beeps.
        ASSERT_TRUE(AdvanceUntil([] { return SimCapture::IsBeeping(Clock::Now()); }));
        // Waiting for a beep to start and then to end puts the start of the recording just after
        // one, so that no beep or flash is cut in half.
        ASSERT_TRUE(AdvanceUntil([] { return !SimCapture::IsBeeping(Clock::Now()); }));
        Record(3.1);
        // The clock shows whole seconds, rounded down: 3.1 s reads as 00:03.
        EXPECT_EQ(TextOf("ProgressText"), "00:03");
        EXPECT_FALSE(camera.IsCameraRunning() || camera.IsMicrophoneRunning());
        SaveAndExpect("Video saved");

        // Saving copies: the recording stays in the data directory under the same name as in the
        // album.
        ASSERT_EQ(Videos(album), Videos(data));
        // QDir sorts by name, so last() finds the newest video as long as later recordings get
        // names that sort after earlier ones.
        const VideoProbe video(album.filePath(Videos(album).last()));
        auto picture = video.Stream("v");
        EXPECT_EQ(picture["codec_name"], "h264");
        EXPECT_EQ(QSize(picture["width"], picture["height"]), camera.pictureSize);
        EXPECT_EQ(video.Stream("a")["codec_name"], "aac");
        EXPECT_NEAR(video.Duration("v"), 3.1, 0.1);
        EXPECT_NEAR(video.Duration("a"), 3.1, 0.1);
        const auto flashes = video.Flashes(Playroom::Lamp);
        EXPECT_THAT(flashes, SizeIs(3));
        // Compares each beep with the flash of the same number. They may be 0.1 s apart, so sound
        // that drifts or starts late fails here.
        EXPECT_THAT(video.Beeps(), Pointwise(DoubleNear(0.1), flashes));
    }
}

TEST_F(RecordingJourney, TheWriterIsMadeForWhatTheDevicesReport)
{
    camera.frameRate = 24;
    camera.sampleRate = 48000;
    camera.channelCount = 1;
    std::vector<Mp4Settings> made;
    // Wraps the factory to note the settings and still make a real writer. The capture takes the
    // old factory before the assignment replaces it, so the call inside doesn't come back to this
    // lambda. It has to be in place before the recording starts.
    platform.makeMp4Writer = [&made, make = platform.makeMp4Writer](const QString& directory,
                                                                    const Mp4Settings& settings) {
        made.push_back(settings);
        return make(directory, settings);
    };
    Open();
    Record(1);
    ASSERT_THAT(made, SizeIs(1));
    const Mp4Settings& settings = made[0];
    EXPECT_EQ(settings.size, camera.pictureSize);
    // These three follow the values set on the camera above, while the bit rates and the key frame
    // interval below are fixed.
    EXPECT_EQ(std::tuple(settings.frameRate, settings.sampleRate, settings.channelCount), std::tuple(24.0F, 48000, 1));
    EXPECT_EQ(std::tuple(settings.videoBitRate, settings.keyFrameInterval, settings.audioBitRate),
              std::tuple(10'000'000, 2, 64'000));
    EXPECT_THAT(Videos(data), SizeIs(1));
}

TEST_F(RecordingJourney, ReshootingLeavingAndStoppingAtOnceLeaveNothingBehind)
{
    // Stands for a file left over from earlier; it must be gone once the recorder is open.
    ASSERT_TRUE(QFile(data.filePath("old.wav")).open(QIODevice::WriteOnly));
    Open();
    EXPECT_FALSE(data.exists("old.wav"));

    // No time passes between start and stop, so nothing has been filmed: no question comes, no
    // file is left and the preview goes on.
    Tap("m_start_btn");
    Tap("m_stop_btn");
    Advance(1);
    EXPECT_TRUE(IsLive());
    EXPECT_THAT(Videos(data), IsEmpty());

    Record(1);
    EXPECT_THAT(Videos(data), SizeIs(1));
    // The file already exists while the question is open, and choosing to reshoot is what deletes
    // it.
    Tap(Reshoot);
    Advance(0.5);
    EXPECT_TRUE(IsLive());
    EXPECT_FALSE(IsShown("ProgressText"));
    EXPECT_THAT(Videos(data), IsEmpty());

    Tap("m_start_btn");
    Advance(1);
    // Leaving in mid-recording throws the video away without asking, and releases both camera and
    // microphone.
    Tap("NavBarPanel/BackBtn");
    Advance(1);
    EXPECT_EQ(TopPanel(), UIPanel::ControlPanel);
    EXPECT_FALSE(IsShown("Viewfinder") || IsShown(Question));
    EXPECT_FALSE(camera.IsCameraRunning() || camera.IsMicrophoneRunning());
    EXPECT_THAT(Videos(data) + Videos(album), IsEmpty());
}

TEST_F(RecordingJourney, GoingHomeInMidRecordingFreesTheCameraAndTheScreenBelow)
{
    Launch();
    ConnectRobot();
    for (const UIPanel screen : {UIPanel::ControlPanel, UIPanel::BlockPanel, UIPanel::ManualPanel}) {
        OpenRecorderOver(*this, screen);
        Tap("m_start_btn");
        Advance(1);
        // The recording is still running here. The app isn't restarted between the screens, so
        // anything left busy would also upset the next round.
        GoHome();
        EXPECT_EQ(TopPanel(), UIPanel::MainPanel);
        EXPECT_FALSE(camera.IsCameraRunning() || camera.IsMicrophoneRunning() || IsWaiting());
        EXPECT_THAT(Videos(data), IsEmpty());
    }
}

TEST_F(RecordingJourney, AFailedSaveSaysSoAndCanBeTriedAgain)
{
    Open();
    Record(1);
    // A plain file called albums keeps the album's directory from being made, so the copy fails.
    // The recording itself stays in the data directory, and the question stays open for another
    // try.
    ASSERT_TRUE(QFile(data.filePath("albums")).open(QIODevice::WriteOnly));
    SaveAndExpect("Couldn’t save the video.");
    EXPECT_THAT(Videos(data), SizeIs(1));

    data.remove("albums");
    SaveAndExpect("Video saved");
    EXPECT_EQ(Videos(album), Videos(data));
    // A successful save closes the question and brings the preview back for the next video.
    EXPECT_TRUE(IsLive());
}

TEST_F(RecordingJourney, ARecordingOutlastsOtherScreensAndDialogsAndEndsAtTheLimit)
{
    Open(UIPanel::BlockPanel);
    Tap("m_start_btn");
    Advance(66);
    // Of the 66 s, about 0.2 went into starting, and 65.8 rounds down to 01:05.
    EXPECT_EQ(TextOf("ProgressText"), "01:05");
    UIManager::Instance().ShowOverPanel(UIPanel::SettingPanel);
    UIManager::Instance().CloseAndResumePanel();
    // This dialog uses the same panel as the recorder's question and still covers it when the
    // recording ends.
    TipManager::Instance().ShowTipsWithoutContent({.title = "In the way"});
    Advance(55);
    // 121 s have passed since the tap, but recording stops by itself at two minutes and the clock
    // stays there.
    EXPECT_EQ(TextOf("ProgressText"), "02:00");
    // Waits for the recorder itself, since the dialog in the way would make IsShown(Question) true
    // too early.
    ASSERT_TRUE(RunUntil([] { return !RecordingManager::Instance().IsBusy(); }));
    // Closes the dialog in the way, not the recorder's question: a reshoot here would delete the
    // video that is saved next.
    Tap(Question + "/cancelBtn");
    Advance(0.5);
    SaveAndExpect("Video saved");
    EXPECT_NEAR(VideoProbe(album.filePath(Videos(album).value(0))).Duration("v"), 120, 0.1);
}

TEST_F(RecordingJourney, ACameraThatFailsToRestartLeavesNoWaitingOverlay)
{
    Open();
    Record(0.5);
    // Fails the camera while the question is open, so the fault comes to light when the preview
    // restarts.
    camera.isCameraWorking = false;
    Tap(Reshoot);
    // The overlay may appear while the camera is starting, but must give way to the error message
    // within half a second.
    EXPECT_TRUE(IsWaiting());
    Advance(0.5);
    EXPECT_FALSE(IsWaiting());
    EXPECT_TRUE(IsShown("TEXT_CameraFailed"));

    // With no camera, a tap on start must neither switch the buttons over nor create a file.
    Tap("m_start_btn");
    Advance(1);
    EXPECT_FALSE(IsShown("m_stop_btn")) << "it looked as if it were recording";
    EXPECT_THAT(Videos(data), IsEmpty());
}

TEST_F(RecordingJourney, ADeviceThatStopsIsToldAndWhatWasFilmedIsKept)
{
    Open();
    Tap("m_start_btn");
    Advance(0.2 + 1.5);
    toasts.clear();
    // The microphone fails about 1.5 s into the video. Filming goes on without it, and the user is
    // told once.
    camera.isMicrophoneWorking = false;
    Advance(1);
    EXPECT_THAT(toasts, ElementsAre("The microphone isn’t working, so the video is being recorded without sound."));

    camera.isCameraWorking = false;
    // Nobody taps stop: the loss of the camera ends the recording and brings up the question for
    // what was filmed so far.
    ASSERT_TRUE(RunUntil([this] { return IsShown(Question); }));
    Advance(0.3);
    SaveAndExpect("Video saved");
    const VideoProbe video(album.filePath(Videos(album).value(0)));
    EXPECT_NEAR(video.Duration("v"), 2.5, 0.1);
    // The sound track is as long as the picture, 1.5 s plus 1 s, although the last beep lies
    // before 1.6 s: the rest is silent.
    EXPECT_NEAR(video.Duration("a"), 2.5, 0.1);
    EXPECT_THAT(video.Beeps(), AllOf(Not(IsEmpty()), Each(Lt(1.6))));
    EXPECT_TRUE(IsShown("TEXT_CameraFailed"));
    EXPECT_FALSE(IsWaiting());

    // And while only the preview runs.
    camera.isCameraWorking = true;
    Tap("NavBarPanel/BackBtn");
    Tap("CameraBtn");
    Advance(1);
    ASSERT_TRUE(IsLive());
    camera.isCameraWorking = false;
    Advance(0.1);
    EXPECT_TRUE(IsShown("TEXT_CameraFailed"));
    EXPECT_FALSE(camera.IsCameraRunning());
}

TEST_F(RecordingJourney, TheCameraWaitsForItsPermissionsAndNeverStartsBehindAClosedScreen)
{
    Open();
    // Switched off after the first opening, so that the permission requests below get the answer
    // each case sets.
    system->grantsAll = false;
    // Closes the recorder, sets the case and opens it again, then reports whether the camera runs
    // after 6 s. The request list is cleared each time, so it holds the requests of the latest
    // opening.
    const auto reopen = [this](PermissionScheme scheme, PermissionResult answer) {
        Tap("NavBarPanel/BackBtn");
        camera.permissions = scheme;
        system->answer = answer;
        system->requestedPermissions.clear();
        Tap("CameraBtn");
        Advance(6);
        return camera.IsCameraRunning();
    };
    EXPECT_FALSE(reopen(PermissionScheme::Ios, PermissionResult::Denied));
    // Six requests in that time show that a refusal isn't taken as final: the app goes on asking.
    EXPECT_THAT(system->requestedPermissions, SizeIs(6));
    EXPECT_TRUE(reopen(PermissionScheme::Ios, PermissionResult::Granted));
    EXPECT_FALSE(reopen(PermissionScheme::Android, PermissionResult::Denied));
    EXPECT_TRUE(reopen(PermissionScheme::Android, PermissionResult::Granted));
    // Once granted, each permission has been asked for a single time, the camera's before the
    // microphone's.
    EXPECT_THAT(system->requestedPermissions,
                ElementsAre("android.permission.CAMERA", "android.permission.RECORD_AUDIO"));

    camera.hasCamera = false;
    EXPECT_FALSE(reopen(PermissionScheme::None, PermissionResult::Granted));
    Tap("NavBarPanel/BackBtn");
    // The camera turns up after the screen has closed; a search for it that was still going on
    // would start it now.
    camera.hasCamera = true;
    Advance(1);
    EXPECT_FALSE(camera.IsCameraRunning());
}

TEST_F(RecordingJourney, TheRobotPerformsOneActionAtATimeWhileTheLibrarysCameraRuns)
{
    Launch();
    ConnectRobot();
    // Sets the robot's action list directly: one action of each type. "Damaged" below is a saved
    // program whose content can't be read.
    BLEController::Instance().GetActionNameDic() = {{ActionType::Land, {"Hello"}}, {ActionType::Rack, {"Terrain"}}};
    ASSERT_TRUE(FileDicConfig::Instance().AddBlockFile("not a program", "Damaged", ActionType::Land));
    OpenRecorderOver(*this, UIPanel::ActionsPanel);
    // Waits until the app is free again after each tap, so that a tap isn't lost under the waiting
    // overlay.
    const auto tap = [this](const QString& path) {
        Tap(path);
        ASSERT_TRUE(AdvanceUntil([] { return !IsWaiting(); }));
        Advance(0.3);
    };
    const QString hello = "ActionsRecordVideoPanel/Hello";
    const auto played = [this] { return robot.Payloads(CommandType::FolderActionNameMovesOrActionProgress); };

    Tap("m_start_btn");
    // Neither a cancelled flight nor a failed upload stands in the way of the next action.
    tap("ActionsRecordVideoPanel/Terrain");
    tap("RobotStateTipPanel/cancelBtn");
    tap("ActionsRecordVideoPanel/Damaged");
    // The damaged program may have left a message, and the check below is about the taps on Hello
    // alone.
    toasts.clear();
    tap(hello);
    EXPECT_TRUE(IsShown(hello + "/progressImg"));
    // A second tap while the action plays is ignored: no message appears, and the robot has still
    // received one play command.
    tap(hello);
    EXPECT_THAT(toasts, IsEmpty());
    ASSERT_TRUE(AdvanceUntil([&] { return !IsShown(hello + "/progressImg"); }));
    EXPECT_THAT(played(), ElementsAre(EncodeRobotText("Action/land/Hello")));
    StopAndAwaitQuestion();
    SaveAndExpect("Video saved");

    // Nor does an action that was left playing.
    tap(hello);
    tap("NavBarPanel/BackBtn");
    EXPECT_EQ(TopPanel(), UIPanel::ActionsPanel);
    tap("CameraBtn");
    tap(hello);
    // One play while recording, one left running on the way out and one after coming back make
    // three.
    EXPECT_THAT(played(), SizeIs(3));

    EXPECT_TRUE(IsShown(hello + "/progressImg"));
    robot.DropLink();
    Advance(0.5);
    // With the link gone no more progress can arrive, so the mark must go without waiting for the
    // action to end.
    EXPECT_FALSE(IsShown(hello + "/progressImg"));
}

TEST_F(ScreenGallery, Recording)
{
    world.capture->pictureSize = {640, 360};
    Launch();
    ConnectRobot();
    InEveryLanguage([&] {
        for (const auto& [screen, name] : {std::pair{UIPanel::ControlPanel, "control"},
                                           {UIPanel::BlockPanel, "blocks"},
                                           {UIPanel::ManualPanel, "poses"},
                                           {UIPanel::ActionsPanel, "actions"}}) {
            OpenRecorderOver(*this, screen);
            Inspect(QString("record-%1").arg(name));
            Tap("m_start_btn");
            Advance(1.5);
            Inspect(QString("record-%1-running").arg(name));
            GoHome();
        }
        world.capture->isCameraWorking = false;
        OpenRecorderOver(*this, UIPanel::ControlPanel);
        Inspect("record-failed");
        // Restored for the next language, whose first pictures need a working camera.
        world.capture->isCameraWorking = true;
    });
}

} // namespace
} // namespace vorn
