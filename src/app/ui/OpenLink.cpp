/*
 * Hands the address to the system, and shows a toast if `OpenUrl` returns false.
 */
#include "app/ui/OpenLink.h"

#include "app/App.h"
#include "app/ui/TipManager.h"

namespace vorn {

void OpenLink(const QString& url)
{
    if (!App::System().OpenUrl(url))
        Toast("TEXT_LinkFailed");
}

} // namespace vorn
