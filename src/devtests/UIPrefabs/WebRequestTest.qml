import QtQuick
import Vorn.DevTests

SceneView {
    required property TestScene panel

    hint: "Posts one request to the administration service and logs the answer."
}
