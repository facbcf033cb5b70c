/*
 * Previews a mission: its texts, and its poses on the shared robot model, one at a time or as a
 * repeating animation. SetManualMissionData or SetBlockMissionData turns the mission's data into
 * poses and must have succeeded before the panel is used, since stepping and looping take a
 * remainder by the number of poses. From then on _currentIndex ties the counter to the pose on the
 * model, and the stored mission is what OpenGame hands to the game.
 */
#include "manual/missions/MissionDetialPanel.h"

#include "app/GameManager.h"
#include "app/ui/TipManager.h"
#include "app/ui/UIManager.h"
#include "engine/Log.h"
#include "i18n/LanguageDataManager.h"
#include "manual/missions/MissionGame.h"
#include "manual/missions/MissionItem.h"

namespace vorn {
namespace {

constexpr int MoveSpeed = 40;
constexpr int HoldDelay = 10;

} // namespace

bool MissionDetialPanel::SetManualMissionData(const MissionModel& mission)
{
    if (!Load(mission, MissionPoses::OfManualMission(mission)))
        return false;
    for (const std::vector<int>& pose : _showModelDatas)
        Log::Info(QString::number(pose.size()));
    return true;
}

bool MissionDetialPanel::SetBlockMissionData(const MissionModel& mission)
{
    return Load(mission, MissionPoses::BlockMissionDataToList(mission));
}

// Members change only once there is a pose, so a mission that can't be read leaves the earlier one
// in place.
bool MissionDetialPanel::Load(const MissionModel& mission, MissionPoses::Poses poses)
{
    Log::Info(mission.MissionData);
    if (poses.empty())
        return false;
    _missionModel = mission;
    _showModelDatas = std::move(poses);
    SetCanStep(PoseCount() > 1);
    ShowModle(0);
    SetTitle(LanguageDataManager::GetUIValue(mission.GameKeyName));
    SetDesc(LanguageDataManager::GetUIValue(mission.GameKeyName + "_Desc2"));
    SetNumber(MissionItem::NumberText(mission.Index));
    return true;
}

void MissionDetialPanel::OnEnter()
{
    BasePanel::OnEnter();
    TipManager::Instance().NavBar().InitNavBarEvent({.title = "TEXT_MDP_Title"});
    Model()->OpenModel();
    Model()->ResetRobotNormalState();
    // Load has set a pose already, but the reset above comes later, so the current one is set
    // again.
    ShowModle(_currentIndex);
    SetLooping(false);
}

void MissionDetialPanel::OnExit()
{
    Model()->CloseModel();
    BasePanel::OnExit();
}

void MissionDetialPanel::BtnClick(const QString& name)
{
    if (name == "LeftBtn") {
        Log::Info("Left");
        // Adding PoseCount() keeps the left operand from going negative: from pose 0 of 5, (0 + 5
        // - 1) % 5 gives 4, the last pose.
        ShowModle((_currentIndex + PoseCount() - 1) % PoseCount());
    } else if (name == "RightBtn") {
        Log::Info("Right");
        ShowModle((_currentIndex + 1) % PoseCount());
    } else if (name == "LoopPlayBtn") {
        StartLoop();
    } else if (name == "OncePlayBtn") {
        // Only the loop is stopped. A move held in m_move goes on to the pose that the counter
        // already names.
        RobotAnimRoutine.Stop();
        SetLooping(false);
    } else if (name == "StartBtn") {
        OpenGame();
    }
    GameManager::PlayClickAudio();
}

void MissionDetialPanel::SetCurrentIndex(int index)
{
    _currentIndex = index;
    SetProgressTag(QString("%1<size=20>/%2</size>").arg(index + 1).arg(PoseCount()));
}

void MissionDetialPanel::ShowModle(int index)
{
    // A move that is still running would end on another pose than the counter names.
    m_move.Stop();
    SetCurrentIndex(index);
    Model()->SetShowModel(_showModelDatas[index]);
}

void MissionDetialPanel::StartLoop()
{
    Log::Info("重复播放视频");
    StopAllRoutines();
    Model()->ResetRobotNormalState();
    RobotAnimRoutine = StartRoutine(RobotAnimLoopPlay());
    SetLooping(true);
}

Routine MissionDetialPanel::RobotAnimLoopPlay()
{
    const std::vector<int> rest(PosableJointCount);
    const auto hasArrived = [this] { return !m_move.IsRunning(); };
    for (int index = 0;; index = (index + 1) % PoseCount()) {
        SetCurrentIndex(index);
        // Each round sets out from rest, not from the last pose: three poses give rest to 0, 0 to
        // 1, 1 to 2, then rest to 0 again.
        const std::vector<int>& start = index == 0 ? rest : _showModelDatas[index - 1];
        m_move = StartRoutine(Model()->RobotOnceAnim(start, _showModelDatas[index], MoveSpeed, HoldDelay));
        co_await Until(hasArrived);
        co_await NextFrame();
    }
}

void MissionDetialPanel::OpenGame()
{
    UIManager& panels = UIManager::Instance();
    // Read before ClosePanel, so that closing can't affect which game opens.
    const UIPanel id = panels.GetToPanel();
    panels.ClosePanel();
    if (auto* game = dynamic_cast<MissionGame*>(panels.GetPanel(id))) {
        game->Open(_missionModel);
        panels.ShowPanel(id);
    }
}

} // namespace vorn
