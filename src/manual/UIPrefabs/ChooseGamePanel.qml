import QtQuick
import Vorn.App
import Vorn.Manual

PanelView {
    id: root

    required property ChooseGamePanel panel

    KindMenu {
        keyPrefix: "TEXT_CGP"
        manualRobot: "robot-salute.png"
        manualTipKey: "TEXT_CGP_Manual_Tip"
        blockRobot: "robot-fly.png"
        onChosen: name => root.panel.BtnClick(name)
    }
}
