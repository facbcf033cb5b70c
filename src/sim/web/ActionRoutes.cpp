/*
 * Offers a fixed catalogue of actions for download. For each entry it registers the action file, a
 * video and a cover picture with the site under ids built from the entry's id, and adds a record
 * that names them to one list. The list is complete before the route takes its copy, and each
 * request gets the same one.
 */
#include "records/ActionModel.h"
#include "records/JsonHelper.h"
#include "sim/robot/StockActions.h"
#include "sim/web/Routes.h"

namespace vorn {

void AddActionRoutes(WebSite& site)
{
    const struct {
        QString id;
        QString name;
        ActionType type;
    } offers[]{
        {"disco", "Moon Disco", ActionType::Land},   {"comet", "Comet Chase", ActionType::Rack},
        {"parade", "Star Parade", ActionType::Land}, {"surfer", "Sunset Surfer", ActionType::Rack},
        {"riddle", "Bright Idea", ActionType::Land}, {"sunrise", "Morning Stretch", ActionType::Land},
    };

    Json list = Json::array();
    for (const auto& [id, name, type] : offers) {
        const ActionModel action{.id = id,
                                 .name = name,
                                 .time = 3,
                                 .video_oss_id = "action-" + id + ".mp4",
                                 .action_file_name = QString(name).replace(' ', '_') + ".sh",
                                 .action_oss_id = "action-" + id + ".sh",
                                 .mode = static_cast<int>(type),
                                 .cover_image_oss_id = "action-" + id + ".jpg"};
        // The list's size before the push numbers the actions from 0, so disco gets
        // OfferedAction(0), and a new order of the offers changes their moves.
        const Bytes file = OfferedAction(static_cast<int>(list.size()));
        site.AddFile(action.action_oss_id, QByteArrayView(file).toByteArray());
        site.AddSample(action.video_oss_id);
        site.AddSample(action.cover_image_oss_id);
        // Parsed back from text, so that the list holds objects and not strings.
        list.push_back(*ParseJson(JsonHelper::ToJson(action)));
    }
    site.Post("/server/appserver/Stunt", [list](const WebRequest&) { return ContentReply(list); });
}

} // namespace vorn
