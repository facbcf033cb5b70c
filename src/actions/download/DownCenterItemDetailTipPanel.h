#pragma once

#include "actions/download/DownCenterItem.h"
#include "app/ui/Overlay.h"
#include "app/ui/VideoPlayController.h"
#include "engine/Bytes.h"
#include "link/ActionUploader.h"

namespace vorn {

/// Plays the preview of an offered action and copies the action onto the robot.
class DownCenterItemDetailTipPanel : public vorn::Overlay {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the overlay manager")
    Q_PROPERTY(vorn::VideoPlayController* videoPlayController MEMBER m_videoPlayController CONSTANT)
    VORN_PROPERTY(QString, name, Name, {})
    VORN_PROPERTY(bool, previewFailed, PreviewFailed, false)
    VORN_PROPERTY(bool, downloading, Downloading, false)
    /// The key of the text that says why the last download failed.
    VORN_PROPERTY(QString, failureKey, FailureKey, {})

public:
    using Overlay::Overlay;

    void Open(const ActionModel& action, DownloadCallback callback);
    Q_INVOKABLE void DownloadBtnCliked();

private:
    // The routines run on the app's host, since a copy goes on when the tip is closed.
    using Tip = QPointer<DownCenterItemDetailTipPanel>;

    static bool IsOpen(const Tip& tip) { return tip && !tip->IsDestroyed(); }
    static Routine PlayPreview(Tip tip);
    static Routine Download(Tip tip, UploadPlan plan);
    static Routine RobotActionToRobot(Tip tip, UploadPlan plan, Bytes file);
    void Fail(const QString& textKey);

    VideoPlayController* m_videoPlayController = new VideoPlayController(this);
    ActionModel _actionModel;
    DownloadCallback _downActionToRobotCallback;
};

} // namespace vorn
