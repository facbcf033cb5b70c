import QtQuick
import Vorn.App
import Vorn.Manual

PanelView {
    id: root

    required property CustomProgramPanel panel

    KindMenu {
        keyPrefix: "TEXT_CPP"
        manualRobot: "robot-wave.png"
        blockRobot: "robot-think.png"
        onChosen: name => root.panel.BtnClick(name)
    }
}
