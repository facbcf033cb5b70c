import QtQuick
import Vorn.DevTests

SceneView {
    required property TestScene panel

    hint: "Q loads the text asset, A logs its name, W replaces it."
}
