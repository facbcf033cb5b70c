#pragma once

#include "app/ui/BasePanel.h"
#include "manual/missions/HorizontalScroll.h"

namespace vorn {

/// The missions of the chosen game, as a carousel of cards.
class ChooseMissionPanel : public vorn::BasePanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the panel manager")
    Q_PROPERTY(vorn::HorizontalScroll* manualScroll MEMBER m_manualScroll CONSTANT)
    Q_PROPERTY(vorn::HorizontalScroll* blockScroll MEMBER m_blockScroll CONSTANT)

public:
    using BasePanel::BasePanel;

    void OnEnter() override;
    void OnResume() override;

private:
    HorizontalScroll* m_manualScroll = new HorizontalScroll(this);
    HorizontalScroll* m_blockScroll = new HorizontalScroll(this);
};

} // namespace vorn
