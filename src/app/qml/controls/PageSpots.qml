pragma ComponentBehavior: Bound
import QtQuick
import Vorn.App

// One spot per page, with the current one marked.
Row {
    id: root

    property int count
    property int current

    spacing: Theme.smallGap

    Repeater {
        model: root.count

        CutPanel {
            required property int index

            width: index === root.current ? 44 : 18
            height: 18
            color: index === root.current ? Theme.active : Theme.line
            cut: 6

            Behavior on width { NumberAnimation { duration: Theme.smooth } }
        }
    }
}
