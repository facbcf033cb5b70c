import QtQuick
import Vorn.App
import Vorn.DevTests

// The root of a test scene's template. It passes keys on to the scene.
Item {
    id: root

    required property TestScene view
    // What to do, shown in the middle.
    property alias hint: hintText.text

    focus: true
    Keys.onPressed: event => {
        event.accepted = event.text.trim() !== "" && event.key !== Qt.Key_Escape;
        root.view.KeyPressed(event.key);
    }
    onVisibleChanged: if (visible) forceActiveFocus()
    Component.onCompleted: forceActiveFocus()

    Paragraph { id: hintText; anchors.centerIn: parent; width: parent.width; horizontalAlignment: Text.AlignHCenter }
}
