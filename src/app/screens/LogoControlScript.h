#pragma once

#include "app/ui/View.h"
#include "platform/VideoPlayer.h"

namespace vorn {

/// Plays the logo video and then hands over to the main scene.
class LogoControlScript : public vorn::View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the app")

public:
    explicit LogoControlScript(std::function<void()> toMain) : ToMain(std::move(toMain)) {}

    Q_INVOKABLE void PlayOn(QObject* videoSink);

protected:
    void Start() override;

private:
    Routine WaitAndClose();

    std::function<void()> ToMain;
    std::unique_ptr<VideoPlayer> MediaPlayer;
    bool m_isOver = false;
};

} // namespace vorn
