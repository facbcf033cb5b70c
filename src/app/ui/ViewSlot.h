#pragma once

#include "app/ui/View.h"

#include <QPointer>
#include <QQuickItem>

namespace vorn {

/// Fills itself with the template of a view, for as long as that view exists.
class ViewSlot : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vorn::View* view READ GetView WRITE SetView NOTIFY viewChanged)

public:
    using QQuickItem::QQuickItem;

    View* GetView() const { return m_view; }
    void SetView(View* view);

signals:
    void viewChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void Follow();
    void CreateItem();

    QPointer<View> m_view;
    std::unique_ptr<QQuickItem> m_item;
};

} // namespace vorn
