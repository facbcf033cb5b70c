/*
 * Fetches the list of offered actions and brings the cards in line with it. Refresh sends the
 * request and passes the reply to ActionRespon, which reads the elements one by one, so that an
 * unreadable one costs only itself. Cards are kept by action id and reused.
 */
#include "actions/download/DownCenter.h"

#include "app/web/NetUrl.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "link/LinkUi.h"
#include "records/JsonHelper.h"

namespace vorn {
namespace {

QString UnixSeconds()
{
    return QString::number(Clock::WallTime().toSecsSinceEpoch());
}

Json ListRequestBody()
{
    Json body{{"model", WebService::Model}};
    // The third character of the serial number is sent as the area: "ABCD" gives "C". A missing or
    // shorter serial leaves the key out.
    if (const QString serial = WebService::SerialNumber().value_or(QString()); serial.size() >= 3)
        body["area"] = serial.mid(2, 1);
    return WebService::WithSerial(std::move(body));
}

} // namespace

Routine DownCenter::Refresh()
{
    const WaitingScope waiting;
    SetFailed(false);
    const Json body = ListRequestBody();
    Log::Info("start--" + UnixSeconds() + NetUrl::ActionUrl());
    Log::Info("发送参数:" + QString::fromUtf8(DumpJson(body)));
    const std::optional<ServiceReply> reply = co_await WebService::Call(NetUrl::ActionUrl(), body);
    ActionRespon(reply);
}

void DownCenter::ActionRespon(const std::optional<ServiceReply>& reply)
{
    SetFailed(!reply || !reply->IsSuccess());
    if (!reply)
        return;
    if (reply->IsSuccess()) {
        std::vector<ActionModel> actions;
        for (const Json& element : reply->Content()) {
            if (const auto action = JsonHelper::FromTree<ActionModel>(element))
                actions.push_back(*action);
            else
                Log::Warning("An offered action can't be read");
        }
        SetOffersNothing(actions.empty());
        Log::Info("111--" + UnixSeconds());
        ChangeDownCenterDatas(actions);
    } else {
        reply->LogError();
    }
    Log::Info("22--" + UnixSeconds());
}

void DownCenter::ChangeDownCenterDatas(const std::vector<ActionModel>& actions)
{
    // An empty list withdraws nothing, which keeps the earlier cards.
    if (actions.empty())
        return;
    // Starts with all known ids, and those still offered are struck off. With cards A and B and a
    // new list of B and C, C gets a card, B is updated and A is removed.
    QStringList withdrawn = _downCenterItemDic.keys();
    for (const ActionModel& action : actions) {
        // The lookup adds a null entry for a new id, and the reference lets the new card be stored
        // in it.
        DownCenterItem*& card = _downCenterItemDic[action.id];
        if (!card) {
            card = new DownCenterItem;
            m_cards->Append(card);
        }
        card->Init(action, m_callback);
        withdrawn.removeOne(action.id);
    }
    for (const QString& id : withdrawn)
        m_cards->Remove(_downCenterItemDic.take(id));
}

} // namespace vorn
