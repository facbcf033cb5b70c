import QtQuick
import Vorn.App

WifiStep { step: 3; illustration: "robot-cheer.png" }
