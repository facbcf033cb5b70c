import QtQuick
import Vorn.App

WifiStep { step: 1; illustration: "power-button.svg" }
