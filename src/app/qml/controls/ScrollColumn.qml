import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vorn.App

// A column layout that scrolls when it is too tall.
Flickable {
    id: root

    default property alias rows: column.data
    property alias spacing: column.spacing

    contentHeight: column.implicitHeight
    flickableDirection: Flickable.VerticalFlick
    interactive: contentHeight > height
    clip: interactive
    T.ScrollIndicator.vertical: ScrollMark {}

    ColumnLayout {
        id: column

        width: root.width - Theme.gap
        spacing: Theme.smallGap
    }
}
