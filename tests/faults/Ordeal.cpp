/*
 * Prepares an app with two saved programs and supplies the faults and checks that a test wraps
 * around its own taps. The constructor launches the app, stores the programs and connects the
 * robot. A test then sets faults on the simulated robot or service, drives the screens, and uses
 * the two Expect methods to judge what is left. The stored texts are kept in m_programs by file
 * path, which is what the later comparison rests on.
 */
#include "faults/Ordeal.h"

#include "app/FileDicConfig.h"
#include "app/PersistentManager.h"
#include "app/ui/TipManager.h"
#include "link/BLEController.h"
#include "manual/missions/MissionCatalogue.h"
#include "records/FileHelper.h"
#include "support/IdlePlayer.h"
#include "support/ProgramSamples.h"
#include "support/RealTime.h"

namespace vorn {
namespace {

// MisshapeReplies and EndFaults both walk this list, so what one sets the other clears. A path
// that is not listed keeps its normal answer during a fault.
constexpr std::array ServicePaths{
    "/server/appserver/Stunt",          "/server/appserver/TeacheVideos",      "/common/resource/video/url",
    "/common/resource/amazon/file/url", "/common/resource/amazon/upload/file", "/common/resource/app/upload/file/log",
    "/common/feedback/upload/feedback", "/common/banner/v2/bannerList",        "/server/gameserver/query/game/rank",
    "/server/gameserver/query/my/rank", "/server/gameserver/upload/rank",      "/common/check/text",
};

// Destroyed overlays can still be found as children for a while, so they are passed over. Toasts
// do not count as something left open.
bool HasOverlay()
{
    return std::ranges::any_of(TipManager::Instance().findChildren<Overlay*>(), [](const Overlay* overlay) {
        return !overlay->IsDestroyed() && overlay->GetLayer() != View::Layer::Toasts;
    });
}

} // namespace

Ordeal::Ordeal()
{
    // Has to come before Launch, which reads the platform. It replaces the counting player of
    // AppRig, so the counts of opening videos stay at zero and no step waits for one.
    platform.makeVideoPlayer = [] { return std::make_unique<IdlePlayer>(); };
    world.capture->pictureSize = {160, 90};
    Launch();
    AppSetting& setting = PersistentManager::Instance().AppSetting;
    setting.isCompleteControlTutorial = true;
    setting.isFirstManual = setting.isFirstManualGame = false;

    FileDicConfig& store = FileDicConfig::Instance();
    const QByteArray blocks = MissionCatalogue::Missions(ProgramKind::Block)[2].MissionData.toUtf8();
    for (const auto& [kind, name, text] : {std::tuple(ProgramKind::Block, "Blocks", blocks),
                                           std::tuple(ProgramKind::Manual, "Poses", ManualSample(2, 0).ToJson())}) {
        EXPECT_TRUE(store.AddFile(kind, text, name, ActionType::Land));
        // The store picks the key, so the path can be asked for only once the program has been
        // added.
        m_programs[store.GetFilePath(kind, *store.GetFileNameKey(kind, name))] = text;
    }
    EnsureRobot();
}

// A connection that is made here also clears the robot's received commands and the toasts, so read
// those before calling this.
void Ordeal::EnsureRobot()
{
    if (!BLEController::Instance().IsConnected())
        ConnectRobot();
}

void Ordeal::BabbleOnce()
{
    using enum CommandType;
    constexpr std::array Replies{HeartBeat,
                                 CheckDevicesMsg,
                                 HandShake,
                                 States,
                                 GetFolderActionNames,
                                 FolderActionNameMovesOrActionProgress,
                                 GetPackageState,
                                 GetRobotState,
                                 CreatNewRobotActionFileAndDone,
                                 WriteDataToNewFileAndWriteSuccess,
                                 InEditor,
                                 InGame,
                                 RobotUpJoint,
                                 GetFileNameDoneorRobotShutDown};
    // The parentheses make this a length; braces would make a list of one byte. Length 1 stands
    // twice among the six, so it comes up about twice as often as each of the others.
    Bytes nonsense(std::array{0, 1, 1, 3, 48, 200}[Random(6)]);
    std::ranges::generate(nonsense, [this] { return Random(256); });
    if (!robot.IsLinked())
        return;
    robot.Notify({Replies[Random(Replies.size())], nonsense});
    // The same payload goes out again as raw bytes behind these two, without being framed as a
    // command: a payload of 3 bytes becomes 5 bytes of noise.
    nonsense.insert(nonsense.begin(), {0x55, 0xAA});
    robot.NotifyRaw(nonsense);
}

void Ordeal::MisshapeReplies(const QByteArray& body)
{
    for (const char* path : ServicePaths)
        service.SetReply(path, 200, body);
}

// Resets each switch without asking which one was set, so a caller need not remember its fault.
void Ordeal::EndFaults()
{
    robot.EndSilence();
    robot.faults = {};
    service.SetDown(false);
    service.SetStalled(false);
    for (const char* path : ServicePaths)
        service.ClearReply(path);
}

void Ordeal::ExpectAWayHome()
{
    // An unfinished wait counts as not being home, even when the main panel is on top.
    const auto isHome = [] { return TopPanel() == UIPanel::MainPanel && !HasOverlay() && !IsWaiting(); };
    // The dialogs come first, since they lie over everything else.
    const QStringList waysOut{"dialogLayer/cancelBtn",
                              "dialogLayer/CloseBtn",
                              "overlayLayer/cancelBtn",
                              "overlayLayer/CancelButton",
                              "overlayLayer/CloseBtn",
                              "overlayLayer/confirmBtn",
                              "overlayLayer/m_btn",
                              "BlueConnectPanel/ConfirmBtn",
                              "BlueConnectPanel/CloseBtn",
                              "NavBarPanel/BackBtn",
                              "BackBtn",
                              "QuitBtn"};
    // Sixty rounds of two seconds give the app two minutes of its own time. Rounds 11 to 59 add 50
    // ms of real time each, about 2.5 seconds in all.
    for (int round = 0; round < 60 && !isHome(); ++round) {
        // The first path that is shown wins, so the order of the list is the order of preference.
        // When none is shown, the round just lets time pass.
        const auto way = std::ranges::find_if(waysOut, [this](const QString& path) { return IsShown(path); });
        if (way != waysOut.end())
            Tap(*way);
        Advance(2);
        // Encoding and copying a video take real time.
        if (round > 10)
            RunEventLoop(std::chrono::milliseconds(50));
    }
    if (!isHome()) {
        // The picture has to be taken first, because FAIL returns from the method.
        Screenshot("no-way-home");
        FAIL() << "stuck on panel " << static_cast<int>(TopPanel()) << (IsWaiting() ? ", waiting" : "");
    }
}

void Ordeal::ExpectProgramsIntact()
{
    const FileDicConfig& store = FileDicConfig::Instance();
    for (const ProgramKind kind : {ProgramKind::Block, ProgramKind::Manual}) {
        for (const auto& [key, name] : store.GetFileDic(kind)) {
            const QString path = store.GetFilePath(kind, key);
            const QByteArray text = FileHelper::GetFileBytes(path).value_or("");
            EXPECT_TRUE(BagPlayLocalActionFile::BuildFromText(text, kind)) << name;
            // Programs that a trip has added are not in the map and need only be playable. A
            // deleted program is not listed at all, so its loss goes unnoticed here and callers
            // must check for it by name.
            if (m_programs.contains(path)) {
                EXPECT_EQ(text, m_programs.at(path));
            }
        }
    }
}

} // namespace vorn
