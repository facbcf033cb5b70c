import QtQuick
import QtQuick.Layouts
import Vorn.App

// Plain text that wraps at its width.
Caption {
    id: root

    // Qt 6.4's nested layouts miss a height that changes while they arrange. Changing a hint that has no effect,
    // a moment later, makes them look again.
    property int reminders

    function remindLayout() {
        reminders = (reminders + 1) % 2;
    }

    Layout.maximumHeight: 100000 + reminders
    fontSizeMode: Text.FixedSize
    elide: Text.ElideNone
    wrapMode: Text.Wrap
    verticalAlignment: Text.AlignTop
    onImplicitHeightChanged: Qt.callLater(root.remindLayout) // qmllint disable
}
