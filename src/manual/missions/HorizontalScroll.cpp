/*
 * Builds the cards of one game's missions and keeps their state in step with the saved grades.
 * InstantiateItems has to come before CheckMissionInfo, which works on the cards that exist.
 */
#include "manual/missions/HorizontalScroll.h"

#include "app/PersistentManager.h"
#include "engine/Log.h"
#include "manual/missions/MissionItem.h"
#include "manual/missions/MissionProgress.h"

namespace vorn {

HorizontalScroll::HorizontalScroll(QObject* parent) : SnapScroll(parent)
{
    // The counter shows both the current card and the total, so a change of either has to announce
    // it.
    connect(this, &SnapScroll::currentIndexChanged, this, &HorizontalScroll::counterChanged);
    connect(m_itemList, &ObjectList::countChanged, this, &HorizontalScroll::counterChanged);
}

QString HorizontalScroll::Counter() const
{
    return QString("%1<size=20>/0%2</size>").arg(MissionItem::NumberText(CurrentIndex())).arg(m_itemList->Count());
}

void HorizontalScroll::InstantiateItems(const Missions& missions, ProgramKind kind)
{
    // Cards that exist are kept, and the missions passed in are ignored. New results reach them
    // through CheckMissionInfo.
    if (m_itemList->Count() > 0) {
        for (MissionItem* item : m_itemList->Rows<MissionItem>())
            item->SetNormalTextView();
        return;
    }
    SetCardCount(static_cast<int>(missions.size()));
    for (const MissionModel& mission : missions) {
        auto* item = new MissionItem;
        item->SetItemInfo(mission);
        const OneGradeModel* grade = MissionProgress::FindGrade(kind, mission.Index);
        if (!grade)
            item->SetNoneRecord();
        else if (grade->IsDone)
            item->SetHaveRecord();
        else
            item->UnLock();
        m_itemList->Append(item);
    }
}

void HorizontalScroll::CheckMissionInfo(ProgramKind kind)
{
    const QList<MissionItem*> items = m_itemList->Rows<MissionItem>();
    int passed = 0;
    for (const OneGradeModel& grade : MissionProgress::Grades(kind)) {
        Log::Info(QString("index%1,是否完成%2,成绩%3")
                      .arg(grade.Index)
                      .arg(grade.IsDone ? "True" : "False")
                      .arg(grade.DoneUseTime));
        // Finished grades are counted, not matched by index: three of them mark cards 0 to 2, and
        // card 3 is opened below.
        if (grade.IsDone && passed < items.size())
            items[passed++]->SetHaveRecord();
    }
    // With nothing passed, the cards stay as they were built; with everything passed, there is no
    // next card to open.
    if (passed == 0 || passed == items.size())
        return;
    items[passed]->UnLock();
    // The opened mission gets a saved grade, so that it's found as unlocked when the cards are
    // next built.
    if (!MissionProgress::FindGrade(kind, passed)) {
        MissionProgress::Grades(kind).push_back({.Index = passed});
        PersistentManager::Instance().SaveGameSaveData();
    }
}

} // namespace vorn
