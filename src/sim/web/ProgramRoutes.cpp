/*
 * Accepts a log upload if the form has a part named "file"; the route stores nothing.
 */
#include "sim/web/Routes.h"

namespace vorn {

void AddProgramRoutes(WebSite& site)
{
    site.Post("/common/resource/app/upload/file/log", [](const WebRequest& request) {
        return request.Part("file") ? SuccessReply() : RefusalReply(4000, "The form has no file");
    });
}

} // namespace vorn
