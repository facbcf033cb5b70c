#pragma once

#include "app/ui/Overlay.h"
#include "app/ui/OverlayRequests.h"

namespace vorn {

/// Picks a whole number within a range.
class GetValueOnSliderScript : public vorn::Overlay {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the overlay manager")
    VORN_PROPERTY(QString, title, Title, {})
    VORN_PROPERTY(QString, tips, Tips, {})
    VORN_PROPERTY(int, minimum, Minimum, 0)
    VORN_PROPERTY(int, maximum, Maximum, 0)
    VORN_PROPERTY(int, value, Value, 0)
    /// Shown after the value, as the block shows it.
    VORN_PROPERTY(QString, unit, Unit, {})

public:
    using Overlay::Overlay;

    void Open(ValueRequest request);
    void ShowUnit(const QString& unit) { SetUnit(unit); }
    Q_INVOKABLE void Slide(int value) { SetValue(std::clamp(value, Minimum(), Maximum())); }
    Q_INVOKABLE void BtnClick(const QString& name);

private:
    std::function<void(int)> ResultValue;
};

} // namespace vorn
