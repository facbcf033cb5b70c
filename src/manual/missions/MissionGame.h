#pragma once

#include "records/MissionRecords.h"

namespace vorn {

/// What the panels of both missions games implement, so that the preview can open either.
class MissionGame {
public:
    virtual ~MissionGame() = default;

    /// Called just before the panel is shown, with a mission whose data can be read. The mission may be copied.
    virtual void Open(const MissionModel& mission) = 0;
};

} // namespace vorn
