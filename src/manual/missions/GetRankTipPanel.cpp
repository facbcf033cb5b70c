/*
 * Fills the leaderboard popup from two independent requests. Open starts the top list at once and,
 * if the user has a time, shows it and asks for its rank. Each reply is written into the popup if
 * that still exists.
 */
#include "manual/missions/GetRankTipPanel.h"

#include "engine/Log.h"
#include "engine/RoutineHost.h"
#include "manual/missions/Leaderboard.h"
#include "manual/missions/MissionProgress.h"

namespace vorn {

void GetRankTipPanel::Open(const QString& gameKeyName, int index, ProgramKind kind)
{
    SetGameKeyName(gameKeyName);
    RoutineHost::Run(RequestTopList(this));
    const OneGradeModel* grade = MissionProgress::FindGrade(kind, index);
    // Without a finished time the user's row keeps its dashes and no rank is requested.
    if (!grade || grade->DoneUseTime == 0)
        return;
    const QString userName = grade->Username.value_or(QString());
    Log::Info("当前用户名：" + userName);
    // The empty rank shows as a dash until RequestOwnRank fills it in.
    m_ownRow->SetVal({}, userName, RevertToTime(grade->DoneUseTime));
    RoutineHost::Run(RequestOwnRank(this, grade->DoneUseTime));
}

QString GetRankTipPanel::RevertToTime(qint64 milliseconds)
{
    constexpr qint64 MostMinutesWithoutHours = 60;
    if (milliseconds <= 0)
        return "-";
    const qint64 minutes = milliseconds / 60000;
    const QString seconds = QString::number(milliseconds / 1000 % 60).rightJustified(2, '0');
    // 75000 gives "1:15". Exactly 60 minutes still gives "60:00", while 4500000, which is 75
    // minutes, gives "1:15:00".
    if (minutes <= MostMinutesWithoutHours)
        return QString("%1:%2").arg(minutes).arg(seconds);
    return QString("%1:%2:%3").arg(minutes / 60).arg(minutes % 60).arg(seconds);
}

Routine GetRankTipPanel::RequestTopList(QPointer<GetRankTipPanel> self)
{
    const Leaderboard::Reply reply = co_await Leaderboard::QueryTopList(self->GameKeyName());
    // The popup may have been destroyed during the wait, which leaves the pointer null.
    if (!self)
        co_return;
    self->SetFailed(!Leaderboard::Accept(reply));
    self->SetHasTopList(!self->Failed());
    if (self->Failed() || !reply->Content().is_array())
        co_return;
    for (const Json& entry : reply->Content()) {
        auto* row = new GetRankItem;
        // The rank is the row's place in the reply: the count is read before the row is appended,
        // so the first gets 1.
        row->SetVal(QString::number(self->m_rows->Count() + 1), AsText(Member(entry, "creator")),
                    RevertToTime(AsText(Member(entry, "complete_time")).toLongLong()));
        self->m_rows->Append(row);
    }
}

Routine GetRankTipPanel::RequestOwnRank(QPointer<GetRankTipPanel> self, qint64 milliseconds)
{
    const Leaderboard::Reply reply = co_await Leaderboard::QueryOwnRank(self->GameKeyName(), milliseconds);
    if (!self || !Leaderboard::Accept(reply))
        co_return;
    GetRankItem& row = *self->m_ownRow;
    // Only the rank is new; the name and time that Open set are passed back in unchanged.
    row.SetVal(AsText(Member(reply->data, "ranking")), row.UserName(), row.Time());
}

} // namespace vorn
