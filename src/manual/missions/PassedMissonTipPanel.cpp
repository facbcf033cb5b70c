/*
 * Runs the popup after a pass. Open stores the result and asks the leaderboard for the player's
 * standing, while Confirm checks the name, uploads the time and then closes the popup. Both
 * requests are coroutines that can resume after the popup is gone, so they hold it by QPointer and
 * test that after each wait.
 */
#include "manual/missions/PassedMissonTipPanel.h"

#include "app/PersistentManager.h"
#include "app/ui/TipManager.h"
#include "engine/Log.h"
#include "engine/RoutineHost.h"
#include "i18n/LanguageDataManager.h"
#include "manual/missions/Leaderboard.h"
#include "manual/missions/MissionCatalogue.h"
#include "manual/missions/MissionProgress.h"

namespace vorn {
namespace {

constexpr int ShownSoundCount = 3;
constexpr int NameInvalid = 4001;
constexpr int NameTaken = 4015;

/// Tells the user what stands in the way, if anything does.
bool AcceptName(const Leaderboard::Reply& reply)
{
    if (!reply)
        Toast("TEXT_PAP_UploadFailed");
    else if (reply->code == NameInvalid || reply->code == NameTaken)
        Toast("HttpCode4001");
    else
        return Leaderboard::Accept(reply);
    return false;
}

} // namespace

void PassedMissonTipPanel::Open(const MissionModel& mission, qint64 milliseconds, ProgramKind kind)
{
    m_mission = mission;
    m_useTime = milliseconds;
    m_kind = kind;
    QStringList names;
    for (const QString& key : mission.AudioKeyNames)
        names << LanguageDataManager::GetUIValue(key);
    // A mission with fewer sounds shows them all, since mid stops at the end of the list.
    SetSoundNames(names.mid(0, ShownSoundCount));
    RoutineHost::Run(RequestPercent(this));
}

void PassedMissonTipPanel::Confirm(const QString& userName)
{
    if (userName.isEmpty())
        Toast("TEXT_PMTP_UsernameNotNull");
    else
        RoutineHost::Run(UploadGrade(this, userName));
}

void PassedMissonTipPanel::Close()
{
    // Indices start at 0, so with 10 missions the last is 9. A popup that is already destroyed
    // doesn't bring up the farewell again.
    if (m_mission.Index == MissionCatalogue::MissionCount - 1 && !IsDestroyed())
        TipManager::Instance().ShowPassedAllMissionTipPanel();
    Overlay::Close();
}

Routine PassedMissonTipPanel::RequestPercent(QPointer<PassedMissonTipPanel> self)
{
    const Leaderboard::Reply reply = co_await Leaderboard::QueryOwnRank(self->m_mission.GameKeyName, self->m_useTime);
    // A missing reply passes without a toast: the percentage is an extra, and its text just stays
    // empty.
    if (!self || !reply)
        co_return;
    Log::Info("查询排名回调！！！" + reply->text);
    if (!Leaderboard::Accept(reply))
        co_return;
    if (const QString percent = AsText(Member(reply->data, "percent")); !percent.isEmpty())
        self->SetPercentText(LanguageDataManager::GetUIValue("TEXT_PMTP_Content2").replace("{0}", percent));
}

// The name is taken by value, because the coroutine outlives the reference that Confirm was given.
Routine PassedMissonTipPanel::UploadGrade(QPointer<PassedMissonTipPanel> self, QString userName)
{
    const Leaderboard::Reply check = co_await Leaderboard::CheckName(userName);
    if (!self || !AcceptName(check))
        co_return;
    const Leaderboard::Reply upload =
        co_await Leaderboard::Upload(self->m_mission.GameKeyName, userName, self->m_useTime);
    // The upload's reply is tested for the name codes too, as the name can be taken between the
    // two requests.
    if (!self || !AcceptName(upload))
        co_return;
    // Looked up only now, not held across the waits, and the name is saved only once the upload is
    // accepted.
    if (OneGradeModel* grade = MissionProgress::FindGrade(self->m_kind, self->m_mission.Index)) {
        grade->Username = userName;
        PersistentManager::Instance().SaveGameSaveData();
    }
    Toast("TEXT_PMTP_UploadSuccess");
    self->Close();
}

} // namespace vorn
