#pragma once

#include "app/AppConfig.h"
#include "app/DebugLog.h"
#include "engine/FrameLoop.h"
#include "platform/Platform.h"

namespace vorn {

class LogoControlScript;
class MainScene;
class Stage;

/// The whole running app. It starts on the logo, and goes on to the main scene as the frame loop steps.
class App : public AppWide<App> {
public:
    /// `registerFeatures` runs once the main scene's objects exist. The loop must outlive the app.
    App(FrameLoop& loop, Platform platform, AppConfig config, std::function<void()> registerFeatures);
    ~App();

    static Platform& Devices() { return Instance().m_platform; }
    static SystemServices& System() { return *Devices().system; }
    const AppConfig& Config() const { return m_config; }

    /// Without a window the app runs all the same, unseen.
    Stage& OpenWindow();
    /// Once the logo is over.
    bool IsOnMainScene() const { return m_isOnMainScene; }

private:
    void LoadMainScene();
    void ActivateMainScene();

    FrameLoop& m_loop;
    Platform m_platform;
    AppConfig m_config;
    std::function<void()> m_registerFeatures;
    DebugLog m_debugLog;
    QPointer<LogoControlScript> m_logo;
    std::unique_ptr<MainScene> m_mainScene;
    Subscription m_mainSceneHeld;
    bool m_isOnMainScene = false;
    std::unique_ptr<Stage> m_stage;
};

namespace AndroidVersion {
inline int SDK_INT()
{
    return App::System().OsLevel();
}
} // namespace AndroidVersion

} // namespace vorn
