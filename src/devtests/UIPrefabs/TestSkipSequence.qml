import QtQuick
import Vorn.DevTests

SceneView {
    required property TestScene panel

    hint: "Logs an array without its first five elements."
}
