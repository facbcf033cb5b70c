import QtQuick
import Vorn.App

// A picture and a few words, in place of content that isn't there.
Column {
    id: root

    property string picture: "empty-box.svg"
    property alias key: message.key

    width: 640
    spacing: Theme.smallGap

    Picture { width: root.width; height: 260; name: root.picture }
    Paragraph { id: message; width: root.width; color: Theme.mutedText; horizontalAlignment: Text.AlignHCenter }
}
