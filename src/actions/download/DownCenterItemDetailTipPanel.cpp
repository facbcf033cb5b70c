/*
 * Shows an offered action's preview and, on request, takes its file from the web service to the
 * robot. DownloadBtnCliked settles the robot path first, Download fetches the file, and
 * RobotActionToRobot uploads it and reports the result. These routines can outlast the tip, so
 * they check that it is still open after each wait before touching it.
 */
#include "actions/download/DownCenterItemDetailTipPanel.h"

#include "app/ui/TipManager.h"
#include "app/web/NetHelper.h"
#include "app/web/NetUrl.h"
#include "app/web/WebService.h"
#include "engine/Log.h"
#include "engine/RoutineHost.h"
#include "link/BLEController.h"

namespace vorn {
namespace {

/// Nothing if the service's values would lead out of the robot's two action folders.
std::optional<UploadPlan> PlanFor(const ActionModel& action)
{
    const std::optional<ActionType> folder = action.Folder();
    if (!folder) {
        Log::Warning("后台参数有误！mode:" + QString::number(action.mode));
        return std::nullopt;
    }
    const QString& fileName = action.action_file_name;
    // Takes the part between the first and second dots: "wave.bin" gives "bin", while "a.b.c"
    // gives "b". A name without a dot gives nothing and is refused below.
    const QString extension = fileName.section('.', 1, 1);
    // A slash or backslash could turn the name into a path, which would then be joined to the
    // action folder.
    if (fileName.contains('/') || fileName.contains('\\') || action.NameOnRobot().isEmpty() || extension.isEmpty()) {
        Log::Warning("The action's file name is refused: " + fileName);
        return std::nullopt;
    }
    return UploadPlan{.robotPath = BLEController::ActionDirectory(*folder) + action.NameOnRobot() + '.' + extension,
                      .createTimeout = 1.5,
                      .pieceTimeout = 1,
                      .nameInLog = fileName,
                      .logsTotal = false};
}

} // namespace

void DownCenterItemDetailTipPanel::Open(const ActionModel& action, DownloadCallback callback)
{
    // The tip keeps its own copy, which the preview and the download read later.
    _actionModel = action;
    _downActionToRobotCallback = std::move(callback);
    SetName(action.name);
    TipManager::Instance().AddDisConnectDestory(this);
    RoutineHost::Run(PlayPreview(this));
}

void DownCenterItemDetailTipPanel::DownloadBtnCliked()
{
    if (!BLEController::Instance().IsConnected()) {
        Log::Info("未连接机器人");
        return;
    }
    // One download at a time: a second tap is ignored until Fail or a finished upload clears the
    // flag.
    if (Downloading())
        return;
    // Refused before anything is fetched, since trying again would never help.
    std::optional<UploadPlan> plan = PlanFor(_actionModel);
    if (!plan)
        return SetFailureKey("TEXT_ActionNotForRobot");
    // Clears the message of the previous attempt, so that a retry doesn't start under an old
    // failure.
    SetFailureKey({});
    SetDownloading(true);
    m_videoPlayController->Close();
    RoutineHost::Run(Download(this, std::move(*plan)));
}

Routine DownCenterItemDetailTipPanel::PlayPreview(Tip tip)
{
    const QString url = co_await WebService::RequestVideoUrl(NetUrl::ActionVideoUrl(), tip->_actionModel.video_oss_id);
    // The tip may have been closed or deleted while the address was on its way.
    if (!IsOpen(tip))
        co_return;
    // Once a download has begun the player is hidden, and must not be heard either.
    const bool plays = !url.isEmpty() && !tip->Downloading();
    tip->SetPreviewFailed(!plays);
    if (plays)
        tip->m_videoPlayController->InitVideo(url);
}

Routine DownCenterItemDetailTipPanel::Download(Tip tip, UploadPlan plan)
{
    const QString url = co_await WebService::RequestFileUrl(tip->_actionModel.action_oss_id, ActionFileStore);
    // A closed tip copies nothing, so its file isn't wanted any more.
    if (!IsOpen(tip))
        co_return;
    NetHelper::Reply file;
    if (!url.isEmpty())
        file = co_await NetHelper::SendWebRequest(url);
    if (!IsOpen(tip))
        co_return;
    // A missing address leaves `file` unset, so it ends in the same failure as a failed or empty
    // fetch. The log line is for the case where an address was there.
    if (!file || file->isEmpty()) {
        if (!url.isEmpty())
            Log::Info("下载动作访问失败！！！");
        tip->Fail("TEXT_LoadFailed");
        co_return;
    }
    const ActionModel& action = tip->_actionModel;
    RoutineHost::Run(RobotActionToRobot(tip, std::move(plan), Bytes(file->cbegin(), file->cend())));
    Log::Warning("filename" + action.action_file_name + "---mode" + QString::number(action.mode));
}

Routine DownCenterItemDetailTipPanel::RobotActionToRobot(Tip tip, UploadPlan plan, Bytes file)
{
    const Outcome outcome = co_await ActionUploader::Instance().Upload(std::move(plan), std::move(file));
    // From here the upload no longer needs the tip, as the plan and the bytes are handed over.
    // Closing the tip only drops the message and the callback that follow.
    if (!IsOpen(tip))
        co_return;
    if (outcome != Outcome::Done) {
        // A busy robot gets its own text, and other failures share one.
        tip->Fail(outcome == Outcome::Busy ? "TEXT_RobotBusy" : "TEXT_SendFailed");
        co_return;
    }
    tip->SetDownloading(false);
    Toast("TEXT_DownloadComplete");
    // Told before the tip closes, and only after the upload is done, so the receiver can count on
    // the action being on the robot.
    if (tip->_downActionToRobotCallback)
        tip->_downActionToRobotCallback(tip->_actionModel);
    tip->Close();
}

void DownCenterItemDetailTipPanel::Fail(const QString& textKey)
{
    // Clearing the flag is what lets the button start another attempt.
    SetDownloading(false);
    SetFailureKey(textKey);
}

} // namespace vorn
