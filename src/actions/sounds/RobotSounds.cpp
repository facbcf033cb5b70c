/*
 * Builds the key lists from number ranges and turns a key into a command for the robot. The voice
 * lines fall into two lists without overlap, because the open ones are whatever the missions'
 * lines leave over.
 */
#include "actions/sounds/RobotSounds.h"

#include "link/BLEController.h"

namespace vorn::RobotSounds {
namespace {

constexpr int LastVoiceLine = 137;
/// Each mission unlocks three lines in a row.
constexpr std::array FirstOfEachReward{6,  12, 18, 24, 30, 36,  42,  48,  54,  60,
                                       69, 76, 83, 90, 97, 104, 111, 118, 125, 132};

// Includes both ends and pads to three digits: "12/" from 6 to 8 gives "12/006", "12/007" and
// "12/008".
QStringList Keys(const QString& folder, int first, int last)
{
    QStringList keys;
    for (int number = first; number <= last; ++number)
        keys << folder + QString::number(number).rightJustified(3, '0');
    return keys;
}

} // namespace

QStringList NormalAudios()
{
    QStringList keys = Keys("12/", 0, LastVoiceLine);
    // The capture builds the locked list once, not once per key. Of 138 lines, 20 rewards of three
    // take 60 and leave 78; the last reward covers 132 to 134, so 135 to 137 stay open.
    keys.removeIf([locked = NeedUnLockAudios()](const QString& key) { return locked.contains(key); });
    return keys;
}

QStringList NeedUnLockAudios()
{
    QStringList keys;
    for (const int first : FirstOfEachReward)
        keys += Keys("12/", first, first + 2);
    return keys;
}

QStringList BackgroundAudios()
{
    const auto range = std::bind_front(Keys, "11/");
    return QStringList() << "" << range(1, 20) << "11/020-2" << range(21, 24) << range(26, 32) << range(101, 102)
                         << range(114, 116) << range(202, 213) << "11/215";
}

bool IsSilence(const QString& key)
{
    return key.isEmpty() || key == NoVoiceLine;
}

bool IsSameSound(const QString& key, const QString& other)
{
    return key == other || (IsSilence(key) && IsSilence(other));
}

void Play(const QString& key)
{
    if (IsSilence(key))
        BLEController::Instance().Send(CommandType::StopMove);
    else
        BLEController::Instance().Send(CommandType::PlayAudioInFolder, BLEController::GetDataBytes(key));
}

} // namespace vorn::RobotSounds
