#include "platform/desktop/QtHttpClient.h"

#include "engine/EnumName.h"
#include "platform/desktop/Later.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

namespace vorn {
namespace {

// Qt's own error texts quote the address, which may hold an access token.
QString ErrorOf(const QNetworkReply& reply)
{
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 400)
        return QString("HTTP %1").arg(status);
    return reply.error() == QNetworkReply::NoError ? QString() : EnumName(reply.error());
}

QNetworkReply* Start(QNetworkAccessManager& network, const HttpRequest& request)
{
    QNetworkRequest message(request.url);
    for (const auto& [name, value] : request.headers)
        message.setRawHeader(name, value);
    if (request.method == "GET")
        return network.get(message);
    if (request.method == "POST")
        return network.post(message, request.body);
    return network.sendCustomRequest(message, request.method, request.body);
}

} // namespace

bool IsWebAddress(const QUrl& url)
{
    return url.isValid() && (url.scheme() == "http" || url.scheme() == "https");
}

Subscription QtHttpClient::Send(const HttpRequest& request, std::function<void(HttpResponse)> onDone)
{
    const auto isWanted = std::make_shared<bool>(true);
    const auto answer = [isWanted, onDone = std::move(onDone)](HttpResponse response) {
        if (*isWanted)
            onDone(std::move(response));
    };

    QPointer<QNetworkReply> reply;
    if (IsWebAddress(request.url)) {
        reply = Start(Network(), request);
        QObject::connect(reply, &QNetworkReply::finished, &m_context, [this, reply, answer] {
            const HttpResponse response{ErrorOf(*reply), reply->isOpen() ? reply->readAll() : QByteArray()};
            reply->deleteLater();
            // The caller may destroy this client, which must not happen inside a signal of its reply.
            Later(m_context, [answer, response] { answer(response); });
        });
    } else {
        Later(m_context, [answer] { answer({.error = "Not an http or https address"}); });
    }

    return Subscription([isWanted, reply] {
        *isWanted = false;
        // Deleting the reply aborts it and drops the events that it has yet to hear. An abort alone would leave them,
        // and an error that the network thread had already sent would then be a second one. None of the reply's
        // signals runs this, since the answer comes later.
        delete reply;
    });
}

QNetworkAccessManager& QtHttpClient::Network()
{
    if (!m_network)
        m_network = new QNetworkAccessManager(&m_context);
    return *m_network;
}

} // namespace vorn
