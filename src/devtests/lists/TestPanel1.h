#pragma once

#include "app/ui/ObjectList.h"
#include "devtests/TestScene.h"
#include "devtests/lists/TestRow.h"

namespace vorn {

/// A horizontal strip of sixteen places, filled by five items that are reused.
class TestPanel1 : public vorn::TestScene {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the test menu")
    Q_PROPERTY(vorn::ObjectList* items MEMBER m_model CONSTANT)
    Q_PROPERTY(qreal viewWidth READ ViewWidth CONSTANT)
    Q_PROPERTY(qreal contentWidth READ ContentWidth CONSTANT)

public:
    static constexpr qreal m_itemWidth = 240;

    TestPanel1(TestSettings settings, QObject* parent);

    /// From left to right.
    const std::array<TestRow*, 5>& Items() const { return m_items; }

    Q_INVOKABLE void Scrolled(qreal offset);
    /// Arranges the items around the middle of the view.
    void SetImageSize();
    /// Scales the items for a strip that has moved by the fraction `x`.
    void SetImageSize(qreal x);

private:
    static constexpr int m_maxItemCount = 16;

    static qreal ViewWidth() { return 1200; }
    static qreal ContentWidth() { return m_itemWidth * m_maxItemCount; }
    static void Fill(TestRow& item, int index);

    ObjectList* m_model = new ObjectList(this);
    std::array<TestRow*, 5> m_items{};
    int m_headIndex = 0;
    int m_tailIndex = 4;
    qreal m_widthPading = 0;
};

} // namespace vorn
