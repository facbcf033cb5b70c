import QtQuick
import Vorn.App

ConsentDialog {
    title: "欢迎使用 Vorn"
    markup: "开始之前，请和家长一起阅读<link=1><u>《隐私政策》</u></link>和<link=2><u>《用户协议》</u></link>。\n"
            + "连接机器人需要蓝牙或定位权限，录制视频需要相机和麦克风权限，我们只会在你使用这些功能时申请。"
    quitText: "不同意并退出"
    agreeText: "同意"
}
