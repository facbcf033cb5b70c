/*
 * Makes the sample videos reachable under fixed extra paths by handing each request on to the
 * site's own file route, and answers one POST with a fixed list of two titles.
 */
#include "sim/web/Routes.h"

namespace vorn {

void AddTestSceneRoutes(WebSite& site)
{
    const std::map<QString, QString> samplesByPath{{"/1.mp4", "teach-pose.mp4"},
                                                   {"/2.mp4", "teach-blocks.mp4"},
                                                   {"/3.mp4", "teach-pose.mp4"},
                                                   {"/video/12333.mp4", "teach-blocks.mp4"}};
    for (const auto& [path, sample] : samplesByPath) {
        // The request is taken by value so that its path can be replaced: a GET of /1.mp4 is
        // answered as /files/teach-pose.mp4. If that sample has not been added to the site, the
        // answer is 404.
        site.Get(path, [&site, file = WebSite::FilePath(sample)](WebRequest request) {
            request.path = file;
            return site.Answer(request);
        });
    }

    site.Post("/op/getOVlist_v2", [](const WebRequest&) {
        return SuccessReply({{"vod_list", {{{"title", "Bedtime story"}}, {{"title", "Counting song"}}}}});
    });
}

} // namespace vorn
