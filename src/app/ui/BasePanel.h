#pragma once

#include "app/ui/View.h"

namespace vorn {

/// A screen. The panel manager makes it on first use and keeps it. Every override runs the base step.
class BasePanel : public vorn::View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the panel manager")

public:
    explicit BasePanel(QObject* parent);

    virtual void OnEnter();
    /// Another panel is shown over this one.
    virtual void OnPause();
    virtual void OnResume();
    /// Hides the panel, which ends its routines.
    virtual void OnExit();
    /// The language has changed. Texts that the template looks up by key follow by themselves.
    virtual void SetLangText() {}
    /// Work that leaving would throw away and that has never been saved. Back and the back key ask first.
    virtual bool HoldsUnsavedWork() const { return false; }
    /// What back does: `leave` runs at once, or, while there is unsaved work, only if the user agrees to lose it.
    /// By default it closes the top panel. Once `leave` has run, back does nothing and the panel takes no input
    /// until it has been exited or entered again.
    void LeaveAfterAsking(std::function<void()> leave = {});
    /// The user has chosen to leave, and the panel is on its way out; it may hand the robot back first.
    bool IsLeaving() const { return m_isLeaving; }

private:
    Subscription m_safeAreaUpdates;
    bool m_isLeaving = false;
};

} // namespace vorn
