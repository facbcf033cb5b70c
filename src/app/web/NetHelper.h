#pragma once

#include "engine/Routine.h"
#include "platform/HttpClient.h"

#include <QImage>

/// Web requests with three tries each. All of them yield nothing after the third failure.
namespace vorn::NetHelper {

using Fields = std::vector<std::pair<QString, QString>>;
using Reply = std::optional<QByteArray>;

/// A GET if the body is empty, otherwise a POST of JSON.
Task<Reply> SendWebRequest(QString url, QByteArray body = {});
Task<Reply> SendWebRequest(QString url, QByteArray body, Fields headers);
Task<Reply> SendWebRequestPost(QString url, Fields fields);
Task<Reply> UploadImgRequest(QString url, Fields fields, QByteArray jpeg);

/// Has no time-out. The picture is null on failure.
Task<QImage> SendImgRequest(QString url);
/// The same, with the address, for a caller that has several under way.
Routine SendImgsRequest(QString url, std::function<void(const QString& url, const QImage& picture)> callback);

HttpRequest CreatGet_req(const QString& url);
HttpRequest CreatePost_req(const QString& url, const QByteArray& json);
HttpRequest CreatePost_req(const QString& url, const Fields& fields);

} // namespace vorn::NetHelper
