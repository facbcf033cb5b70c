#pragma once

#include <QString>

namespace vorn {

/// Where an action is played: on the ground or on the flight stand.
enum class ActionType { Land = 1, Rack = 2 };

/// One row of the action list.
struct RobotActionModel {
    enum Source { LocalProgram = 0, StoredOnRobot = 1 };

    /// The action's name on the robot, or the key of a local program.
    QString name;
    /// An `ActionType`, as a number.
    int mode = 0;
    int type = LocalProgram;
    bool isBlock = false;
};

} // namespace vorn
