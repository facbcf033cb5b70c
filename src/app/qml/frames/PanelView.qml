import QtQuick
import Vorn.App

// The root of a full screen's template. Its children lie within the safe area and the margins, below the top bar.
Item {
    id: root

    required property View view
    default property alias content: body.data
    // Items that fill the whole window, behind and in front of the content.
    property alias backdrop: back.data
    property alias cover: front.data
    property alias picture: back.picture
    property real topInset: Theme.navBarHeight

    onVisibleChanged: {
        if (visible) {
            entrance.restart();
        } else {
            // Already for the next entrance, since the children that it shows make their items before it hears
            // that it is shown.
            entrance.stop();
            body.Entrance.running = true;
        }
    }

    // Nothing fades it in, so it is decoded in place, unless the home screen has decoded it ahead.
    Backdrop {
        id: back

        InputBlocker {}
    }
    SafeArea {
        view: root.view

        Item {
            id: body

            anchors.fill: parent
            anchors.margins: Theme.margin
            anchors.topMargin: root.topInset
            // What is made within it until it is fully shown appears faint, so its pictures may arrive a moment late.
            opacity: 0
            Entrance.running: true

            NumberAnimation {
                id: entrance

                target: body
                property: "opacity"
                from: 0
                to: 1
                duration: Theme.smooth
                running: true
                onFinished: body.Entrance.running = false
            }
        }
    }
    Item { id: front; anchors.fill: parent }
}
