/*
 * Serves two built-in videos as files and answers a POST that asks for a video by type with the
 * matching file id, in a list.
 */
#include "sim/web/Routes.h"

namespace vorn {

void AddTeachingRoutes(WebSite& site)
{
    const QHash<QString, QString> videoByType{{"1", "teach-pose.mp4"}, {"2", "teach-blocks.mp4"}};
    for (const QString& video : videoByType)
        site.AddSample(video);

    site.Post("/server/appserver/TeacheVideos", [videoByType](const WebRequest& request) {
        auto list = nlohmann::ordered_json::array();
        // An unknown or absent type finds an empty name, so the list stays empty and the reply is
        // still a success.
        if (const QString video = videoByType.value(request.Text("video_type")); !video.isEmpty())
            list.push_back({{"video_oss_id", video.toStdString()}});
        return ContentReply(list);
    });
}

} // namespace vorn
