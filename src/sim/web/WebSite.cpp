/*
 * Keeps files as ordinary GET routes under /files/, so Answer finds files and handlers by one
 * lookup of method and path. A sample goes from the built-in resources through AddSample and
 * AddFile into a route that holds its finished reply.
 */
#include "sim/web/WebSite.h"

#include <QFile>
#include <QFileInfo>

namespace vorn {
namespace {

QByteArray ContentType(const QString& ossId)
{
    static const QHash<QString, QByteArray> types{{"jpg", "image/jpeg"}, {"png", "image/png"}, {"mp4", "video/mp4"}};
    // Case counts, and only what follows the last dot: a.b.mp4 is a video, a.MP4 is plain bytes.
    return types.value(QFileInfo(ossId).suffix(), "application/octet-stream");
}

} // namespace

void WebSite::AddFile(const QString& ossId, const QByteArray& content)
{
    const WebReply reply{.body = content, .contentType = ContentType(ossId)};
    // Adding an id again replaces its former content, as there is one route for each method and
    // path.
    Get(FilePath(ossId), [reply](const WebRequest&) { return reply; });
}

void WebSite::AddSample(const QString& name)
{
    QFile file(":/samples/" + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("The sample %s is not built in", qPrintable(name));
    AddFile(name, file.readAll());
}

WebReply WebSite::Answer(const WebRequest& request) const
{
    // A copy, as a route may add files.
    const Route route = m_routes.value({request.method, request.path});
    // A key that is not found gives an empty function, which tests false. A path known only for
    // POST is therefore a 404 for GET.
    return route ? route(request) : WebReply{404, "Not found", "text/plain"};
}

} // namespace vorn
