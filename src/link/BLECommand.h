#pragma once

#include "engine/Bytes.h"
#include "link/CommandType.h"

namespace vorn {

struct BLECommand {
    CommandType Type = CommandType::NonType;
    Bytes Data;

    static BLECommand GetFailureCommand() { return {CommandType::FailureCommand, {}}; }
    /// `NonType` for a number that is no member.
    static CommandType GetType(int number);

    bool operator==(const BLECommand&) const = default;
};

} // namespace vorn
