/*
 * Builds ten numbered rows for a snapping carousel and handles their two buttons. Both handlers
 * log the row's number, and the video button also opens the video panel.
 */
#include "devtests/lists/TestPanel4.h"

#include "app/ui/UIManager.h"
#include "engine/Log.h"

namespace vorn {

void DownActionItem::SetItemInfo(int number, const QString& name)
{
    SetNumber(number);
    // The number counts from 0 but its text from 1, padded to four digits: 0 shows as 0001 and 9
    // as 0010.
    SetNumberText(QString::number(number + 1).rightJustified(4, '0'));
    SetName(name);
}

void DownActionItem::DownActionBtnEvent() const
{
    Log::Info("下载视频按钮事件" + QString::number(Number()));
}

void DownActionItem::VideoPlayBtnEvent() const
{
    Log::Info("视频播放按钮事件" + QString::number(Number()));
    UIManager::Instance().ShowPanel(UIPanel::PlayVideoPanel);
}

TestPanel4::TestPanel4(TestSettings settings, QObject* parent) : TestScene(std::move(settings), parent)
{
    for (int number = 0; number < 10; ++number) {
        auto* row = new DownActionItem;
        row->SetItemInfo(number, QString::number(number));
        m_rows->Append(row);
    }
    // Taken from the filled list, so this has to follow the loop.
    m_scroll->SetCardCount(m_rows->Count());
}

} // namespace vorn
