#pragma once

#include "app/ui/View.h"
#include "engine/AppWide.h"
#include "platform/VideoPlayer.h"

#include <optional>

namespace vorn {

/// Plays the logo video, has the main scene loaded meanwhile, and lets it in once the video is over.
class LogoControlScript : public vorn::View, public AppWide<LogoControlScript> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the app")

public:
    /// `loadMain` builds the main scene without activating it, and `toMain` activates it.
    LogoControlScript(std::function<void()> loadMain, std::function<void()> toMain)
        : m_loadMain(std::move(loadMain)), ToMain(std::move(toMain))
    {
    }

    Q_INVOKABLE void PlayOn(QObject* videoSink);

protected:
    void Start() override;

private:
    Routine WaitAndClose();
    bool IsOver() const;

    std::function<void()> m_loadMain;
    std::function<void()> ToMain;
    std::unique_ptr<VideoPlayer> m_MediaPlayer;
    double m_shownSince = 0;
    std::optional<double> m_playingSince;
    bool m_isOver = false;
};

} // namespace vorn
