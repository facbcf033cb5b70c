#pragma once

#include "app/web/WebService.h"

/// The requests of the missions' leaderboards. Each shows the waiting overlay until it ends, so run them on the routine
/// host.
namespace vorn::Leaderboard {

using Reply = std::optional<ServiceReply>;

Task<Reply> QueryOwnRank(QString gameName, qint64 milliseconds);
Task<Reply> QueryTopList(QString gameName);
Task<Reply> CheckName(QString userName);
Task<Reply> Upload(QString gameName, QString userName, qint64 milliseconds);

/// Whether there is a reply and it reports success. A refusal's message is shown and logged.
bool Accept(const Reply& reply);

} // namespace vorn::Leaderboard
