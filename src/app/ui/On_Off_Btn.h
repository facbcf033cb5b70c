#pragma once

#include "engine/Property.h"

#include <QtQml/qqmlregistration.h>

#include <functional>

namespace vorn {

/// The state of an on/off switch, and its look. `OnOffSwitch` draws the look, which follows the state unless it is
/// set on its own.
class On_Off_Btn : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a panel")
    VORN_PROPERTY(bool, isOn, IsOn, false)
    VORN_PROPERTY(bool, looksOn, LooksOn, false)

public:
    using QObject::QObject;

    // Neither of these two calls back.
    void Init(bool isOn, std::function<void(bool)> onToggled);
    void SetState(bool isOn);
    bool GetOn_Off() const { return IsOn(); }

    Q_INVOKABLE void Press();
    /// Toggles, exactly as a press does.
    void SetOff() { Press(); }
    void Dispose() { On_Off_Btn_Event = {}; }

    // These two change the look alone: the first shows the look of on, the second that of off.
    void OffStyle() { SetLooksOn(true); }
    void OnSytle() { SetLooksOn(false); }

private:
    std::function<void(bool)> On_Off_Btn_Event;
};

} // namespace vorn
