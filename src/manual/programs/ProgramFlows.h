#pragma once

#include "link/BagPlayLocalActionFile.h"
#include "records/RobotActionModel.h"

/// Saving and loading as the user goes through them. Each shows its screens over the top one, which is then resumed.
namespace vorn::ProgramFlows {

/// Asks for a free name, then for ground or flight unless `type` settles that, and stores what `content` returns;
/// then `saved` runs. If the file can't be written the user is told, and the last dialog stays for another try.
void Save(ProgramKind kind, std::function<QByteArray()> content, std::optional<ActionType> type = {},
          std::function<void()> saved = {});

/// Shows the saved programs of one kind. `edit` gets the key of the one chosen, just before the list closes.
void Load(ProgramKind kind, std::function<void(const QString& key)> edit);

/// Shows the name dialog until it is cancelled or `onName` closes it. Names in use by either kind are refused.
void AskForFreeName(std::function<void(const QString& name)> onName, const QString& confirmText = {});

} // namespace vorn::ProgramFlows
