/*
 * Ties the HTTP listener to the site and lets a caller disturb the answers. Each request is
 * logged, waits out a stall, and then gets the 503 of a service that is down, the reply fixed for
 * its path or the site's own answer, in that order. One mutex guards all of this state.
 */
#include "sim/web/SimWebService.h"

#include "sim/web/Routes.h"

namespace vorn {

SimWebService::SimWebService() : m_listener([this](const WebRequest& request) { return Handle(request); })
{
    // The listener is already running here; the lock keeps early requests from the site until all
    // routes are added.
    const std::lock_guard lock(m_mutex);
    AddActionRoutes(m_site);
    AddBannerRoutes(m_site);
    AddFeedbackRoutes(m_site);
    AddFileRoutes(m_site);
    AddProgramRoutes(m_site);
    AddRankRoutes(m_site);
    AddShopRoutes(m_site);
    AddTeachingRoutes(m_site);
    AddTestSceneRoutes(m_site);
    AddTextCheckRoutes(m_site);
}

SimWebService::~SimWebService()
{
    // Down comes first, so that requests freed from a stall get a 503. Without the release, the
    // listener's destructor would wait for them for ever.
    SetDown(true);
    SetStalled(false);
}

void SimWebService::AddFile(const QString& ossId, const QByteArray& content)
{
    const std::lock_guard lock(m_mutex);
    m_site.AddFile(ossId, content);
}

std::vector<WebRequest> SimWebService::Requests(const QString& path) const
{
    const std::lock_guard lock(m_mutex);
    return m_requests.value(path);
}

void SimWebService::ForgetRequests()
{
    const std::lock_guard lock(m_mutex);
    m_requests.clear();
}

void SimWebService::SetReply(const QString& path, int status, const QByteArray& body)
{
    const std::lock_guard lock(m_mutex);
    m_fixedReplies[path] = {status, body};
}

void SimWebService::ClearReply(const QString& path)
{
    const std::lock_guard lock(m_mutex);
    m_fixedReplies.remove(path);
}

void SimWebService::SetDown(bool isDown)
{
    const std::lock_guard lock(m_mutex);
    m_isDown = isDown;
}

void SimWebService::SetStalled(bool isStalled)
{
    const std::lock_guard lock(m_mutex);
    m_isStalled = isStalled;
    m_stallEnded.notify_all();
}

bool SimWebService::IsStalled() const
{
    const std::lock_guard lock(m_mutex);
    return m_isStalled;
}

WebReply SimWebService::Handle(const WebRequest& request)
{
    std::unique_lock lock(m_mutex);
    m_requests[request.path].push_back(request);
    // The wait gives up the mutex, so other calls go on meanwhile. SetDown wakes nobody: a request
    // that is already waiting stays until the stall ends.
    if (!m_isDown)
        m_stallEnded.wait(lock, [this] { return !m_isStalled; });
    if (m_isDown)
        return {.status = 503};
    if (m_fixedReplies.contains(request.path))
        return m_fixedReplies.value(request.path);
    // Runs under the lock, so routes answer one at a time, and their counters and boards need no
    // lock of their own.
    return m_site.Answer(request);
}

} // namespace vorn
