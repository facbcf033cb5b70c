#include "sim/web/Routes.h"

namespace vorn {

void AddRankRoutes(WebSite& site)
{
    site.Post("/server/gameserver/query/game/rank",
              [](const WebRequest&) { return ContentReply(nlohmann::ordered_json::array()); });
    site.Post("/server/gameserver/query/my/rank", [](const WebRequest&) {
        return SuccessReply({{"percent", "100%"}, {"ranking", 1}});
    });
    site.Post("/server/gameserver/upload/rank", [](const WebRequest&) { return SuccessReply(); });
}

} // namespace vorn
