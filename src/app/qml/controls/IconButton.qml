import QtQuick
import Vorn.App

// A square button that shows only its `iconName`.
PushButton {
    implicitWidth: Theme.buttonHeight
}
