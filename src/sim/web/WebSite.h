#pragma once

#include "sim/web/WebMessage.h"

#include <QHash>

#include <functional>

namespace vorn {

/// The routes and files of the stand-in service. It is used by one thread at a time, so routes need no locks.
class WebSite {
public:
    using Route = std::function<WebReply(const WebRequest&)>;

    void Get(const QString& path, Route route) { m_routes[{"GET", path}] = std::move(route); }
    void Post(const QString& path, Route route) { m_routes[{"POST", path}] = std::move(route); }

    /// The id's suffix decides the content type.
    void AddFile(const QString& ossId, const QByteArray& content);
    /// Adds a file of the folder "samples", under its name.
    void AddSample(const QString& name);
    bool HasFile(const QString& ossId) const { return m_routes.contains({"GET", FilePath(ossId)}); }
    static QString FilePath(const QString& ossId) { return "/files/" + ossId; }

    WebReply Answer(const WebRequest& request) const;

private:
    QHash<std::pair<QString, QString>, Route> m_routes;
};

} // namespace vorn
