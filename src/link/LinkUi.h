#pragma once

#include "engine/AppWide.h"
#include "link/Outcome.h"

#include <functional>

namespace vorn {

/// What the link needs of the user interface.
class LinkUi : public AppWide<LinkUi> {
public:
    virtual ~LinkUi() = default;

    /// Calls are not counted: the first close hides the overlay.
    virtual void ShowWaiting() = 0;
    virtual void CloseWaiting() = 0;
    /// Tells the user why a play or an upload failed.
    virtual void ShowFailure(Outcome outcome) = 0;
    /// Answers exactly once; at once with true unless the robot is known to stand on the ground.
    virtual void ConfirmFlightAction(std::function<void(bool confirmed)> answer) = 0;
};

/// Shows the waiting overlay while it lives, so that a routine which is stopped or ends early leaves none behind.
class WaitingScope {
public:
    WaitingScope() { LinkUi::Instance().ShowWaiting(); }
    ~WaitingScope() { LinkUi::Instance().CloseWaiting(); }

private:
    Q_DISABLE_COPY_MOVE(WaitingScope)
};

} // namespace vorn
