/*
 * Builds the body of each leaderboard request and sends it through Request. Callers await the
 * reply and pass it to Accept before they use its data.
 */
#include "manual/missions/Leaderboard.h"

#include "app/ui/TipManager.h"
#include "app/web/NetUrl.h"
#include "engine/Log.h"

namespace vorn::Leaderboard {
namespace {

using WebService::Model;
using WebService::WithSerial;

// The arguments are taken by value, so the coroutine keeps them while it is suspended. The waiting
// overlay stays up until the reply is in.
Task<Reply> Request(QString url, Json body)
{
    const WaitingScope waiting;
    co_return co_await WebService::Call(url, std::move(body));
}

} // namespace

Task<Reply> QueryOwnRank(QString gameName, qint64 milliseconds)
{
    return Request(
        NetUrl::SearchRankUrl(),
        WithSerial({{"game_name", gameName}, {"model", Model}, {"complete_time", QString::number(milliseconds)}}));
}

Task<Reply> QueryTopList(QString gameName)
{
    return Request(NetUrl::GetTopRankUrl(), WithSerial({{"game_name", gameName}, {"model", Model}}));
}

Task<Reply> CheckName(QString userName)
{
    // Unlike the other requests, this one goes out without WithSerial.
    const Json body{{"text", userName}};
    Log::Info("发送参数为" + QString::fromUtf8(DumpJson(body)));
    return Request(NetUrl::CheckTextUrl(), body);
}

Task<Reply> Upload(QString gameName, QString userName, qint64 milliseconds)
{
    // The player's name travels in the field "address".
    return Request(NetUrl::UploadGradeUrl(), WithSerial({{"game_name", gameName},
                                                         {"model", Model},
                                                         {"address", userName},
                                                         {"complete_time", QString::number(milliseconds)}}));
}

// No reply at all gives false without a message from here. A refusal is logged, and shown if it
// carries a text.
bool Accept(const Reply& reply)
{
    if (reply && !reply->IsSuccess()) {
        reply->LogError();
        if (!reply->msg.isEmpty())
            TipManager::Instance().ShowToast(reply->msg, ToastText::Ready);
    }
    return reply && reply->IsSuccess();
}

} // namespace vorn::Leaderboard
