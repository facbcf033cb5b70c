import QtQuick
import QtQuick.Templates as T
import Vorn.App

// An input field of several lines, which counts its characters against a limit.
Well {
    id: root

    property alias text: area.text
    property string hintKey
    property int limit

    borderColor: area.activeFocus ? Theme.active : Theme.line
    glow: area.activeFocus ? 10 : 0
    onVisibleChanged: area.focus = false

    Paragraph {
        anchors.fill: parent
        anchors.margins: Theme.gap
        anchors.bottomMargin: 44
        visible: !area.length && !area.preeditText
        key: root.hintKey
        color: Theme.mutedText
    }
    Flickable {
        anchors.fill: parent
        anchors.margins: Theme.gap
        anchors.bottomMargin: 44
        clip: true
        T.ScrollIndicator.vertical: ScrollMark {}
        T.TextArea.flickable: T.TextArea {
            id: area

            implicitHeight: contentHeight
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            color: Theme.text
            selectionColor: Theme.activeFill
            font.family: Ui.fontFamily
            font.pixelSize: Theme.bodySize
        }
    }
    Caption {
        readonly property int count: area.text.trim().length

        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: Theme.gap
        anchors.bottomMargin: 10
        text: count + " / " + root.limit
        color: count > root.limit ? Theme.error : Theme.mutedText
        font.pixelSize: Theme.smallSize
    }
}
