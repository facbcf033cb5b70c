#pragma once

#include <QStringList>

/// The sounds that the robot carries. A key is the folder's number, a slash and the sound's name.
namespace vorn::RobotSounds {

inline const QString NoVoiceLine = "12/000";

/// The spoken lines that are always open, beginning with `NoVoiceLine`.
QStringList NormalAudios();
/// The spoken lines that missions unlock.
QStringList NeedUnLockAudios();
/// The background music, beginning with the empty key for none.
QStringList BackgroundAudios();

/// The empty key and `NoVoiceLine` both stand for no sound.
bool IsSilence(const QString& key);
bool IsSameSound(const QString& key, const QString& other);
/// A key that stands for no sound stops the robot instead.
void Play(const QString& key);

} // namespace vorn::RobotSounds
