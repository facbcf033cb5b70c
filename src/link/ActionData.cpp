/*
 * Turns sound keys into byte pairs and poses into a run of byte records. FromPoses() appends one
 * record for each pose, and only the first carries the given sound, as Append() resets it
 * afterwards.
 */
#include "link/ActionData.h"

#include <QStringList>

#include <utility>

namespace vorn {

std::optional<std::uint8_t> ParseByte(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    // The range check keeps 256 or -1 from wrapping round to 0 or 255.
    return ok && std::in_range<std::uint8_t>(value) ? std::optional<std::uint8_t>(value) : std::nullopt;
}

SoundBytes SoundBytes::FromKey(const QString& key)
{
    const QStringList parts = key.split('/');
    if (parts.size() < 2)
        return {};
    const std::optional<std::uint8_t> folder = ParseByte(parts[0]);
    // "12/5" gives folder 12 and name 5, "12/x" gives 12 and 0, and "x/5" gives 0 and None.
    return folder ? SoundBytes{*folder, ParseByte(parts[1]).value_or(0)} : SoundBytes{0, None};
}

std::optional<SoundBytes> SoundBytes::SetBgmVal(const QString& key)
{
    constexpr std::uint8_t RobotSoundFolder = 12;
    if (key.isEmpty())
        return SoundBytes{};
    if (!key.contains('/'))
        return std::nullopt;
    // The key's own folder is ignored: "3/7" gives folder 12 and name 7.
    return SoundBytes{RobotSoundFolder, ParseByte(key.section('/', 1, 1)).value_or(None)};
}

Bytes ActionData::FromPoses(std::span<const VisualActionData> poses, SoundBytes sound)
{
    ActionData records(sound);
    records.m_data.reserve(poses.size() * RecordSize);
    for (const VisualActionData& pose : poses)
        records.Append(pose.JointsData, pose.Speed, pose.Delay);
    return std::move(records.m_data);
}

void ActionData::Append(const Pose& values, int speed, int delay)
{
    m_data.push_back(0);
    for (std::size_t group = 0; group < values.size(); group += 8) {
        // One sign bit for each value, the first in the highest place: if only the first and last
        // of eight are negative, the byte is 10000001, or 129.
        unsigned signs = 0;
        for (const int value : std::span(values).subspan(group, 8))
            signs = signs << 1 | (value < 0);
        m_data.push_back(static_cast<std::uint8_t>(signs));
    }
    // The signs are stored above, so only magnitudes follow. The wider type lets qAbs take even
    // the lowest int.
    for (const qint64 value : values)
        m_data.push_back(static_cast<std::uint8_t>(qAbs(value)));
    m_data.insert(m_data.end(),
                  {static_cast<std::uint8_t>(speed), static_cast<std::uint8_t>(delay), m_sound.folder, m_sound.name});
    m_sound = {};
}

} // namespace vorn
