#pragma once

#include "engine/AppWide.h"
#include "link/Outcome.h"

#include <functional>
#include <optional>

namespace vorn {

/// What the link needs of the user interface.
class LinkUi : public AppWide<LinkUi> {
public:
    virtual ~LinkUi() = default;

    /// Tells the user why a play or an upload failed.
    virtual void ShowFailure(Outcome outcome) = 0;
    /// Answers exactly once; at once with true unless the robot is known to stand on the ground.
    virtual void ConfirmFlightAction(std::function<void(bool confirmed)> answer) = 0;

    /// The robot is gone: the waiting overlay goes, and the waits open now no longer hold it, since some of them
    /// wait for the robot until their screen is left.
    void DropWaits();

protected:
    /// Asked as a wait opens: whether the overlay may show for it. A wait that may not holds no overlay.
    virtual bool MayShowWaiting() const { return true; }
    virtual void SetWaitingShown(bool shown) = 0;

private:
    friend class WaitingScope;

    /// The round of waits that this one belongs to; none if it holds no overlay.
    std::optional<int> OpenWait();
    void CloseWait(std::optional<int> round);

    int m_openWaits = 0;
    int m_round = 0;
};

/// A wait: the waiting overlay shows while any is open, so that one which ends leaves the others covered, and a
/// routine which is stopped or ends early leaves none behind.
class WaitingScope {
public:
    WaitingScope() : m_round(LinkUi::Instance().OpenWait()) {}
    ~WaitingScope()
    {
        if (LinkUi::Exists())
            LinkUi::Instance().CloseWait(m_round);
    }

private:
    Q_DISABLE_COPY_MOVE(WaitingScope)

    const std::optional<int> m_round;
};

} // namespace vorn
