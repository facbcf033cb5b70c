#pragma once

#include "platform/HttpClient.h"

#include <QObject>

class QNetworkAccessManager;

namespace vorn {

bool IsWebAddress(const QUrl& url);

class QtHttpClient : public HttpClient {
public:
    Subscription Send(const HttpRequest& request, std::function<void(HttpResponse)> onDone) override;

private:
    QNetworkAccessManager& Network();

    /// Owns the network and the transfers under way.
    QObject m_context;
    QNetworkAccessManager* m_network = nullptr;
};

} // namespace vorn
