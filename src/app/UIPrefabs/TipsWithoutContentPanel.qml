import QtQuick
import Vorn.App

MessageDialog {}
