/*
 * Shows the banners as a ring and fills in their pictures as they arrive. Init shows the first
 * banner and starts one LoadImg for each; SetImgDic stores a finished picture and has the current
 * banner shown anew.
 */
#include "app/screens/NotificationTipPanel.h"

#include "app/App.h"
#include "app/ui/OpenLink.h"
#include "app/web/NetHelper.h"
#include "app/web/WebService.h"

namespace vorn {

void NotificationTipPanel::Init(const std::vector<NotificationModel>& banners)
{
    _notificationModels = banners;
    ChooseSpot(0);
    for (int index = 0; index < Count(); ++index)
        StartRoutine(LoadImg(index));
}

void NotificationTipPanel::ChooseSpot(int index)
{
    if (Count() == 0)
        return;
    // Adding the count keeps the remainder from going negative: of 3 banners, -1 gives 2 and 3
    // gives 0.
    SetCurrentIndex((index + Count()) % Count());
    const NotificationModel& banner = _notificationModels[CurrentIndex()];
    SetTitle(banner.tips_text);
    SetPicture(_imgDic.value(banner.image_url));
    SetHasLink(!banner.jump_url.isEmpty());
}

void NotificationTipPanel::OnClickOpenUrlBtn()
{
    if (HasLink())
        OpenLink(_notificationModels[CurrentIndex()].jump_url);
}

Routine NotificationTipPanel::LoadImg(int index)
{
    const QString url = co_await WebService::RequestFileUrl(_notificationModels[index].image_oss_id, "banner");
    if (url.isEmpty())
        co_return;
    Log::Info(QString::number(index));
    // Must be set before the download ends, because ChooseSpot finds the picture by this URL.
    _notificationModels[index].image_url = url;
    Log::Info(url);
    StartRoutine(NetHelper::SendImgsRequest(url, std::bind_front(&NotificationTipPanel::SetImgDic, this)));
}

void NotificationTipPanel::SetImgDic(const QString& url, const QImage& picture)
{
    Log::Info("获取图片有返回结果了");
    if (picture.isNull())
        return;
    _imgDic[url] = picture;
    ChooseSpot(CurrentIndex());
}

} // namespace vorn
