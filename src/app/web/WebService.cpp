/*
 * Sends JSON to the service and unwraps the envelope of its replies. Call yields the whole
 * envelope, RequestContent reduces it to the content of a successful one, and the two address
 * lookups reduce that to a string. Details of a failure reach the log only, as the later steps
 * turn it into null or empty text.
 */
#include "app/web/WebService.h"

#include "app/web/NetHelper.h"
#include "app/web/NetUrl.h"
#include "engine/Log.h"
#include "link/BLEController.h"

namespace vorn {

std::optional<ServiceReply> ServiceReply::Read(const std::optional<QByteArray>& body)
{
    if (!body || body->isEmpty()) {
        Log::Info("访问失败！！！");
        return std::nullopt;
    }
    const QString text = QString::fromUtf8(*body);
    Log::Info(text);
    const std::optional<Json> json = ParseJson(*body);
    if (!json || !json->is_object()) {
        Log::Warning("The service's reply can't be read");
        return std::nullopt;
    }
    bool hasCode = false;
    // A code that is missing or no whole number becomes -1, which IsSuccess rejects because it
    // differs from 2000.
    const int code = AsText(Member(*json, "code")).toInt(&hasCode);
    return ServiceReply{hasCode ? code : -1, AsText(Member(*json, "msg")), Member(*json, "data"), text};
}

void ServiceReply::LogError() const
{
    Log::Info(QString("错误码code：%1 ,错误消息msg:%2").arg(QString::number(code), msg));
}

namespace WebService {

std::optional<QString> SerialNumber()
{
    const auto& details = BLEController::Instance().GetDeviceDetailInfo();
    return details ? std::optional(details->sn) : std::nullopt;
}

Json WithSerial(Json body)
{
    // An "sn" already in the body is overwritten once the serial number is known.
    if (const std::optional<QString> serial = SerialNumber())
        body["sn"] = *serial;
    return body;
}

Task<std::optional<ServiceReply>> Call(QString url, Json body)
{
    const NetHelper::Reply reply = co_await NetHelper::SendWebRequest(url, DumpJson(body));
    co_return ServiceReply::Read(reply);
}

Task<Json> RequestContent(QString url, Json body)
{
    const std::optional<ServiceReply> reply = co_await Call(url, std::move(body));
    if (reply && reply->IsSuccess())
        co_return reply->Content();
    // Without an envelope there is nothing to add, since Read has logged that failure.
    if (reply)
        reply->LogError();
    co_return Json();
}

Task<QString> RequestFileUrl(QString ossId, QString modular)
{
    const Json body = WithSerial({{"oss_id", ossId}, {"model", Model}, {"modular", modular}});
    const Json content = co_await RequestContent(NetUrl::GetFileUrl(), body);
    co_return AsText(content);
}

Task<QString> RequestVideoUrl(QString url, QString ossId)
{
    const Json body = WithSerial({{"oss_id", ossId}});
    const Json content = co_await RequestContent(url, body);
    const QString videoUrl = AsText(Member(content, "video_url"));
    // The player would also open a path, and the service has no business naming the user's files.
    const QString scheme = QUrl(videoUrl).scheme();
    // QUrl gives the scheme in lower case, so HTTPS passes too. A bare path has no scheme and
    // yields empty text, as does file.
    co_return scheme == "http" || scheme == "https" ? videoUrl : QString();
}

} // namespace WebService
} // namespace vorn
