/*
 * Shows a long list through a small set of rows that are moved and refilled as it scrolls. The
 * shown rows stay in data order, from m_headIndex to m_tailIndex, and OnValueChanged relies on
 * that when it takes a row from one end to the other.
 */
#include "devtests/lists/InfinityScrollList.h"

namespace vorn {

void InfinityScrollList::Init(qreal itemHeight, int maxItemCount, int dataCount, SetInfo setInfo)
{
    m_itemHeight = itemHeight;
    m_maxItemCount = maxItemCount;
    DataCount = dataCount;
    m_setInfo = std::move(setInfo);
    DoForceUpdate(true);
}

void InfinityScrollList::UpdateContent()
{
    const int count = std::clamp(DataCount, 0, m_maxItemCount);
    // Pulls the window back when the data has shrunk: with head 40, 45 entries and 10 rows, the
    // head becomes 35.
    m_headIndex = std::max(0, std::min(m_headIndex, DataCount - count));
    m_tailIndex = m_headIndex + count - 1;
    while (std::ssize(m_rows) < count)
        m_content.Append(m_rows.emplace_back(new TestRow));
    for (int i = 0; i < std::ssize(m_rows); ++i) {
        m_rows[i]->Show(i < count);
        if (i < count)
            Fill(*m_rows[i], m_headIndex + i);
    }
}

void InfinityScrollList::DoForceUpdate(bool toTop)
{
    if (toTop)
        m_headIndex = 0;
    UpdateContent();
}

void InfinityScrollList::OnValueChanged(qreal offset)
{
    if (m_rows.empty())
        return;
    // Loops because one jump may pass several rows: at height 50, an offset of 120 takes the head
    // from 0 to 2.
    while (offset > m_itemHeight * (m_headIndex + 1) && m_tailIndex + 1 < DataCount) {
        std::ranges::rotate(m_rows, m_rows.begin() + 1);
        ++m_headIndex;
        Fill(*m_rows.back(), ++m_tailIndex);
    }
    while (m_headIndex != 0 && offset < m_itemHeight * m_headIndex) {
        std::ranges::rotate(m_rows, m_rows.end() - 1);
        --m_tailIndex;
        Fill(*m_rows.front(), --m_headIndex);
    }
}

void InfinityScrollList::Fill(TestRow& row, int dataIndex) const
{
    row.setObjectName(QString::number(dataIndex));
    row.PlaceAt(m_itemHeight * dataIndex);
    m_setInfo(row, dataIndex);
}

} // namespace vorn
