import QtQuick
import QtQuick.Layouts
import Vorn.App

// An icon and a label, followed by whatever shows or changes the setting.
Well {
    id: root

    default property alias controls: row.data
    property string iconName
    property string key

    Layout.fillWidth: true
    implicitHeight: 108

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.leftMargin: Theme.gap
        anchors.rightMargin: Theme.gap
        spacing: Theme.gap

        Icon { name: root.iconName; color: Theme.sky }
        Caption { Layout.fillWidth: true; Layout.preferredWidth: 100; key: root.key }
    }
}
