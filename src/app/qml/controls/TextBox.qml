import QtQuick
import QtQuick.Templates as T
import Vorn.App

// A one-line input field.
T.TextField {
    id: root

    property string hintKey

    implicitWidth: 400
    implicitHeight: Theme.buttonHeight
    leftPadding: Theme.gap
    rightPadding: Theme.gap
    color: Theme.text
    selectionColor: Theme.activeFill
    font.family: Ui.fontFamily
    font.pixelSize: Theme.bodySize
    verticalAlignment: TextInput.AlignVCenter
    // A hidden field would go on taking keys.
    onVisibleChanged: if (!visible) focus = false

    background: Well {
        borderColor: root.activeFocus ? Theme.active : Theme.line
        glow: root.activeFocus ? 10 : 0

        Caption {
            anchors.fill: parent
            anchors.leftMargin: root.leftPadding
            anchors.rightMargin: root.rightPadding
            visible: !root.length && !root.preeditText
            key: root.hintKey
            color: Theme.mutedText
        }
    }
}
