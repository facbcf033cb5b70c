/*
 * Finds the teaching video for a type and plays it in the overlay. Open puts up the waiting
 * overlay and starts FindAndPlay, which gets the video's id and then its URL. The user may close
 * the panel before the answer comes.
 */
#include "app/screens/TeachVideoTipPanel.h"

#include "app/ui/TipManager.h"
#include "app/web/NetUrl.h"
#include "app/web/WebService.h"
#include "engine/RoutineHost.h"

namespace vorn {
namespace {

/// Empty on any failure.
Task<QString> RequestTeachingVideoUrl(QString type)
{
    const Json body = WebService::WithSerial({{"video_type", type}, {"model", WebService::Model}});
    const Json videos = co_await WebService::RequestContent(NetUrl::TeacherVideoUrl(), body);
    if (!videos.is_array() || videos.empty())
        co_return QString();
    // Only the first video of the answer is used.
    const QString id = AsText(Member(videos.front(), "video_oss_id"));
    if (id.isEmpty())
        co_return QString();
    co_return co_await WebService::RequestVideoUrl(NetUrl::GetVideoUrl(), id);
}

} // namespace

void TeachVideoTipPanel::Open(const QString& type)
{
    // Close undoes this registration.
    TipManager::Instance().AddDisConnectDestory(this);
    m_lookingUp.emplace();
    RoutineHost::Run(FindAndPlay(this, type));
}

void TeachVideoTipPanel::Close()
{
    TipManager::Instance().RemoveDisConnectDestory(this);
    // A slow service would otherwise block the editor, and the only way out would cost the unsaved program.
    m_lookingUp.reset();
    Overlay::Close();
}

Routine TeachVideoTipPanel::FindAndPlay(QPointer<TeachVideoTipPanel> panel, QString type)
{
    const QString url = co_await RequestTeachingVideoUrl(type);
    // The routine runs on the host and holds only a weak pointer, so the panel may be gone or
    // destroyed by now.
    if (!panel || panel->IsDestroyed())
        co_return;
    panel->m_lookingUp.reset();
    panel->SetFailed(url.isEmpty());
    if (!url.isEmpty())
        panel->m_videoPlayController->InitVideo(url);
}

} // namespace vorn
