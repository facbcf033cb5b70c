#pragma once

#include "engine/Bytes.h"
#include "records/BlockRecords.h"

#include <optional>

namespace vorn {

/// The sound that starts with a program.
struct SoundBytes {
    static constexpr std::uint8_t None = 252;

    std::uint8_t folder = None;
    std::uint8_t name = None;

    /// As the editors and games read "folder/number". A key without a slash is no sound.
    static SoundBytes FromKey(const QString& key);
    /// As the stored-program player reads it: the folder is always 12. Nothing for a key without a slash.
    static std::optional<SoundBytes> SetBgmVal(const QString& key);

    bool operator==(const SoundBytes&) const = default;
};

/// The content of a robot action file: pose records, of which only the first carries the sound. A record is a zero,
/// a sign bit and then a magnitude byte per joint slot, speed, delay and the two sound bytes.
class ActionData {
public:
    static constexpr int RecordSize = 59;

    explicit ActionData(SoundBytes sound = {}) : m_sound(sound) {}

    static Bytes FromPoses(std::span<const VisualActionData> poses, SoundBytes sound = {});

    void Append(const Pose& values, int speed = 30, int delay = 0);
    const Bytes& Data() const { return m_data; }

private:
    SoundBytes m_sound;
    Bytes m_data;
};

/// A decimal number from 0 to 255.
std::optional<std::uint8_t> ParseByte(const QString& text);

} // namespace vorn
