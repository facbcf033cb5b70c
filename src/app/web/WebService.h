#pragma once

#include "engine/Routine.h"
#include "records/Json.h"

namespace vorn {

namespace UrlResultCode {
inline constexpr int Success = 2000;
inline constexpr int NeedReLogin = 3003;
inline constexpr int RefreshToken = 4003;
inline constexpr int LoginInfoTimeOut = 908;
inline constexpr auto True = "true";
inline constexpr auto False = "false";
} // namespace UrlResultCode

/// The envelope of every reply of the maker's service.
struct ServiceReply {
    int code = -1;
    QString msg;
    Json data;
    /// The whole reply as it came, for the log.
    QString text;

    /// Logs the reply. Nothing if there is none, or if it is no JSON object.
    static std::optional<ServiceReply> Read(const std::optional<QByteArray>& body);

    bool IsSuccess() const { return code == UrlResultCode::Success; }
    const Json& Content() const { return Member(data, "content"); }
    void LogError() const;
};

/// The requests of the maker's service. Give a body a name before awaiting: GCC 12 mishandles braced lists there.
namespace WebService {

/// The value of the request key "model".
inline constexpr auto Model = "Vorn";

/// Known once a robot has sent its details.
std::optional<QString> SerialNumber();
/// Appends "sn" if the serial number is known.
Json WithSerial(Json body);

Task<std::optional<ServiceReply>> Call(QString url, Json body);
/// The content of a successful reply. Anything else is logged and yields null.
Task<Json> RequestContent(QString url, Json body);

/// The download address of a stored file or a video. Empty on any failure.
Task<QString> RequestFileUrl(QString ossId, QString modular);
/// `url` is that of the screen that asks: `NetUrl::ActionVideoUrl` or `NetUrl::GetVideoUrl`.
Task<QString> RequestVideoUrl(QString url, QString ossId);

} // namespace WebService
} // namespace vorn
