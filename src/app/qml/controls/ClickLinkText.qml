import QtQuick
import Vorn.App

// A paragraph with the language tables' tags. Never give it text from outside.
Paragraph {
    id: root

    property string markup: key ? qsTrId(key) : ""

    // `index` is the link's position in the text, from 0.
    signal linkClicked(int index)

    text: Ui.RichText(markup, Theme.active, font.pixelSize)
    textFormat: Text.RichText
    onLinkActivated: link => root.linkClicked(Number(link))
}
