#pragma once

#include "devtests/TestScene.h"
#include "platform/VideoPlayer.h"

namespace vorn {

/// Logs each of the player's events under that name, for as long as the result is kept.
std::array<Subscription, 3> LogPlayerEvents(VideoPlayer& player, const QString& name);

/// A scene around a bare player.
class PlayerScene : public vorn::TestScene {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the test menu")

public:
    PlayerScene(TestSettings settings, QObject* parent);

    Q_INVOKABLE void SetOutput(QObject* videoSink) { m_player->SetOutput(videoSink); }
    const VideoPlayer& Player() const { return *m_player; }

protected:
    std::unique_ptr<VideoPlayer> m_player;
};

/// Steps through a list of three videos.
class TestVideoController : public vorn::PlayerScene {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the test menu")

public:
    using PlayerScene::PlayerScene;

    Q_INVOKABLE void ClickedNextBtn() { Open(_currentIndex + 1); }
    Q_INVOKABLE void ClickedBeforeBtn() { Open(_currentIndex + VideoCount - 1); }
    Q_INVOKABLE void ClickedStartBtn() { m_player->Play(); }
    Q_INVOKABLE void ClickedPauseBtn() { m_player->Pause(); }

protected:
    void Start() override { Open(_currentIndex); }

private:
    static constexpr int VideoCount = 3;

    void Open(int index);

    int _currentIndex = 0;
};

/// Plays one video from a local server and logs what the player reports. The key A logs the buffered range.
class TestVideoPlayer : public vorn::PlayerScene {
    Q_OBJECT

public:
    using PlayerScene::PlayerScene;

    void KeyPressed(int key) override;

protected:
    void Start() override;

private:
    std::array<Subscription, 3> m_eventLog;
};

} // namespace vorn
