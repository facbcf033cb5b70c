import QtQuick
import Vorn.App

ConsentDialog {
    title: qsTrId("TEXT_PLP_Title")
    markup: qsTrId("TEXT_PLP_Content")
    quitText: qsTrId("TEXT_PLP_Quit")
    agreeText: qsTrId("TEXT_PLP_Agree")
}
