#include "sim/web/Routes.h"

namespace vorn {
namespace {

/// Answers with the address of the file that "oss_id" names, in the shape that `wrap` gives it.
WebSite::Route AddressRoute(const WebSite& site, std::function<WebReply(const std::string& url)> wrap)
{
    return [&site, wrap](const WebRequest& request) {
        const QString ossId = request.Text("oss_id");
        if (!site.HasFile(ossId))
            return RefusalReply(4004, "No such file");
        return wrap(("http://" + request.headers.value("host") + WebSite::FilePath(ossId)).toStdString());
    };
}

} // namespace

void AddFileRoutes(WebSite& site)
{
    site.Post("/common/resource/amazon/file/url", AddressRoute(site, ContentReply));
    site.Post("/common/resource/aliyun/file/url", AddressRoute(site, ContentReply));
    site.Post("/common/resource/video/url", AddressRoute(site, [](const std::string& url) {
                  return ContentReply({{"video_url", url}});
              }));
}

} // namespace vorn
