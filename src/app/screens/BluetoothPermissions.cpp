/*
 * Obtains the permissions that finding robots needs and reports whether they were granted.
 * ObtainBluetoothPermissions picks the list by system level, skips the request if all are already
 * held, and otherwise waits in Request for the user's answers.
 */
#include "app/screens/BluetoothPermissions.h"

#include "app/App.h"
#include "app/ui/TipManager.h"

namespace vorn {
namespace {

/// Up to this level, finding devices counts as finding out where one is.
constexpr int LastLocationLevel = 30;

// Level 30 gives the two location permissions, level 31 the two Bluetooth ones.
QStringList NeededPermissions(int osLevel)
{
    if (osLevel > LastLocationLevel)
        return {"android.permission.BLUETOOTH_SCAN", "android.permission.BLUETOOTH_CONNECT"};
    return {"android.permission.ACCESS_FINE_LOCATION", "android.permission.ACCESS_COARSE_LOCATION"};
}

void ExplainRequest()
{
    TipManager::Instance().ShowTips({
        .title = "权限说明",
        .content = "在使用过程中，本应用需要访问定位权限，用于发现附近设备、设备连接等功能，如拒绝则无法跟我司研发的机"
                   "器人设备进行交互，"
                   "您可随时前往“设置>权限管理”关闭权限调用。",
        .showCancelBtn = false,
        .isToast = true,
    });
}

// The list is taken by value so that it lives in the coroutine while the answers arrive. Each
// grant removes a name; the wait ends with the first refusal or an empty list.
Task<bool> Request(QStringList missing)
{
    bool isRefused = false;
    // Held as a local so that it lasts through the wait and ends with the variables that the
    // callback refers to. The request gets its own copy of the list because the callback shrinks
    // `missing`.
    const Subscription answers =
        App::System().RequestPermissions(QStringList(missing), [&](const QString& name, PermissionResult result) {
            if (result == PermissionResult::Granted) {
                Log::Info("权限同意-->" + name);
                missing.removeIf([&](const QString& other) { return other.compare(name, Qt::CaseInsensitive) == 0; });
            } else if (!std::exchange(isRefused, true)) {
                Log::Info("权限不同意,退出！-->" + name);
            }
        });
    co_await Until([&] { return isRefused || missing.isEmpty(); });
    co_return !isRefused;
}

} // namespace

Task<bool> ObtainBluetoothPermissions()
{
    SystemServices& system = App::System();
    const int osLevel = AndroidVersion::SDK_INT();
    Log::Info("当前安卓SDK版本:" + QString::number(osLevel));

    const QStringList permissions = NeededPermissions(osLevel);
    if (!std::ranges::all_of(permissions, [&](const QString& name) { return system.HasPermission(name); })) {
        if (AppConfig::Instance().IsChineseService())
            ExplainRequest();
        const bool isGranted = co_await Request(permissions);
        if (!isGranted)
            co_return false;
    }
    co_await Seconds(0.1);
    if (osLevel <= LastLocationLevel)
        system.WakeLocationService();
    co_await Seconds(0.1);
    co_return true;
}

} // namespace vorn
