#pragma once

#include "engine/AppWide.h"
#include "engine/Behaviour.h"
#include "platform/AudioPlayer.h"

#include <map>

namespace vorn {

/// The app's own sounds, and the loading of what has to wait for the user's consent.
class GameManager : public Behaviour, public AppWide<GameManager> {
public:
    /// In the order in which they are loaded.
    enum class Scene { ManualModelScene, VisualJointTip };
    /// Makes a scene's objects, as children of `owner`.
    using SceneLoader = std::function<void(QObject* owner)>;

    GameManager();
    ~GameManager() override;

    void RegisterScene(Scene scene, SceneLoader loader) { m_scenes[scene] = std::move(loader); }

    /// Ends a button press, if sound effects are on.
    static void PlayClickAudio();
    static void PlayAndStopBgm(bool isPlay);
    static void ChangeClickASAndSave(bool isPlay);

protected:
    void Start() override;

private:
    Routine LoadScene();

    std::unique_ptr<AudioPlayer> AllBtnClickAudioPlayer;
    std::unique_ptr<AudioPlayer> BgmAudioPlayer;
    std::map<Scene, SceneLoader> m_scenes;
};

} // namespace vorn
