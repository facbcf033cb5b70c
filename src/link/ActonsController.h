#pragma once

#include "link/BagPlayLocalActionFile.h"
#include "records/RobotActionModel.h"

namespace vorn {

/// Plays one row of the action list: an action stored on the robot, or a local program.
class ActonsController : public AppWide<ActonsController> {
public:
    using ProgramPath = std::function<QString(ProgramKind kind, const QString& key)>;
    using Callback = BagPlayLocalActionFile::Callback;

    explicit ActonsController(ProgramPath programPath) : m_programPath(std::move(programPath)) {}

    /// `callback` runs once, possibly at once, and possibly after the caller's screen has closed. With `Done` the
    /// play has begun; with anything else no progress will come.
    void PlayRobotAction(const QString& actionName, ActionType type, const RobotActionModel& row, Callback callback);

private:
    void Play(const QString& actionName, ActionType type, const RobotActionModel& row, const Callback& callback);

    ProgramPath m_programPath;
};

} // namespace vorn
