/*
 * Carries the app from the logo to the main scene. The logo calls back twice: first to build the
 * scene and register the features, then to activate them and switch the window over, if there is
 * one.
 */
#include "app/App.h"

#include "app/CrashReportInit.h"
#include "app/MainScene.h"
#include "app/screens/LogoControlScript.h"
#include "app/ui/Stage.h"
#include "engine/FreedMemory.h"

namespace vorn {

App::App(FrameLoop& loop, Platform platform, AppConfig config, std::function<void()> registerFeatures)
    : m_loop(loop),
      m_platform(std::move(platform)),
      m_config(std::move(config)),
      m_registerFeatures(std::move(registerFeatures)),
      m_debugLog(m_config.Log, m_platform.system->DataDirectory(), *m_platform.http),
      m_logo(new LogoControlScript([this] { LoadMainScene(); }, [this] { ActivateMainScene(); }))
{
    FreedMemory::LimitHeaps();
    // Init reaches the platform through App::Devices(), so it has to wait until the members are
    // set.
    CrashReportInit::Init();
}

App::~App()
{
    // Templates and routines go first, while everything that they refer to is still there.
    m_stage.reset();
    m_loop.StopAllRoutines();
    m_mainScene.reset();
    delete m_logo;
}

Stage& App::OpenWindow()
{
    m_stage = std::make_unique<Stage>();
    if (IsOnMainScene())
        m_stage->ShowMainScene();
    else
        m_stage->Show(m_logo);
    return *m_stage;
}

void App::LoadMainScene()
{
    // Taken before the scene and the features are created, and kept until ActivateMainScene
    // releases it.
    m_mainSceneHeld = m_loop.HoldNewcomers();
    m_mainScene = std::make_unique<MainScene>();
    m_registerFeatures();
}

void App::ActivateMainScene()
{
    m_mainSceneHeld.Reset();
    m_isOnMainScene = true;
    if (m_stage)
        m_stage->ShowMainScene();
}

} // namespace vorn
