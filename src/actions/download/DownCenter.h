#pragma once

#include "actions/download/DownCenterItem.h"
#include "app/ui/ObjectList.h"
#include "app/web/WebService.h"

namespace vorn {

/// The actions that the web service offers. Its cards last for as long as the app runs.
class DownCenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the action library")
    Q_PROPERTY(vorn::ObjectList* cards MEMBER m_cards CONSTANT)
    /// The last list was empty. Earlier cards stay.
    VORN_PROPERTY(bool, offersNothing, OffersNothing, false)
    VORN_PROPERTY(bool, failed, Failed, false)

public:
    DownCenter(QObject* parent, DownloadCallback callback) : QObject(parent), m_callback(std::move(callback)) {}

    /// Asks for the list, under the waiting overlay.
    Routine Refresh();

private:
    void ActionRespon(const std::optional<ServiceReply>& reply);
    void ChangeDownCenterDatas(const std::vector<ActionModel>& actions);

    DownloadCallback m_callback;
    ObjectList* m_cards = new ObjectList(this);
    QHash<QString, DownCenterItem*> _downCenterItemDic;
};

} // namespace vorn
