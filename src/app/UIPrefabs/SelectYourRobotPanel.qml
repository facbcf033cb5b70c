import QtQuick
import Vorn.App

WifiStep { step: 2; illustration: "robot-point.png" }
