/*
 * Decides whether a text may be used as a name; a refusal carries code 4001 in the envelope, not
 * an HTTP error status.
 */
#include "sim/web/Routes.h"

namespace vorn {

void AddTextCheckRoutes(WebSite& site)
{
    site.Post("/common/check/text", [](const WebRequest& request) {
        constexpr int LongestName = 20;
        // Trimmed before the checks, so 20 characters between spaces pass and a name of spaces
        // alone is refused as empty.
        const QString name = request.Text("text").trimmed();
        const bool isRefused = name.isEmpty() || name.size() > LongestName || name.contains('@') ||
                               name.contains("stupid", Qt::CaseInsensitive);
        return isRefused ? RefusalReply(4001, "The name is not allowed") : SuccessReply();
    });
}

} // namespace vorn
