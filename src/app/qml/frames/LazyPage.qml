import QtQuick

// Fills its parent with its one child, which is made when it is first shown and then kept.
// Not a Loader: in Qt 6.4 that can't make components from a file with `ComponentBehavior: Bound`.
Item {
    id: root

    default property Component page
    property bool shown
    property Item item

    function make() {
        if (shown && page && !item) {
            item = page.createObject(root) as Item;
            item.anchors.fill = root;
        }
    }

    anchors.fill: parent
    visible: shown
    onShownChanged: make()
    Component.onCompleted: make()
}
