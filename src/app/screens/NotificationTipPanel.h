/*
 * Declares the banner overlay, whose title, picture and link flag all follow from the current
 * index and are set together by ChooseSpot.
 */
#pragma once

#include "app/ui/Overlay.h"
#include "app/ui/OverlayRequests.h"

#include <QImage>

namespace vorn {

/// Shows the service's banners, one at a time.
class NotificationTipPanel : public vorn::Overlay {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the overlay manager")
    Q_PROPERTY(int count READ Count CONSTANT)
    VORN_PROPERTY_IN(int, currentIndex, CurrentIndex, _currentIndex, 0)
    VORN_PROPERTY(QString, title, Title, {})
    /// Null until the banner's own picture has arrived.
    VORN_PROPERTY(QImage, picture, Picture, {})
    VORN_PROPERTY(bool, hasLink, HasLink, false)

public:
    using Overlay::Overlay;

    void Open(const std::vector<NotificationModel>& banners) { Init(banners); }
    void Init(const std::vector<NotificationModel>& banners);
    int Count() const { return static_cast<int>(_notificationModels.size()); }
    /// Wraps around at both ends.
    void ChooseSpot(int index);

    // At the first banner this passes -1, which ChooseSpot turns into the last index.
    Q_INVOKABLE void OnClickLeftBtn() { ChooseSpot(CurrentIndex() - 1); }
    Q_INVOKABLE void OnClickRightBtn() { ChooseSpot(CurrentIndex() + 1); }
    Q_INVOKABLE void OnClickCloseBtn() { Close(); }
    Q_INVOKABLE void OnClickOpenUrlBtn();

private:
    // Uses `index` again after waiting for the service, so the list must not shrink in the
    // meantime.
    Routine LoadImg(int index);
    void SetImgDic(const QString& url, const QImage& picture);

    std::vector<NotificationModel> _notificationModels;
    // Downloaded pictures by their URL. A URL without an entry yields a null picture.
    QHash<QString, QImage> _imgDic;
};

} // namespace vorn
