#pragma once

#include "sim/web/WebMessage.h"

#include <functional>
#include <thread>

namespace vorn {

/// Serves HTTP on a free loopback port, with byte ranges. Each request is handled on a thread of its own.
class HttpListener {
public:
    using Handler = std::function<WebReply(const WebRequest&)>;

    /// Throws when there is no port to listen on.
    explicit HttpListener(Handler handler);
    /// Cuts the open connections, and waits for the handlers that are running.
    ~HttpListener();

    QString BaseUrl() const;

private:
    class Server;

    std::unique_ptr<Server> m_server;
    int m_port = 0;
    std::thread m_thread;
};

} // namespace vorn
