pragma Singleton
import QtQuick

QtObject {
    // Surfaces, from back to front.
    readonly property color background: "#070D24"
    readonly property color scrim: "#D0040818"
    readonly property color well: "#0A1332"
    readonly property color panel: "#101C44"
    readonly property color raised: "#1A2A5E"
    readonly property color raisedTop: "#263C82"
    readonly property color line: "#3554A8"

    // Cyan marks what is active, amber the one main action of a screen, red only errors.
    readonly property color active: "#5BFFEE"
    readonly property color activeFill: "#12506A"
    readonly property color primary: "#FFB13D"
    readonly property color primaryTop: "#FFD070"
    readonly property color error: "#FF5470"
    readonly property color violet: "#9B7BFF"
    readonly property color green: "#62E58B"
    readonly property color sky: "#4DB2FF"

    readonly property color text: "#EAF4FF"
    readonly property color mutedText: "#9DB0DE"
    readonly property color textOnPrimary: "#2A1600"

    readonly property int titleSize: 44
    readonly property int headingSize: 34
    readonly property int bodySize: 28
    readonly property int smallSize: 23
    readonly property int minTextSize: 16

    readonly property int smallGap: 12
    readonly property int gap: 24
    readonly property int largeGap: 40
    // Between a screen's content and the edge of the window.
    readonly property int margin: 36
    readonly property int navBarHeight: 124
    readonly property int minTouch: 72
    readonly property int buttonHeight: 84

    readonly property real disabledOpacity: 0.4
    readonly property int quick: 90
    readonly property int smooth: 200
}
