#pragma once

#include "app/ui/BasePanel.h"
#include "app/ui/VideoPlayController.h"

namespace vorn {

/// One video on the whole screen.
class PlayVideoPanel : public vorn::BasePanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the panel manager")
    Q_PROPERTY(vorn::VideoPlayController* videoPlayController MEMBER videoPlayController CONSTANT)

public:
    using BasePanel::BasePanel;

    void OnEnter() override;
    void PlayVideoUrl(const QString& url) { videoPlayController->InitVideo(url); }

private:
    /// Pauses by itself when the panel is left.
    VideoPlayController* videoPlayController = new VideoPlayController(this);
};

} // namespace vorn
