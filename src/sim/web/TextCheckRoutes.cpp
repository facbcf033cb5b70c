#include "sim/web/Routes.h"

namespace vorn {

void AddTextCheckRoutes(WebSite& site)
{
    site.Post("/common/check/text", [](const WebRequest& request) {
        return request.Text("text").trimmed().isEmpty() ? RefusalReply(4001, "The name is not allowed")
                                                        : SuccessReply();
    });
}

} // namespace vorn
