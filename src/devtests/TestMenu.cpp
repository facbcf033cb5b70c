/*
 * Opens one test scene at a time by its class name and shows the latest log lines beside it.
 * OpenScene destroys the current scene, looks up a factory, makes the new scene as a child of the
 * menu and refreshes the navigation bar, whose back button leads to OpenScene again.
 */
#include "devtests/TestMenu.h"

#include "app/ui/TipManager.h"
#include "app/ui/UIManager.h"
#include "devtests/lists/TestPanel.h"
#include "devtests/lists/TestPanel1.h"
#include "devtests/lists/TestPanel4.h"
#include "devtests/scripts/TestScripts.h"
#include "devtests/video/TestVideoPlayers.h"
#include "devtests/video/VideoManager.h"
#include "engine/Log.h"

namespace vorn {
namespace {

constexpr int ShownLogLines = 6;

using Factory = TestScene* (*)(const TestSettings&, QObject*);

// Makes one pair of name and factory per type. The lambdas capture nothing, so they convert to
// plain function pointers.
template <class... Scenes>
QMap<QString, Factory> FactoriesOf()
{
    return {
        {View::ClassName(Scenes::staticMetaObject),
         [](const TestSettings& settings, QObject* parent) -> TestScene* { return new Scenes(settings, parent); }}...};
}

QMap<QString, Factory> Factories()
{
    return FactoriesOf<TestVideoController, TestVideoPlayer, VideoManager, TestPanel, TestPanel1, TestPanel4, TestLink,
                       TestSkipSequence, UseAssetAddressTest, WebRequestTest>();
}

} // namespace

TestMenu::TestMenu(TestSettings settings, QObject* parent) : BasePanel(parent), m_settings(std::move(settings))
{
    // Queued, because any thread may log.
    m_logHook = Log::Subscribe([this](const QString& line, const QString&, LogType) {
        // With the menu as context, Qt drops a queued line if the menu is destroyed first.
        QMetaObject::invokeMethod(
            this, [this, line] { ShowLogLine(line); }, Qt::QueuedConnection);
    });
}

void TestMenu::Register(const TestSettings& settings)
{
    UIManager::Instance().Register(UIPanel::MainPanel,
                                   [settings](QObject* parent) { return new TestMenu(settings, parent); });
}

QStringList TestMenu::SceneNames()
{
    // QMap keeps its keys sorted, so the names come in string order, not in the order of the type
    // list.
    return Factories().keys();
}

void TestMenu::OnEnter()
{
    BasePanel::OnEnter();
    SetUpNavBar();
}

void TestMenu::OpenScene(const QString& name)
{
    if (Scene())
        Scene()->Destroy();
    SetLogLines({});
    const Factory factory = Factories().value(name);
    // For a name that is not in the map, value returns a null pointer and no scene is set.
    SetScene(factory ? factory(m_settings, this) : nullptr);
    SetUpNavBar();
}

void TestMenu::SetUpNavBar()
{
    TipManager::Instance().NavBar().InitNavBarEvent({
        .title = Scene() ? Scene()->ClassName() : "Developer tests",
        .back = [this] { OpenScene({}); },
        .showBack = Scene() != nullptr,
    });
}

void TestMenu::ShowLogLine(const QString& line)
{
    const QStringList lines = LogLines() << line.simplified();
    // Seven lines are cut from index 1, leaving six; with three lines the start stays at 0.
    SetLogLines(lines.mid(std::max<qsizetype>(0, lines.size() - ShownLogLines)));
}

} // namespace vorn
