#pragma once

#include "engine/Behaviour.h"
#include "engine/Property.h"

#include <QRectF>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace vorn {

/// The C++ half of something on the screen. Its template, UIPrefabs/<Class>.qml, receives it as `panel` and is shown
/// while it is active. It never touches its template, so it also runs without a window.
class View : public vorn::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    VORN_PROPERTY(bool, interactable, Interactable, true)
    /// Among the views of one layer, a higher one is in front.
    VORN_PROPERTY(int, order, Order, 0)
    /// The part of the window to keep to, in fractions of its size.
    VORN_PROPERTY(QRectF, safeArea, SafeArea, QRectF(0, 0, 1, 1))

public:
    /// From back to front. The top bar lies between `BehindBar` and `Overlays`.
    enum class Layer { Panels, BehindBar, Overlays, Dialogs, Toasts };

    explicit View(QObject* parent = nullptr);

    static QString ClassName(const QMetaObject& type);
    QString ClassName() const { return ClassName(*metaObject()); }
    virtual Layer GetLayer() const { return Layer::Panels; }
    void BringToFront();

    /// `area` is in pixels.
    void ApplySafeArea(const QRectF& area);

protected:
    bool ConformX = true;
    bool ConformY = false;
};

/// The address of a view's template.
inline QUrl UILoad(const QString& className)
{
    return QUrl("qrc:/UIPrefabs/" + className + ".qml");
}

} // namespace vorn
