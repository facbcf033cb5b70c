#pragma once

#include "engine/Property.h"

#include <QtQml/qqmlregistration.h>

namespace vorn {

/// A row that a list reuses for one entry after another.
class TestRow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a test list")
    VORN_PROPERTY(QString, text, Text, {})
    /// Along the list's axis.
    VORN_PROPERTY(qreal, position, Position, 0)
    VORN_PROPERTY(qreal, scale, Scale, 1)
    VORN_PROPERTY(bool, shown, Shown, true)

public:
    void Label(const QString& text) { SetText(text); }
    void PlaceAt(qreal position) { SetPosition(position); }
    void ScaleTo(qreal scale) { SetScale(scale); }
    void Show(bool shown) { SetShown(shown); }
};

} // namespace vorn
