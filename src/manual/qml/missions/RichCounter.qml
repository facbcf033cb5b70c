import QtQuick
import Vorn.App

// A number, with its total in small type.
Heading {
    property string markup

    text: Ui.RichText(markup, color, font.pixelSize)
    textFormat: Text.RichText
    color: Theme.active
    font.pixelSize: Theme.titleSize
    horizontalAlignment: Text.AlignHCenter
}
