/*
 * Keeps a long horizontal strip filled with five row objects. Scrolling past a threshold takes the
 * item at one end of m_items and refills it for the next index at the other end, so the array
 * stays ordered from left to right and the head and tail indices stay four apart.
 */
#include "devtests/lists/TestPanel1.h"

#include <cmath>
#include <numbers>

namespace vorn {

TestPanel1::TestPanel1(TestSettings settings, QObject* parent) : TestScene(std::move(settings), parent)
{
    constexpr std::array Scales{1.0, 0.85, 0.7, 0.7, 0.7};
    for (int i = 0; i < std::ssize(m_items); ++i) {
        m_items[i] = new TestRow;
        m_items[i]->ScaleTo(Scales[i]);
        Fill(*m_items[i], i);
        // The model keeps this order for good: later rotations reorder m_items only and move a row
        // by changing its position.
        m_model->Append(m_items[i]);
    }
}

void TestPanel1::Scrolled(qreal offset)
{
    // Only the distance counts, so offsets of either sign work.
    const qreal x = std::abs(offset);
    if (x >= m_itemWidth * (m_headIndex + 0.3) && m_tailIndex < m_maxItemCount) {
        std::ranges::rotate(m_items, m_items.begin() + 1);
        m_widthPading = m_itemWidth * ++m_headIndex;
        Fill(*m_items.back(), ++m_tailIndex);
    }
    if (m_headIndex > 0 && x <= m_itemWidth * (m_headIndex - 0.3)) {
        std::ranges::rotate(m_items, m_items.end() - 1);
        --m_tailIndex;
        Fill(*m_items.front(), --m_headIndex);
    }
}

void TestPanel1::SetImageSize()
{
    constexpr std::array Places{0.0, 0.23, 0.5, 0.77, 1.0};
    constexpr std::array Scales{0.7, 0.85, 1.0, 0.85, 0.7};
    for (std::size_t k = 0; k < m_items.size(); ++k) {
        m_items[k]->PlaceAt(m_widthPading + Places[k] * ViewWidth());
        m_items[k]->ScaleTo(Scales[k]);
    }
}

void TestPanel1::SetImageSize(qreal x)
{
    // With x = 0 the distances are 0, 0.23, 0.5, 0.77 and 0, which gives scales of about 0.7, 0.9,
    // 1.0, 0.9 and 0.7.
    const std::array distances{0.0, std::abs(0.23 - x), std::abs(x - 0.5), std::abs(0.77 - x), 0.0};
    for (std::size_t k = 0; k < m_items.size(); ++k)
        m_items[k]->ScaleTo(std::sin(distances[k] * std::numbers::pi) * 0.3 + 0.7);
}

void TestPanel1::Fill(TestRow& item, int index)
{
    item.setObjectName(QString::number(index));
    item.Label(item.objectName());
    // Index 0 sits at the middle of the view, 600, and index 3 at 600 + 3 * 240 = 1320.
    item.PlaceAt(ViewWidth() / 2 + m_itemWidth * index);
}

} // namespace vorn
