/*
 * Routes a request to play a list row by how the row is stored. Rack actions first need the user's
 * consent; after that, or at once for other types, Play either sends the robot the path of a
 * stored action or hands a local program to BagPlayLocalActionFile. Each branch passes the
 * callback on or calls it with an outcome.
 */
#include "link/ActonsController.h"

#include "engine/Log.h"
#include "link/BLEController.h"
#include "link/LinkUi.h"

namespace vorn {

void ActonsController::PlayRobotAction(const QString& actionName, ActionType type, const RobotActionModel& row,
                                       Callback callback)
{
    if (type != ActionType::Rack) {
        Play(actionName, type, row, callback);
        return;
    }
    LinkUi::Instance().ConfirmFlightAction([=, this](bool confirmed) {
        if (confirmed)
            Play(actionName, type, row, callback);
        else
            callback(Outcome::Declined);
    });
}

void ActonsController::Play(const QString& actionName, ActionType type, const RobotActionModel& row,
                            const Callback& callback)
{
    if (row.type == RobotActionModel::StoredOnRobot) {
        BLEController& link = BLEController::Instance();
        const QString path = BLEController::ActionDirectory(type) + actionName;
        Log::Info(path);
        link.Send(CommandType::FolderActionNameMovesOrActionProgress, BLEController::GetDataBytes(path));
        // Send drops the command without a report when no robot is connected, so the outcome is
        // read from the link state.
        callback(link.IsConnected() ? Outcome::Done : Outcome::LinkLost);
    } else if (row.type == RobotActionModel::LocalProgram) {
        const ProgramKind kind = row.isBlock ? ProgramKind::Block : ProgramKind::Manual;
        const QString path = m_programPath(kind, actionName);
        Log::Info((row.isBlock ? "播放本地文件，图形化变成文件，" : "播放本地文件，手掰编程文件，") + actionName +
                  ", key: " + path);
        BagPlayLocalActionFile::Instance().Run(path, kind, callback);
    } else {
        callback(Outcome::Declined);
    }
}

} // namespace vorn
