/*
 * Turns a saved program into action data and, on a run, uploads and plays it. Run starts
 * RunAndReport, which waits for BuildAndPlay, shows a failure if there is one and then calls back.
 * BuildAndPlay gets its bytes from GetSHBytes, which opens the file and leaves the parsing to one
 * builder per kind of program. Build failures travel as BuildError values, and m_isRunning lets
 * one run through at a time.
 */
#include "link/BagPlayLocalActionFile.h"

#include "engine/Log.h"
#include "link/ActionData.h"
#include "link/BLEController.h"
#include "link/LinkUi.h"
#include "records/JsonHelper.h"
#include "records/ManualProgram.h"

#include <QFile>
#include <QScopedValueRollback>

namespace vorn {
namespace {

using Build = BagPlayLocalActionFile::Build;

constexpr int MaxSends = 5;

Build Damaged(const QString& reason)
{
    return BuildError{Outcome::Damaged, reason};
}

Build BuildBlockProgram(QByteArrayView text)
{
    const auto program = JsonHelper::FormJosn<SaveVisualEditorDatas>(text);
    if (!program)
        return Damaged("this is no block program");
    const auto sound = SoundBytes::SetBgmVal(program->BgAudioKey);
    if (!sound)
        return Damaged("the sound key has no folder");
    Log::Info(program->BgAudioKey);
    // The walk can fail as damaged or as too long, and its error goes out unchanged. Append makes
    // the robot end at rest; the manual builder adds no such pose.
    const auto poses = WalkBlockProgram(*program, ClosingPose::Append);
    if (!poses)
        return poses.Error();
    Bytes data = ActionData::FromPoses(*poses, *sound);
    Log::Info(JoinHex(data));
    return data;
}

/// From text or from an open file.
Build BuildManualProgram(auto& source)
{
    const auto program = ManulDataInfo::FromJson(source, ManulDataInfo::Pictures::Skip);
    if (!program)
        return Damaged("this is no manual program");
    const auto sound = SoundBytes::SetBgmVal(program->BgAudioKey);
    if (!sound)
        return Damaged("the sound key has no folder");
    // Checked before any record is made: 65535 poses pass, 65536 give TooLong.
    if (program->ManualSaveInfo.size() > MaxPoseCount)
        return BuildError{Outcome::TooLong, "the program has too many poses"};
    ActionData records(*sound);
    for (const ManualACData& pose : program->ManualSaveInfo)
        records.Append(pose.JointData);
    return records.Data();
}

} // namespace

Build BagPlayLocalActionFile::BuildFromText(QByteArrayView text, ProgramKind kind)
{
    return kind == ProgramKind::Block ? BuildBlockProgram(text) : BuildManualProgram(text);
}

Build BagPlayLocalActionFile::GetSHBytes(const QString& path, ProgramKind kind)
{
    // The conditions below run in order, so a builder is reached only once open has succeeded.
    QFile file(path);
    // A manual program is not read whole: nearly all of it is pictures, which are only skipped.
    Build build = !file.exists()                    ? Damaged("the file is gone")
                  : !file.open(QIODevice::ReadOnly) ? Damaged(file.errorString())
                  : kind == ProgramKind::Block      ? BuildBlockProgram(file.readAll())
                                                    : BuildManualProgram(file);
    if (!build)
        Log::Warning(path + ": " + build.Error().reason);
    return build;
}

void BagPlayLocalActionFile::Run(const QString& path, ProgramKind kind, Callback callback)
{
    m_routines.Start(RunAndReport(path, kind, std::move(callback)));
}

// Path and callback are taken by value because they must live on in the coroutine after Run has
// returned. A refused run comes through here too, so Busy is shown and reported like other
// failures.
Routine BagPlayLocalActionFile::RunAndReport(QString path, ProgramKind kind, Callback callback)
{
    const Outcome outcome = co_await BuildAndPlay(path, kind);
    if (outcome != Outcome::Done)
        LinkUi::Instance().ShowFailure(outcome);
    if (callback)
        callback(outcome);
}

Task<Outcome> BagPlayLocalActionFile::BuildAndPlay(QString path, ProgramKind kind)
{
    // Refused before the overlay is touched, which belongs to the run under way.
    if (m_isRunning)
        co_return Outcome::Busy;
    // Goes back to false on every way out, a failed build included, so that the next run isn't
    // refused. It is set before the first co_await, so a second call during the pause below
    // already gets Busy.
    const QScopedValueRollback running(m_isRunning, true);
    const BLEController::PlayPreparation preparing;
    const WaitingScope waiting;

    const bool isBlock = kind == ProgramKind::Block;
    if (!isBlock)
        co_await Seconds(1);
    Build data = GetSHBytes(path, kind);
    if (!data)
        co_return data.Error().outcome;
    if (isBlock)
        Log::Info(QString::number(data->size()));

    UploadPlan plan = isBlock ? UploadPlan::ForBlockProgram() : UploadPlan::ForManualProgram();
    plan.maxSends = MaxSends;
    co_return co_await ActionUploader::Instance().UploadAndPlay(plan, std::move(*data));
}

} // namespace vorn
