/*
 * Ties the panel and tip types of the actions feature to the app's two interface singletons.
 * UIManager gets the full panels, TipManager gets one type for each of its tip slots, and
 * recording is given the panel manager to work with.
 */
#include "actions/ActionsFeature.h"

#include "actions/control/ControlPanel.h"
#include "actions/download/DownActionsPanel.h"
#include "actions/download/DownCenterItemDetailTipPanel.h"
#include "actions/library/ActionTips.h"
#include "actions/library/ActionsPanel.h"
#include "actions/media/ActionsRecordVideoPanel.h"
#include "actions/media/RecordVideoPanel.h"
#include "actions/media/RecordingManager.h"
#include "actions/sounds/AudioTipPanel.h"
#include "actions/sounds/PlayAudioPanel.h"
#include "app/ui/TipManager.h"
#include "app/ui/UIManager.h"

namespace vorn {

void RegisterActions()
{
    UIManager& panels = UIManager::Instance();
    panels.Register<ActionsPanel, DownActionsPanel>();
    panels.Register<ControlPanel, PlayAudioPanel>();
    panels.Register<ActionsRecordVideoPanel, RecordVideoPanel>();
    // Call RegisterActions once: a second call would make another RecordingManager, and no pointer
    // to the first is kept here.
    new RecordingManager(&panels);

    TipManager& tips = TipManager::Instance();
    tips.m_actionTipPanel.Register<ActionTipPanel>();
    tips.ShowActionPartTipPanel.Register<ActionPartTipPanel>();
    tips.ShowmDownCenterItemDetailTipPanel.Register<DownCenterItemDetailTipPanel>();
    tips.ShowAudioTipPlanel.Register<AudioTipPanel>();
}

} // namespace vorn
