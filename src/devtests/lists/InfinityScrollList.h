#pragma once

#include "app/ui/ObjectList.h"
#include "devtests/lists/TestRow.h"

#include <deque>

namespace vorn {

/// Shows many entries in a vertical scroll view by reusing a few rows.
class InfinityScrollList {
public:
    using SetInfo = std::function<void(TestRow& row, int dataIndex)>;

    /// The rows are made in `content`.
    explicit InfinityScrollList(ObjectList& content) : m_content(content) {}

    void Init(qreal itemHeight, int maxItemCount, int dataCount, SetInfo setInfo);
    void UpdateContent();
    void DoForceUpdate(bool toTop);
    /// `offset` is how far the content is scrolled down.
    void OnValueChanged(qreal offset);
    qreal ContentHeight() const { return m_itemHeight * std::max(0, DataCount); }

    int DataCount = 0;

private:
    void Fill(TestRow& row, int dataIndex) const;

    ObjectList& m_content;
    qreal m_itemHeight = 0;
    int m_maxItemCount = 0;
    int m_headIndex = 0;
    int m_tailIndex = 0;
    SetInfo m_setInfo;
    std::deque<TestRow*> m_rows;
};

} // namespace vorn
