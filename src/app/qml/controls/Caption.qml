import QtQuick
import Vorn.App

// One line of plain text, given by its key or as `text`. It shrinks to fit its width.
Text {
    property string key

    objectName: key
    text: key ? qsTrId(key) : ""
    textFormat: Text.PlainText
    color: Theme.text
    font.family: Ui.fontFamily
    font.pixelSize: Theme.bodySize
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: Theme.minTextSize
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
}
