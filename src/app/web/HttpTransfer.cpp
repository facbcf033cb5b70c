/*
 * Lets a coroutine wait for an HTTP client that answers by callback, and builds multipart form
 * bodies. Parts are appended as they are added; `PostTo` puts the closing boundary on a copy, so
 * the form itself stays open for more.
 */
#include "app/web/HttpTransfer.h"

#include <QUuid>

#include <limits>

namespace vorn {
namespace {

QByteArray Quoted(const QString& text)
{
    // A quote or line break would end the name or the header early, so a"b is sent as a%22b.
    return '"' + text.toUtf8().replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A") + '"';
}

} // namespace

Task<HttpResponse> Transfer(HttpClient* http, HttpRequest request, std::optional<double> timeout)
{
    std::optional<HttpResponse> response;
    // Declared after `response`, which the callback writes to, so the subscription is destroyed
    // first.
    const Subscription transfer = http->Send(request, [&](HttpResponse result) { response = std::move(result); });
    co_await Until([&] { return response.has_value(); }, timeout.value_or(std::numeric_limits<double>::infinity()));
    // Still empty only if the wait timed out; without a timeout the wait has no limit.
    co_return response.value_or(HttpResponse{"Request timeout"});
}

// A random id for each form, since content is inserted unescaped and must not contain the
// boundary.
MultipartForm::MultipartForm() : m_boundary(QUuid::createUuid().toByteArray(QUuid::Id128)) {}

void MultipartForm::AddField(const QString& name, const QString& value)
{
    AddPart("name=" + Quoted(name), "text/plain; encoding=utf-8", value.toUtf8());
}

void MultipartForm::AddFile(const QString& name, const QString& fileName, const QByteArray& contentType,
                            const QByteArray& content)
{
    AddPart("name=" + Quoted(name) + "; filename=" + Quoted(fileName), contentType, content);
}

HttpRequest MultipartForm::PostTo(const QString& url) const
{
    return {"POST",
            QUrl(url),
            {{"Content-Type", "multipart/form-data; boundary=" + m_boundary}},
            m_parts + "--" + m_boundary + "--\r\n"};
}

void MultipartForm::AddPart(const QByteArray& disposition, const QByteArray& contentType, const QByteArray& content)
{
    // The empty line separates the part's headers from its content.
    m_parts += "--" + m_boundary + "\r\nContent-Disposition: form-data; " + disposition +
               "\r\nContent-Type: " + contentType + "\r\n\r\n" + content + "\r\n";
}

} // namespace vorn
