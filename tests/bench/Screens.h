#pragma once

#include "app/ui/Stage.h"
#include "app/ui/UIManager.h"
#include "bench/Measure.h"

#include <private/qquickwindow_p.h>

namespace vorn {

/// Those that need nothing chosen beforehand.
inline constexpr std::array Screens{
    UIPanel::SettingPanel,       UIPanel::ActionsPanel,       UIPanel::DownActionsPanel,
    UIPanel::ControlPanel,       UIPanel::CustomProgramPanel, UIPanel::ChooseGamePanel,
    UIPanel::ChooseMissionPanel, UIPanel::ManualPanel,        UIPanel::BlockPanel,
};

/// Our own work: everything up to the drawing.
inline double Open(UIPanel screen)
{
    return MillisecondsOf([screen] {
        UIManager::Instance().ShowPanel(screen);
        QQuickWindowPrivate::get(&Stage::Instance().Window())->polishItems();
    });
}

} // namespace vorn
