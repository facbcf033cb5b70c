/*
 * Gives an InfinityScrollList its data and the callback that labels a row. Scroll offsets come in
 * through Scrolled and go straight to that list, which is handed SetItemInfo to put the text of a
 * data index on a row.
 */
#pragma once

#include "devtests/TestScene.h"
#include "devtests/lists/InfinityScrollList.h"

namespace vorn {

/// A hundred texts in six rows.
class TestPanel : public vorn::TestScene {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the test menu")
    Q_PROPERTY(vorn::ObjectList* rows MEMBER m_rows CONSTANT)
    Q_PROPERTY(qreal rowHeight READ RowHeight CONSTANT)
    Q_PROPERTY(qreal contentHeight READ ContentHeight CONSTANT)

public:
    TestPanel(TestSettings settings, QObject* parent) : TestScene(std::move(settings), parent)
    {
        // Init is passed the size of this list, so the texts must be added first.
        for (int i = 0; i < 100; ++i)
            m_dataList << "数据" + QString::number(i);
        m_scrollList.Init(RowHeight(), 6, static_cast<int>(m_dataList.size()),
                          std::bind_front(&TestPanel::SetItemInfo, this));
    }

    Q_INVOKABLE void Scrolled(qreal offset) { m_scrollList.OnValueChanged(offset); }

private:
    static qreal RowHeight() { return 96; }
    qreal ContentHeight() const { return m_scrollList.ContentHeight(); }
    void SetItemInfo(TestRow& row, int dataIndex) const { row.Label(m_dataList[dataIndex]); }

    QStringList m_dataList;
    ObjectList* m_rows = new ObjectList(this);
    // Binds to the object behind m_rows. Members are initialised in declaration order, so this one
    // must stay below m_rows.
    InfinityScrollList m_scrollList{*m_rows};
};

} // namespace vorn
