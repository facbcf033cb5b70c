import QtQuick
import Vorn.App

MessageDialog {
    picture: "robot-fly.png"
}
