#pragma once

#include "engine/Event.h"

#include <QByteArray>
#include <QUrl>

namespace vorn {

struct HttpRequest {
    QByteArray method = "GET";
    QUrl url;
    std::vector<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
};

struct HttpResponse {
    /// Empty on success. A failed connection and a status of 400 or above are errors.
    QString error;
    QByteArray body;
};

/// Speaks http and https only, verifies certificates and sets no time-out of its own.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    /// `onDone` runs once, later, on the main loop. Dropping the result abandons the transfer without a call.
    virtual Subscription Send(const HttpRequest& request, std::function<void(HttpResponse)> onDone) = 0;
};

} // namespace vorn
