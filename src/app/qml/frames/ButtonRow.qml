import QtQuick
import QtQuick.Layouts
import Vorn.App

// The buttons at the foot of a dialog. Fill it with `DialogButton`s, the main one last.
RowLayout {
    Layout.alignment: Qt.AlignHCenter
    Layout.fillWidth: false
    Layout.fillHeight: false
    Layout.topMargin: Theme.smallGap
    spacing: Theme.gap
}
