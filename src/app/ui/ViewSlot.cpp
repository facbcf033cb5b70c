/*
 * Creates a view's template when the view is first found active, and from then on shows, hides and
 * enables the same item, which therefore keeps its state. Setting another view drops the item and
 * the connections to the old one.
 */
#include "app/ui/ViewSlot.h"

#include <QQmlComponent>
#include <QQmlEngine>

namespace vorn {

void ViewSlot::SetView(View* view)
{
    if (view == m_view)
        return;
    if (m_view)
        m_view->disconnect(this);
    // `Follow` creates an item only if there is none, so keeping the old one would show the new
    // view in the wrong template.
    m_item.reset();
    m_view = view;
    if (view) {
        connect(view, &View::activeChanged, this, &ViewSlot::Follow);
        connect(view, &View::interactableChanged, this, &ViewSlot::Follow);
        // The item was handed the view as `panel`, so it goes as soon as the view announces its
        // end.
        connect(view, &View::aboutToBeDeleted, this, [this] { SetView(nullptr); });
        Follow();
    }
    emit viewChanged();
}

void ViewSlot::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (m_item)
        m_item->setSize(size());
}

void ViewSlot::Follow()
{
    if (!m_item && m_view->IsActive())
        CreateItem();
    if (m_item) {
        m_item->setVisible(m_view->IsActive());
        m_item->setEnabled(m_view->IsActive() && m_view->Interactable());
    }
}

void ViewSlot::CreateItem()
{
    QQmlEngine* engine = qmlEngine(this);
    QQmlComponent component(engine, UILoad(m_view->ClassName()));
    // Creation stops halfway here so that the properties can be set before bindings are first
    // evaluated; `completeCreate` has to follow.
    m_item.reset(component.isReady() ? qobject_cast<QQuickItem*>(component.beginCreate(engine->rootContext()))
                                     : nullptr);
    if (!m_item) {
        qCritical().noquote() << component.errorString();
        // With no item made, the next change of the view's state tries again if it is active.
        return;
    }
    QVariantMap properties{{"panel", QVariant::fromValue(m_view.data())}};
    // Passed only to templates that declare it, as setting an unknown property is an error.
    if (m_item->metaObject()->indexOfProperty("view") >= 0)
        properties["view"] = properties["panel"];
    component.setInitialProperties(m_item.get(), properties);
    m_item->setObjectName(m_view->ClassName());
    m_item->setParentItem(this);
    m_item->setSize(size());
    component.completeCreate();
    if (component.isError())
        qCritical().noquote() << component.errorString();
}

} // namespace vorn
