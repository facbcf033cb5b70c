#pragma once

#include "app/ui/Overlay.h"
#include "app/ui/VideoPlayController.h"
#include "link/LinkUi.h"

#include <QPointer>

namespace vorn {

/// Asks the service which video teaches a programming screen, and plays it.
class TeachVideoTipPanel : public vorn::Overlay {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the overlay manager")
    Q_PROPERTY(vorn::VideoPlayController* videoPlayController MEMBER m_videoPlayController CONSTANT)
    VORN_PROPERTY(bool, failed, Failed, false)

public:
    using Overlay::Overlay;

    /// In front of the waiting overlay, so that a silent service can't block the close button.
    Layer GetLayer() const override { return Layer::Dialogs; }
    void Open(const QString& type);
    void Close() override;

private:
    static Routine FindAndPlay(QPointer<TeachVideoTipPanel> panel, QString type);

    VideoPlayController* m_videoPlayController = new VideoPlayController(this);
    /// While the service is asked for the video.
    std::optional<WaitingScope> m_lookingUp;
};

} // namespace vorn
