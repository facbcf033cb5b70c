import QtQuick
import QtQuick.Templates as T
import Vorn.App

// Shows that a view scrolls, and how far: `T.ScrollIndicator.vertical: ScrollMark {}`.
T.ScrollIndicator {
    implicitWidth: 8
    implicitHeight: 8
    minimumSize: 0.1
    visible: size < 1

    contentItem: Rectangle { radius: 4; color: Theme.line }
}
