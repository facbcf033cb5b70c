#pragma once

#include "app/ui/BasePanel.h"
#include "app/ui/UIPanel.h"
#include "engine/AppWide.h"
#include "records/ExtensionClass.h"

#include <QPointer>

#include <map>

namespace vorn {

/// Owns the screens and the stack of those shown. `ShowPanel` pairs with `ClosePanel`, `ShowOverPanel` with
/// `CloseAndResumePanel`; the home screen is never closed.
class UIManager : public vorn::Behaviour, public AppWide<UIManager> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the main scene")
    Q_PROPERTY(vorn::View* homeRobot READ HomeRobot NOTIFY homeRobotChanged)

public:
    using Factory = std::function<BasePanel*(QObject* parent)>;

    void Register(UIPanel id, Factory factory) { m_factories[id] = std::move(factory); }
    /// Each class under the identifier of its name.
    template <class... Panels>
    void Register()
    {
        (Register(IdOf<Panels>(), [](QObject* parent) { return new Panels(parent); }), ...);
    }

    /// Exits the top panel and enters this one.
    void ShowPanel(UIPanel id);
    /// Pauses the top panel, which stays in view, and enters this one.
    void ShowOverPanel(UIPanel id);
    /// Leaves the top panel running.
    void ShowRecordVideoPanel(UIPanel id);
    void ClosePanel();
    /// Closes this panel and those shown over it, whatever has been shown meanwhile. Not if it is not shown.
    void ClosePanel(const BasePanel& panel);
    void CloseAndResumePanel();
    void CloseAllPanel();

    /// Makes the panel if need be. Null if no class is registered for it.
    BasePanel* GetPanel(UIPanel id);
    /// The panel under the identifier of the class's name; null as well when a program has put another class there.
    template <class Panel>
    Panel* GetPanel()
    {
        return static_cast<Panel*>(GetPanelOfClass(Panel::staticMetaObject));
    }
    bool CheckPanelIsInit(UIPanel id) const { return m_panelsDic.contains(id); }
    /// A paused panel counts as active.
    bool GetPanelIsActive(UIPanel id) const;
    BasePanel* GetTopPanel() const { return m_panelStact.empty() ? nullptr : m_panelStact.back(); }

    /// The name of the item in which the recording screen is placed; empty for the whole window.
    void SetRecordPanelParent(const QString& itemName) { m_recordTrans = itemName; }
    QString GetRecordPanelParent() const { return m_recordTrans; }
    /// The missions game that the user has chosen.
    void SetToPanel(UIPanel id) { m_toPanel = id; }
    UIPanel GetToPanel() const { return m_toPanel; }
    /// The 3D robot of the home screen, once its scene is loaded.
    void SetHomeRobot(View* robot);
    View* HomeRobot() const { return m_homeRobot; }

    void UpdataLanguage();

    /// In pixels.
    void SetScreenSize(QSizeF size) { m_screenSize = size; }
    QSizeF ScreenSize() const { return m_screenSize; }

    /// Takes a key that no control has taken.
    Q_INVOKABLE void KeyPressed(int key);

    /// The safe area in pixels, on every tick.
    Event<const QRectF&> RectChangeEvent;

signals:
    void panelCreated(vorn::View* panel);
    void languageChanged();
    void homeRobotChanged();

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    template <class Panel>
    static UIPanel IdOf()
    {
        return ExtensionClass::ToEnum<UIPanel>(View::ClassName(Panel::staticMetaObject)).value();
    }

    BasePanel* GetPanelOfClass(const QMetaObject& type);
    void Push(BasePanel* panel);
    bool PopAndExit();

    std::map<UIPanel, Factory> m_factories;
    std::map<UIPanel, BasePanel*> m_panelsDic;
    std::vector<BasePanel*> m_panelStact;
    UIPanel m_toPanel = UIPanel::ManualPanel;
    QString m_recordTrans;
    QPointer<View> m_homeRobot;
    QSizeF m_screenSize{1600, 900};
};

} // namespace vorn
