import QtQuick
import Vorn.App

// The picture of one accessory, by the name of its flag.
Picture {
    required property string part

    objectName: part
    name: "part-" + part + ".svg"
}
