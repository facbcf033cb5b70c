#pragma once

#include "sim/web/HttpListener.h"
#include "sim/web/WebSite.h"

#include <condition_variable>
#include <mutex>

namespace vorn {

/// Stands in for every web service that the app uses: real HTTP on loopback, for as long as it lives.
/// Any thread may call it.
class SimWebService {
public:
    SimWebService();
    ~SimWebService();

    /// Scheme, host and port, with no trailing slash.
    QString BaseUrl() const { return m_listener.BaseUrl(); }

    /// Makes the id known to the paths that tell a file's or a video's address.
    void AddFile(const QString& ossId, const QByteArray& content);
    QString FileUrl(const QString& ossId) const { return BaseUrl() + WebSite::FilePath(ossId); }

    /// Oldest first, also those that came while the service was down or stalled.
    std::vector<WebRequest> Requests(const QString& path) const;
    /// For a long run, which would otherwise keep every upload.
    void ForgetRequests();
    /// Replaces the path's own answer.
    void SetReply(const QString& path, int status, const QByteArray& body);
    void ClearReply(const QString& path);
    /// While down, every request fails at once with status 503.
    void SetDown(bool isDown);
    /// While stalled, requests wait for their answers.
    void SetStalled(bool isStalled);
    bool IsStalled() const;

private:
    WebReply Handle(const WebRequest& request);

    mutable std::mutex m_mutex;
    std::condition_variable m_stallEnded;
    WebSite m_site;
    QHash<QString, std::vector<WebRequest>> m_requests;
    QHash<QString, WebReply> m_fixedReplies;
    bool m_isDown = false;
    bool m_isStalled = false;
    /// Last, so that its threads end before what they use.
    HttpListener m_listener;
};

} // namespace vorn
