#pragma once

#include "app/ui/BasePanel.h"
#include "devtests/TestScene.h"

namespace vorn {

/// Stands in the home screen's place, opens one test scene at a time and shows what that logs.
class TestMenu : public vorn::BasePanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the panel manager")
    Q_PROPERTY(QStringList sceneNames READ SceneNames CONSTANT)
    VORN_PROPERTY(vorn::TestScene*, scene, Scene, nullptr)
    VORN_PROPERTY(QStringList, logLines, LogLines, {})

public:
    TestMenu(TestSettings settings, QObject* parent);

    static void Register(const TestSettings& settings);
    static QStringList SceneNames();

    void OnEnter() override;
    /// Any other name closes the scene.
    Q_INVOKABLE void OpenScene(const QString& name);

private:
    void SetUpNavBar();
    void ShowLogLine(const QString& line);

    TestSettings m_settings;
    Subscription m_logHook;
};

} // namespace vorn
