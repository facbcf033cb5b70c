#pragma once

#include "app/ui/Entrance.h"
#include "engine/Property.h"

#include <QColor>
#include <QQmlEngine>
#include <QQuickItem>

namespace vorn {

/// What templates ask of the framework.
class Ui : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    VORN_PROPERTY(QString, fontFamily, FontFamily, {})
    /// Pixels of the display per unit of the canvas.
    VORN_PROPERTY(qreal, pixelRatio, PixelRatio, 1)

public:
    Ui();

    /// Only for the language tables' texts, never for text from outside.
    Q_INVOKABLE QString RichText(const QString& text, const QColor& linkColor, int pixelSize) const;
    /// The frontmost visible item of that name in the window, or null.
    Q_INVOKABLE QQuickItem* FindItem(const QString& name) const;
    /// The entrance of the screen that the item is part of, or null.
    Q_INVOKABLE vorn::Entrance* EntranceOf(const QQuickItem* item) const;
    /// Puts the text on the clipboard, and says so.
    Q_INVOKABLE void CopyText(const QString& text) const;
};

} // namespace vorn
