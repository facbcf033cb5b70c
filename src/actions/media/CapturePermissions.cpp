/*
 * Obtains the right to use the camera and the microphone by the scheme that the capture device
 * reports. Android waits until both are held, iOS asks for both in up to three passes and may give
 * up, and other schemes count as permitted without asking.
 */
#include "actions/media/CapturePermissions.h"

#include "app/App.h"
#include "app/ui/TipManager.h"

namespace vorn {
namespace {

const QString AndroidCamera = "android.permission.CAMERA";
const QString AndroidMicrophone = "android.permission.RECORD_AUDIO";
constexpr int IosPasses = 3;

/// Yields the user's answer.
Task<bool> Request(QString permission)
{
    std::optional<PermissionResult> answer;
    // The handler writes to a local of this coroutine, so the subscription must live as long as
    // the wait does.
    const Subscription request = App::System().RequestPermissions(
        {permission}, [&](const QString&, PermissionResult result) { answer = result; });
    co_await Until([&] { return answer.has_value(); });
    co_return answer == PermissionResult::Granted;
}

/// After a refusal the user may still grant it in the system's settings.
Routine UntilHeld(QString permission)
{
    if (App::System().HasPermission(permission))
        co_return;
    // The answer itself is ignored. The wait polls the held permission instead, so it goes on
    // through a refusal until the permission is granted.
    const Subscription request = App::System().RequestPermissions({permission}, [](auto&&...) {});
    co_await Until([&] { return App::System().HasPermission(permission); });
}

void ExplainCameraPermission()
{
    TipManager::Instance().ShowTips({
        .title = "相机权限说明",
        .content =
            "为了提供您拍摄照片的服务，我们需要访问您设备的相机，相机权限使您能够使用我们的应用程序来提交拍摄的照片。",
        .showCancelBtn = false,
        .isToast = true,
    });
}

Task<bool> ObtainOnAndroid()
{
    // The explanation has to appear before the system's own request, and only where the camera
    // permission is still missing.
    if (!App::System().HasPermission(AndroidCamera) && App::Instance().Config().IsChineseService())
        ExplainCameraPermission();
    co_await UntilHeld(AndroidCamera);
    co_await UntilHeld(AndroidMicrophone);
    co_return true;
}

Task<bool> ObtainOnIos()
{
    // Each pass asks for both, even if the camera was refused. After refusals in passes 1 and 2 it
    // tries again, and one in pass 3 yields false.
    for (int pass = 1;; ++pass) {
        const bool hasCamera = co_await Request("camera");
        co_await NextFrame();
        const bool hasMicrophone = co_await Request("microphone");
        co_await NextFrame();
        const bool hasBoth = hasCamera && hasMicrophone;
        if (!hasBoth && pass == IosPasses)
            co_return false;
        co_await Seconds(0.1);
        if (hasBoth)
            co_return true;
    }
}

} // namespace

Task<bool> ObtainCapturePermissions()
{
    const PermissionScheme scheme = App::Devices().capture->Permissions();
    if (scheme == PermissionScheme::Android)
        co_return co_await ObtainOnAndroid();
    if (scheme == PermissionScheme::Ios)
        co_return co_await ObtainOnIos();
    co_return true;
}

} // namespace vorn
