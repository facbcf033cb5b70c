import QtQuick
import Vorn.App

Caption {
    font.pixelSize: Theme.headingSize
    font.bold: true
}
