/*
 * Fills one card from an action and loads its cover in the background, skipping the work when
 * nothing relevant has changed.
 */
#include "actions/download/DownCenterItem.h"

#include "app/ui/TipManager.h"
#include "app/web/NetHelper.h"
#include "app/web/WebService.h"
#include "engine/Log.h"
#include "engine/RoutineHost.h"

namespace vorn {

void DownCenterItem::Init(const ActionModel& action, DownloadCallback callback)
{
    // Stored before the early return, so even an unchanged card gets the new callback.
    _downActionToRobotCallback = std::move(callback);
    if (_actionModel) {
        // A new file alone is no reason to fetch the cover again.
        _actionModel->action_oss_id = action.action_oss_id;
        const bool isSame = _actionModel->Equals(action);
        Log::Info(isSame ? "相同" : "不相同");
        if (isSame)
            return;
    }
    _actionModel = action;
    SetName(action.name);
    // Mode 0 is shown as sign 1, and other modes are shown as they are.
    SetSign(action.mode == 0 ? 1 : action.mode);
    if (!action.cover_image_oss_id.isEmpty())
        RoutineHost::Run(FetchCover(this, action.cover_image_oss_id));
}

void DownCenterItem::PlayVideoEvent() const
{
    TipManager::Instance().ShowmDownCenterItemDetailTipPanel(*_actionModel, _downActionToRobotCallback);
}

Routine DownCenterItem::FetchCover(QPointer<DownCenterItem> card, QString ossId)
{
    const QString url = co_await WebService::RequestFileUrl(ossId, ActionFileStore);
    if (url.isEmpty())
        co_return;
    Log::Info(url);
    const QImage picture = co_await NetHelper::SendImgRequest(url);
    // The card may have gone or been given another cover during the two waits, and a late picture
    // must not replace the newer one.
    if (card && card->_actionModel->cover_image_oss_id == ossId)
        card->SetCover(picture);
}

} // namespace vorn
