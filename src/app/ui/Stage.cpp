/*
 * Builds the window, scales a canvas to it and gives each view a `ViewSlot` in the layer it asks
 * for. `ShowMainScene` loads the shell, shows the views that already exist and then follows the
 * managers' signals for new ones. A slot lives as long as its view, and each closing restarts a
 * short timer that gives freed memory back.
 */
#include "app/ui/Stage.h"

#include "app/ui/TipManager.h"
#include "app/ui/UIManager.h"
#include "app/ui/ViewSlot.h"
#include "engine/FreedMemory.h"

#include <QQmlComponent>

#include <ranges>

namespace vorn {
namespace {

constexpr QSizeF MinCanvasSize(1600, 900);
/// The items of Shell.qml, by `View::Layer`.
constexpr std::array LayerNames{"panelLayer", "behindBarLayer", "overlayLayer", "dialogLayer", "toastLayer"};

// `item` is the context of both connections, so they end with it. `model` must outlive it or go
// together with it.
void KeepSameSize(QQuickItem* item, QQuickItem* model)
{
    const auto resize = [item, model] { item->setSize(model->size()); };
    QObject::connect(model, &QQuickItem::widthChanged, item, resize);
    QObject::connect(model, &QQuickItem::heightChanged, item, resize);
    resize();
}

} // namespace

Stage::Stage()
{
    m_engine.addImportPath(":/qml");
    m_engine.setIncubationController(m_window.incubationController());
    m_window.setTitle("Vorn");
    m_window.setColor(QColor(0x07, 0x0D, 0x24));
    m_window.setMinimumSize({640, 360});
    m_window.resize(1280, 720);

    QQuickItem* content = m_window.contentItem();
    m_canvas->setParentItem(content);
    m_canvas->setTransformOrigin(QQuickItem::TopLeft);
    connect(content, &QQuickItem::widthChanged, m_canvas.get(), [this] { FitCanvas(); });
    connect(content, &QQuickItem::heightChanged, m_canvas.get(), [this] { FitCanvas(); });
    // Comes after the connections, so that this first size already runs `FitCanvas`.
    content->setSize(m_window.size());
}

void Stage::ShowMainScene()
{
    UIManager& panels = UIManager::Instance();
    TipManager& overlays = TipManager::Instance();
    QQmlComponent component(&m_engine, QUrl("qrc:/qml/Vorn/App/Shell.qml"));
    m_shell = qobject_cast<QQuickItem*>(component.createWithInitialProperties({
        {"parent", QVariant::fromValue(m_canvas.get())},
        {"panels", QVariant::fromValue(&panels)},
        {"overlays", QVariant::fromValue(&overlays)},
    }));
    if (!m_shell)
        qFatal("%s", qPrintable(component.errorString()));
    // The "parent" property above sets only the visual parent. This makes the canvas the owner
    // too.
    m_shell->setParent(m_canvas.get());

    // The scene is made while the logo plays, and what it opened meanwhile is shown now. The managers own their views.
    for (BasePanel* panel : panels.findChildren<BasePanel*>(Qt::FindDirectChildrenOnly))
        Show(panel);
    for (Overlay* overlay : overlays.findChildren<Overlay*>(Qt::FindDirectChildrenOnly))
        Show(overlay);
    // From here on the signals bring new views. They are connected after the loops, which cover
    // the views made before.
    connect(&panels, &UIManager::panelCreated, this, &Stage::Show);
    connect(&overlays, &TipManager::overlayOpened, this, &Stage::Show);
    connect(&panels, &UIManager::languageChanged, &m_engine, &QQmlEngine::retranslate);
    FitCanvas();
}

void Stage::Show(View* view)
{
    // Before the shell exists, a view goes straight onto the canvas. The layer is found by object
    // name, so `LayerNames` must keep the order of `View::Layer` and match the names in the shell.
    QQuickItem* layer =
        m_shell ? m_shell->findChild<QQuickItem*>(LayerNames.at(static_cast<int>(view->GetLayer()))) : m_canvas.get();
    auto* slot = new ViewSlot(layer);
    QQmlEngine::setContextForObject(slot, m_engine.rootContext());
    KeepSameSize(slot, layer);
    slot->setZ(view->Order());
    connect(view, &View::orderChanged, slot, [slot, view] { slot->setZ(view->Order()); });
    connect(view, &View::activeChanged, slot, [this, view] {
        if (!view->IsActive())
            ViewClosed();
    });
    connect(view, &View::aboutToBeDeleted, slot, [this, slot] {
        delete slot;
        ViewClosed();
    });
    slot->SetView(view);
}

void Stage::ViewClosed()
{
    // A second: what the next screen builds and then throws away is freed by then, and one pause does for all.
    m_givingBack.Stop();
    // Three views closed in quick succession lead to one run, a second after the last.
    m_givingBack = m_routines.After(1, FreedMemory::GiveBack);
}

QQuickItem* Stage::FindItem(QQuickItem* root, const QString& name)
{
    // Skips the whole subtree, since the children of a hidden item are not visible either.
    if (!root->isVisible())
        return nullptr;
    if (root->objectName() == name)
        return root;
    QList<QQuickItem*> children = root->childItems();
    // Siblings of equal z are drawn in child order, later ones on top, which the stable sort
    // preserves. Children A, B, C with z 0, 1, 0 sort to A, C, B and are searched as B, C, A.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : children | std::views::reverse) {
        if (QQuickItem* found = FindItem(child, name))
            return found;
    }
    return nullptr;
}

void Stage::FitCanvas()
{
    const QSizeF window = m_window.contentItem()->size();
    if (window.isEmpty())
        return;
    // The tighter side sets the scale, and the other gains units. A window of 1200 x 900 gives
    // min(0.75, 1) = 0.75 and a canvas of 1600 x 1200.
    const qreal scale = std::min(window.width() / MinCanvasSize.width(), window.height() / MinCanvasSize.height());
    m_canvas->setScale(scale);
    m_canvas->setSize(window / scale);
    // The window may get its size before the manager exists. `ShowMainScene` fits the canvas
    // again, which makes up for it.
    if (UIManager::Exists())
        UIManager::Instance().SetScreenSize(window);
}

} // namespace vorn
