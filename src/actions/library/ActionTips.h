#pragma once

#include "app/ui/Overlay.h"
#include "records/PartType.h"

namespace vorn {

/// Shows the accessories that one action needs, and offers to play it.
class ActionPartTipPanel : public vorn::Overlay {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the overlay manager")
    VORN_PROPERTY(QStringList, parts, Parts, {})

public:
    using Overlay::Overlay;

    void Open(PartType mask, std::function<void()> confirmEvent);
    void Close() override;
    Q_INVOKABLE void ConfirmBtnClicked();

private:
    std::function<void()> _confirmEvent;
};

/// The help of the action library.
class ActionTipPanel : public vorn::Overlay {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the overlay manager")

public:
    using Overlay::Overlay;

    void Close() override;
};

} // namespace vorn
