/*
 * Keeps one action as a flat record whose Fields list ties its members to their JSON keys for
 * reading and writing.
 */
#pragma once

#include "records/RobotActionModel.h"

#include <optional>

namespace vorn {

/// An action that the web service offers.
struct ActionModel {
    QString id;
    QString name;
    int time = 0;
    QString video_oss_id;
    QString action_file_name;
    QString action_oss_id;
    int accessories = 0;
    QString events;
    /// 1 ground, 2 flight, 3 both.
    int mode = 0;
    QString cover_image_oss_id;

    bool operator==(const ActionModel&) const = default;
    bool Equals(const ActionModel& other) const { return *this == other; }

    // Cuts at the first dot: "wave.v2.bin" gives "wave", and a name without a dot stays whole.
    QString NameOnRobot() const { return action_file_name.section('.', 0, 0); }
    /// Nothing if the robot has no folder for the mode.
    std::optional<ActionType> Folder() const
    {
        // 1 and 2 are cast directly, so ActionType has to number its members the same way; 3 and
        // the default 0 give nothing.
        return mode == 1 || mode == 2 ? std::optional(static_cast<ActionType>(mode)) : std::nullopt;
    }

    static void Fields(auto& self, auto&& field)
    {
        field("id", self.id);
        field("name", self.name);
        field("time", self.time);
        field("video_oss_id", self.video_oss_id);
        field("action_file_name", self.action_file_name);
        field("action_oss_id", self.action_oss_id);
        field("accessories", self.accessories);
        field("events", self.events);
        field("mode", self.mode);
        field("cover_image_oss_id", self.cover_image_oss_id);
    }
};

} // namespace vorn
