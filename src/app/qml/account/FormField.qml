import QtQuick
import QtQuick.Layouts
import Vorn.App

// An input field of an account form, marked with an icon.
TextBox {
    id: root

    property string iconName: "lock"

    Layout.fillWidth: true
    leftPadding: 80
    inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText | Qt.ImhSensitiveData

    Icon { x: Theme.gap; anchors.verticalCenter: parent.verticalCenter; name: root.iconName; color: Theme.sky }
}
