import QtQuick
import QtQuick.Layouts
import Vorn.App

// One of the three pages of the Wi-Fi set-up.
SetupFrame {
    id: root

    required property SetupPage panel
    // From 1.
    required property int step
    readonly property bool isLast: step === spots.count

    page: panel
    titleKey: "TEXT_Wifi_Title"

    controls: [
        Paragraph {
            Layout.fillWidth: true
            Layout.minimumHeight: 220
            key: "TEXT_Wifi_Step" + root.step
            font.pixelSize: Theme.headingSize
            lineHeight: 1.15
        },
        PageSpots { id: spots; count: 3; current: root.step - 1 },
        PushButton {
            objectName: root.isLast ? "WifiStartBtn" : "NextBtn"
            Layout.fillWidth: true
            primary: true
            iconName: root.isLast ? "wifi" : "arrow_forward"
            key: root.isLast ? "TEXT_Confirm" : "TEXT_NEXT"
            onClicked: root.panel.BtnClick(objectName)
        }
    ]
}
