/*
 * Serves a fixed list of banners. Each picture is registered as a sample under the same name that
 * its record gives as image_oss_id, so the two must stay equal. The reply is built once, when the
 * route is added, and doesn't depend on the request.
 */
#include "sim/web/Routes.h"

namespace vorn {
namespace {

struct Banner {
    const char* name;
    const char* title;
    const char* picture;
    const char* description;
    const char* link;
};

constexpr Banner Banners[] = {
    {"missions", "New missions are waiting", "banner-1.jpg", "Strike the pose and beat the clock.",
     "https://www.kestrom.example/vorn/missions"},
    {"programs", "Snap blocks together and press play", "banner-2.jpg", "Write your first program in a minute.",
     "https://www.kestrom.example/vorn/programs"},
    {"actions", "Teach Vorn a new move", "banner-3.jpg", "Find more moves in the download centre.", ""},
};

} // namespace

void AddBannerRoutes(WebSite& site)
{
    auto list = nlohmann::ordered_json::array();
    for (const Banner& banner : Banners) {
        site.AddSample(banner.picture);
        // Pairs that each begin with a string become one object, whose keys ordered_json keeps in
        // this order.
        list.push_back({{"name", banner.name},
                        {"tips_text", banner.title},
                        {"image_oss_id", banner.picture},
                        {"description", banner.description},
                        {"jump_url", banner.link}});
    }
    site.Post("/common/banner/v2/bannerList", [reply = ContentReply(list)](const WebRequest&) { return reply; });
}

} // namespace vorn
