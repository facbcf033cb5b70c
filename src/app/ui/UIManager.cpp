/*
 * Keeps the shown panels on a stack whose back is the top one, and makes each panel on first
 * request from its registered factory, reusing it from then on. Showing and closing go through
 * `Push` and `PopAndExit`, which send the enter and exit calls; the public methods differ in what
 * they tell the panel beneath. That panel stays on the stack while covered, which is how closing
 * finds its way back to it.
 */
#include "app/ui/UIManager.h"

#include "app/App.h"
#include "app/ui/TipManager.h"
#include "engine/EnumName.h"
#include "link/BLEController.h"

#include <QLoggingCategory>

namespace vorn {
namespace {

// Off unless asked for, as by QT_LOGGING_RULES=vorn.start.info=true.
Q_LOGGING_CATEGORY(startLog, "vorn.start", QtWarningMsg)

} // namespace

void UIManager::ShowPanel(UIPanel id)
{
    // Fetched before the top panel is told anything, so an unregistered id leaves the current
    // screen running.
    BasePanel* panel = GetPanel(id);
    if (!panel)
        return;
    if (BasePanel* top = GetTopPanel())
        top->OnExit();
    Push(panel);
}

void UIManager::ShowOverPanel(UIPanel id)
{
    BasePanel* panel = GetPanel(id);
    if (!panel)
        return;
    if (BasePanel* top = GetTopPanel())
        top->OnPause();
    // A reused panel still has the order from when it was made or last raised, which may lie
    // behind the panel it has to cover.
    panel->BringToFront();
    Push(panel);
}

void UIManager::ShowRecordVideoPanel(UIPanel id)
{
    if (id != UIPanel::RecordVideoPanel)
        Log::Info("恭喜你，犯错了，查看是否代码调用错误！");
    else if (BasePanel* panel = GetPanel(id); panel && !panel->IsActive())
        Push(panel);
}

void UIManager::ClosePanel()
{
    if (PopAndExit())
        GetTopPanel()->OnEnter();
}

void UIManager::ClosePanel(const BasePanel& panel)
{
    const auto shown = std::ranges::find(m_panelStact, &panel);
    if (shown == m_panelStact.begin() || shown == m_panelStact.end())
        return;
    // The panels above are only exited, without entering those they uncover. With A, B, C, D on
    // the stack and B given, D, C and B exit in turn, and then A alone is entered.
    while (GetTopPanel() != &panel)
        PopAndExit();
    ClosePanel();
}

void UIManager::CloseAndResumePanel()
{
    if (PopAndExit())
        GetTopPanel()->OnResume();
}

void UIManager::CloseAllPanel()
{
    // Each uncovered panel is entered on the way: with A, B, C on the stack, C exits, B enters and
    // exits, then A enters.
    while (m_panelStact.size() > 1)
        ClosePanel();
}

BasePanel* UIManager::GetPanel(UIPanel id)
{
    if (const auto existing = m_panelsDic.find(id); existing != m_panelsDic.end())
        return existing->second;
    const auto factory = m_factories.find(id);
    if (factory == m_factories.end()) {
        Log::Error("No class is registered for " + EnumName(id));
        return nullptr;
    }
    BasePanel* panel = factory->second(this);
    // Stored before the signal, so that a listener asking for the same id gets this panel instead
    // of making a second one.
    m_panelsDic[id] = panel;
    emit panelCreated(panel);
    return panel;
}

BasePanel* UIManager::GetPanelOfClass(const QMetaObject& type)
{
    const QString name = View::ClassName(type);
    BasePanel* panel = GetPanel(ExtensionClass::ToEnum<UIPanel>(name).value());
    // The template `GetPanel` casts the result without a check of its own, so a panel of an
    // unrelated class must not get through.
    if (panel && !panel->metaObject()->inherits(&type)) {
        Log::Error(panel->ClassName() + " stands in for " + name);
        return nullptr;
    }
    return panel;
}

bool UIManager::GetPanelIsActive(UIPanel id) const
{
    return CheckPanelIsInit(id) && m_panelsDic.at(id)->IsActive();
}

void UIManager::SetHomeRobot(View* robot)
{
    m_homeRobot = robot;
    emit homeRobotChanged();
}

void UIManager::UpdataLanguage()
{
    for (const auto& [id, panel] : m_panelsDic)
        panel->SetLangText();
    emit languageChanged();
    TipManager::Instance().NavBar().FlushStateText();
}

void UIManager::KeyPressed(int key)
{
    if (key == Qt::Key_W) {
        Log::Info("123");
        BLEController::Instance().DisConnect();
    } else if (key == Qt::Key_Back || key == Qt::Key_Escape) {
        // A panel on its way out is let finish: the user has answered, and it may still be handing the robot back.
        if (std::ranges::any_of(m_panelStact, &BasePanel::IsLeaving))
            return;
        // Quitting throws away the work of every panel on the stack, not only the top one's.
        const auto quit = [] { App::System().Quit(); };
        if (std::ranges::any_of(m_panelStact, &BasePanel::HoldsUnsavedWork))
            TipManager::Instance().AskToLeaveUnsaved(quit);
        else
            quit();
    }
}

void UIManager::Start()
{
    ShowPanel(UIPanel::MainPanel);
    if (GetPanelIsActive(UIPanel::MainPanel))
        qCInfo(startLog) << "On the home screen";
}

void UIManager::FixedUpdate()
{
    if (!m_screenSize.isEmpty())
        RectChangeEvent.Raise(App::System().SafeArea(m_screenSize));
}

void UIManager::Push(BasePanel* panel)
{
    // On the stack before it is entered, so a panel that shows another from its `OnEnter` ends up
    // beneath that one.
    m_panelStact.push_back(panel);
    panel->OnEnter();
}

bool UIManager::PopAndExit()
{
    // Refusing to pop the last panel also assures callers that `GetTopPanel` is not null after a
    // true result.
    if (m_panelStact.size() <= 1)
        return false;
    BasePanel* top = GetTopPanel();
    // Taken off before `OnExit`, so code run by the exit already sees the panel beneath as the top
    // one.
    m_panelStact.pop_back();
    top->OnExit();
    return true;
}

} // namespace vorn
