/*
 * Takes pictures and feedback texts. An uploaded picture is stored in the site under a new id,
 * which the reply hands back; the feedback itself is only checked for text.
 */
#include "sim/web/Routes.h"

namespace vorn {

void AddFeedbackRoutes(WebSite& site)
{
    // Both upload paths get a copy of this lambda, so they share one count to keep their ids
    // apart.
    const auto upload = [&site, count = std::make_shared<int>(0)](const WebRequest& request) {
        const FormPart* picture = request.Part("file");
        if (!picture)
            return RefusalReply(4000, "The form has no file");
        const QString ossId = QString("feedback-%1.jpg").arg(++*count);
        site.AddFile(ossId, picture->content);
        return ContentReply({{"file_oss_id", ossId.toStdString()}});
    };
    site.Post("/common/resource/amazon/upload/file", upload);
    site.Post("/common/resource/aliyun/upload/file", upload);

    site.Post("/common/feedback/upload/feedback", [](const WebRequest& request) {
        if (request.Text("opinion").isEmpty())
            return RefusalReply(4000, "The feedback has no text");
        return SuccessReply({{"msg", "Feedback received"}});
    });
}

} // namespace vorn
