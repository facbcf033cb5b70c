import QtQuick
import Vorn.App

// A caption as wide as its text, up to `maxWidth`.
Caption {
    id: root

    required property real maxWidth

    width: Math.min(Math.ceil(natural.advanceWidth) + 2, maxWidth)

    TextMetrics { id: natural; font: root.font; text: root.text }
}
