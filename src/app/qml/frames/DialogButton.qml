import QtQuick
import QtQuick.Layouts
import Vorn.App

PushButton {
    Layout.preferredWidth: 330
}
