/*
 * Holds the robot's status reports as plain values. The two models describe themselves through
 * `Fields`, which hands the callback a key and the matching member, pair after pair, so the
 * callback decides whether values are read or written. The ten-byte state message is filled by
 * position in its constructor instead.
 */
#pragma once

#include "engine/Bytes.h"

namespace vorn {

/// The robot's short status.
struct DeviceInfoModel {
    int Battery = 0;
    int volume = 0;
    bool wifi_status = false;
    bool ble_status = false;

    static void Fields(auto& self, auto&& field)
    {
        // This key has a capital B, while the detail model uses lower case, so the two are not
        // interchangeable.
        field("Battery", self.Battery);
        field("volume", self.volume);
        field("wifi_status", self.wifi_status);
        field("ble_status", self.ble_status);
    }
};

struct DeviceDetailInfoModel {
    QString name;
    QString version;
    QString sn;
    QString mac;
    int battery = 0;
    int volume = 0;
    bool wifi_status = false;
    bool ble_status = false;
    bool climb_up = false;
    bool move_speed = false;
    bool auto_shutdown = false;
    bool auto_pose = false;

    static void Fields(auto& self, auto&& field)
    {
        field("name", self.name);
        field("version", self.version);
        field("sn", self.sn);
        field("mac", self.mac);
        field("battery", self.battery);
        field("volume", self.volume);
        field("wifi_status", self.wifi_status);
        field("ble_status", self.ble_status);
        field("climb_up", self.climb_up);
        field("move_speed", self.move_speed);
        field("auto_shutdown", self.auto_shutdown);
        field("auto_pose", self.auto_pose);
    }
};

/// The ten bytes of a `States` reply.
struct RobotStateMSG {
    // The order of the pointer list decides which byte lands in which member. A short reply leaves
    // the rest at 0: bytes 1, 80, 5 give Pattern 1, Battery 80, Volume 5 and seven zeros. Bytes
    // past the tenth are ignored.
    explicit RobotStateMSG(ByteSpan data)
    {
        std::size_t next = 0;
        for (int* field :
             {&Pattern, &Battery, &Volume, &PlayProgress, &Gyros, &Speed, &Charg, &AutoOff, &AutoTurn, &AutoPose})
            *field = next < data.size() ? data[next++] : 0;
    }

    int Pattern;
    int Battery;
    int Volume;
    int PlayProgress;
    int Gyros;
    int Speed;
    int Charg;
    int AutoOff;
    int AutoTurn;
    int AutoPose;
};

} // namespace vorn
