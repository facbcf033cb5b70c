/*
 * Builds GET, JSON and multipart requests and sends them through one retry loop, which reports
 * failure as an empty optional. The sending coroutines choose the request and the time-out, while
 * the loop handles tries and logging. A request enters the loop either as a finished value, sent
 * again unchanged, or as a function called anew for each try.
 */
#include "app/web/NetHelper.h"

#include "app/App.h"
#include "app/web/HttpTransfer.h"

#include <QUrlQuery>

namespace vorn::NetHelper {
namespace {

constexpr int MaxTries = 3;
constexpr double Timeout = 15;

// Used for log lines only: an address ending in ?access_token=abc&x=1 is logged with ?x=1. The
// address is taken by value, so the request itself keeps its token.
QString WithoutToken(QUrl url)
{
    QUrlQuery query(url);
    query.removeAllQueryItems("access_token");
    url.setQuery(query);
    return url.toString();
}

// The tries follow one another without a pause, and the first response without an error ends them.
// A reply with an empty body and no error is still a success, so callers must tell it from
// nullopt.
Task<Reply> Send(std::function<HttpRequest()> makeRequest, std::optional<double> timeout)
{
    for (int tries = 1; tries <= MaxTries; ++tries) {
        const HttpRequest request = makeRequest();
        const HttpResponse response = co_await Transfer(App::Devices().http.get(), request, timeout);
        if (response.error.isEmpty())
            co_return response.body;
        Log::Info(QString("访问的网址是： URL:%1 ,失败次数%2/3 , 返回的内容是：downloadHandler Text:%3")
                      .arg(WithoutToken(request.url), QString::number(tries), QString::fromUtf8(response.body)));
    }
    co_return std::nullopt;
}

Task<Reply> Send(const HttpRequest& request, std::optional<double> timeout)
{
    // The lambda holds its own copy, because the tries go on after the caller's request may be
    // gone.
    return Send([request] { return request; }, timeout);
}

} // namespace

Task<Reply> SendWebRequest(QString url, QByteArray body)
{
    return SendWebRequest(url, body, {});
}

Task<Reply> SendWebRequest(QString url, QByteArray body, Fields headers)
{
    HttpRequest request = body.isEmpty() ? CreatGet_req(url) : CreatePost_req(url, body);
    for (const auto& [name, value] : headers)
        request.headers.emplace_back(name.toUtf8(), value.toUtf8());
    return Send(request, Timeout);
}

Task<Reply> SendWebRequestPost(QString url, Fields fields)
{
    // The form is built inside the function, so each try gets a fresh one.
    return Send([url, fields] { return CreatePost_req(url, fields); }, Timeout);
}

Task<Reply> UploadImgRequest(QString url, Fields fields, QByteArray jpeg)
{
    MultipartForm form;
    for (const auto& [name, value] : fields)
        form.AddField(name, value);
    form.AddFile("file", "img.jpg", "application/octet-stream", jpeg);
    return Send(form.PostTo(url), Timeout);
}

Task<QImage> SendImgRequest(QString url)
{
    const HttpRequest request = CreatGet_req(url);
    const Reply reply = co_await Send(request, std::nullopt);
    const QImage picture = QImage::fromData(reply.value_or(""));
    // Without a reply the failure is already in the log from Send; this line covers bytes that
    // arrived but don't decode.
    if (reply && picture.isNull())
        Log::Warning(WithoutToken(request.url) + " is no picture");
    co_return picture;
}

Routine SendImgsRequest(QString url, std::function<void(const QString& url, const QImage& picture)> callback)
{
    const QImage picture = co_await SendImgRequest(url);
    // Also called after a failure, with a null picture, so a caller can count each address as
    // finished.
    callback(url, picture);
}

HttpRequest CreatGet_req(const QString& url)
{
    return {.url = QUrl(url)};
}

HttpRequest CreatePost_req(const QString& url, const QByteArray& json)
{
    return {"POST", QUrl(url), {{"Content-Type", "application/json"}}, json};
}

HttpRequest CreatePost_req(const QString& url, const Fields& fields)
{
    MultipartForm form;
    for (const auto& [name, value] : fields) {
        Log::Info(name + "----------" + value);
        form.AddField(name, value);
    }
    return form.PostTo(url);
}

} // namespace vorn::NetHelper
