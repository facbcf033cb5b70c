#include "sim/web/Routes.h"

namespace vorn {

void AddActionRoutes(WebSite& site)
{
    site.Post("/server/appserver/Stunt",
              [](const WebRequest&) { return ContentReply(nlohmann::ordered_json::array()); });
}

} // namespace vorn
