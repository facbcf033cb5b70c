import QtQuick
import Vorn.App

// A caption that sizes itself to its text until that is once wider than `maxWidth`, and keeps that size from then on.
Caption {
    id: root

    required property real maxWidth

    function cap() {
        if (width > maxWidth) {
            width = maxWidth;
            height = 65;
        }
    }

    onWidthChanged: Qt.callLater(root.cap) // qmllint disable
    Component.onCompleted: cap()
}
