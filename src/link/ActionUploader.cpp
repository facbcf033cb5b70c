/*
 * Sends a file to the robot as one create command followed by data pieces, and can then have it
 * played. Create and data commands go through SendUntilAcknowledged, which sends again after each
 * timeout until the matching event fires, the link drops or the send limit is reached. The first
 * outcome other than Done ends the whole run. m_isUploading is shared by all callers and turns a
 * second upload away with Busy.
 */
#include "link/ActionUploader.h"

#include "engine/Log.h"
#include "link/BLEController.h"

#include <QScopedValueRollback>

namespace vorn {

UploadPlan UploadPlan::ForBlockProgram()
{
    return {.robotPath = RunningActionTempPath, .settleTime = 0.2, .createdLogLine = "创建文件完成"};
}

UploadPlan UploadPlan::ForManualProgram(const QString& robotPath)
{
    return {.robotPath = robotPath, .settleTime = 0.1, .logsContent = true};
}

Task<Outcome> ActionUploader::Upload(UploadPlan plan, Bytes data)
{
    if (m_isUploading)
        co_return Outcome::Busy;
    const QScopedValueRollback uploading(m_isUploading, true);

    Log::Info("机器动作文件开始写入到机器:" + plan.nameInLog);
    Log::Info("开始创建文件:");
    Outcome outcome = co_await SendUntilAcknowledged(
        CommandType::CreatNewRobotActionFileAndDone, BLEController::GetDataBytes(plan.robotPath),
        &m_link.CreateNewActionFileDone, plan.createTimeout, plan.maxSends);
    if (outcome != Outcome::Done)
        co_return outcome;
    Log::Info(plan.createdLogLine);

    Log::Info("开始写入文件数据,总字节数:" + QString::number(data.size()));
    if (plan.logsContent)
        Log::Warning("发送的数据内容：" + JoinDecimal(data));
    for (std::size_t Point = 0; Point < data.size();) {
        // The last piece is whatever is left: 150 bytes go out as 65, 65 and 20. With empty data
        // the loop is skipped and the file is only created.
        const ByteSpan OnePicesData = ByteSpan(data).subspan(Point, std::min(OnePiceLength, data.size() - Point));
        Point += OnePicesData.size();
        outcome = co_await SendUntilAcknowledged(CommandType::WriteDataToNewFileAndWriteSuccess,
                                                 Bytes(OnePicesData.begin(), OnePicesData.end()),
                                                 &m_link.WriteDataToFileSuccess, plan.pieceTimeout, plan.maxSends);
        if (outcome != Outcome::Done)
            co_return outcome;
        Log::Info("文件写入到机器:" + QString::number(Point));
    }
    Log::Info("机器动作文件写入到机器完成:" + plan.nameInLog +
              (plan.logsTotal ? ',' + QString::number(data.size()) : QString()));
    co_return Outcome::Done;
}

Task<Outcome> ActionUploader::UploadAndPlay(UploadPlan plan, Bytes data)
{
    const BLEController::PlayPreparation preparing;
    const Outcome outcome = co_await Upload(plan, std::move(data));
    if (outcome != Outcome::Done)
        co_return outcome;
    {
        // Another upload to the same path would empty the file just before it is played.
        const QScopedValueRollback uploading(m_isUploading, true);
        co_await Seconds(plan.settleTime);
    }
    if (!m_link.IsConnected())
        co_return Outcome::LinkLost;

    // The play command takes the path up to its first dot, so "CacheAction/ManualEditorTemp.sh" is
    // played as "CacheAction/ManualEditorTemp".
    const QString playName = plan.robotPath.section('.', 0, 0);
    Log::Info("播放动作" + playName);
    m_link.Send(CommandType::FolderActionNameMovesOrActionProgress, BLEController::GetDataBytes(playName));
    co_return Outcome::Done;
}

Task<Outcome> ActionUploader::SendUntilAcknowledged(CommandType type, Bytes payload, Event<>* acknowledgement,
                                                    double timeout, std::optional<int> maxSends)
{
    bool CanToNext = false;
    // Subscribed before the first send so that a quick answer is not missed. The flag is not
    // cleared between sends, so a late answer to an earlier send counts as well.
    const Subscription subscription = acknowledgement->Subscribe([&] { CanToNext = true; });
    // An empty maxSends never equals a number, so the loop then has no end of its own; with 3 the
    // command goes out at most three times.
    for (int sends = 0; sends != maxSends; ++sends) {
        m_link.Send(type, payload);
        co_await Until([&] { return CanToNext || !m_link.IsConnected(); }, timeout);
        if (!m_link.IsConnected()) {
            Log::Warning("The upload ended: the link is down");
            co_return Outcome::LinkLost;
        }
        if (CanToNext)
            co_return Outcome::Done;
    }
    Log::Warning("The upload ended: the robot does not answer");
    co_return Outcome::NoAnswer;
}

} // namespace vorn
