#pragma once

#include "blocks/game/BlockGamePanel.h"
#include "harness/AppRig.h"

namespace vorn {

BlockGamePanel& BlockGame();

/// Opens the game as the preview does, and waits until the robot is in its mode. Needs no window.
void OpenBlockMission(AppRig& rig, const MissionModel& mission);
/// Drags a template to a workspace point. Returns the new block, or null if it was not offered or not admitted.
VisualViewBase* DropBlock(AppRig& rig, TempBlockUI* source, QPointF point);
/// Builds the answer's next step from the palette, with the values that the pickers hint at.
void BuildNextStep(AppRig& rig, const MissionModel& mission);
/// Presses Play and waits for the run's end.
void PlayBlocks(AppRig& rig);

/// From the open game: builds and plays every step, and completes. The passed popup is left open.
void WinBlockMission(AppRig& rig, int index);

} // namespace vorn
