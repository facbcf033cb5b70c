/*
 * Runs the HTTP library on a thread of its own and translates between its types and WebRequest and
 * WebReply for a single handler. An accepted connection goes to ThreadPerTask, which starts a
 * thread on which Server answers one request and closes the socket. The order of the shutdown
 * matters: first no new connections are accepted, then the open ones are cut, and then the join
 * waits for the running tasks.
 */
#include "sim/web/HttpListener.h"

#include <httplib.h>

#include <future>

namespace vorn {
namespace {

constexpr auto Host = "127.0.0.1";

/// A pool of fixed size would be used up by stalled requests.
class ThreadPerTask : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> task) override
    {
        // Drops the futures of finished tasks, which would otherwise pile up for as long as the
        // server runs.
        std::erase_if(m_tasks, [](const auto& earlier) {
            return earlier.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        m_tasks.push_back(std::async(std::launch::async, std::move(task)));
    }
    // The destructor of a future from std::async waits for its task, so this returns only when the
    // requests are done.
    void shutdown() override { m_tasks.clear(); }

private:
    std::vector<std::future<void>> m_tasks;
};

WebRequest HeadOf(const httplib::Request& received)
{
    WebRequest request{.method = QString::fromStdString(received.method),
                       .path = QString::fromStdString(received.path)};
    for (const auto& [name, value] : received.params)
        request.query[QString::fromStdString(name)] = QString::fromStdString(value);
    // HTTP ignores the case of header names; in lower case, a route finds "host" however it was
    // sent. Of repeated names the last value stays.
    for (const auto& [name, value] : received.headers)
        request.headers[QString::fromStdString(name).toLower()] = QString::fromStdString(value);
    return request;
}

bool ReadBody(const httplib::ContentReader& reader, QByteArray& body)
{
    return reader([&](const char* data, size_t size) {
        body.append(data, static_cast<qsizetype>(size));
        return true;
    });
}

bool ReadForm(const httplib::ContentReader& reader, std::vector<FormPart>& parts)
{
    return reader(
        [&](const httplib::MultipartFormData& part) {
            parts.push_back({QString::fromStdString(part.name), QString::fromStdString(part.filename),
                             QString::fromStdString(part.content_type)});
            return true;
        },
        [&](const char* data, size_t size) {
            parts.back().content.append(data, static_cast<qsizetype>(size));
            return true;
        });
}

void Send(const WebReply& reply, httplib::Response& response)
{
    // Left unset, the status becomes 200 or, for a range, 206.
    if (reply.status != 200)
        response.status = reply.status;
    response.set_header("Accept-Ranges", "bytes");
    response.set_content(reply.body.toStdString(), reply.contentType.toStdString());
}

} // namespace

/// Keeps track of its connections, since the library's own shutdown waits seconds for an idle one.
class HttpListener::Server : public httplib::Server {
public:
    void CutConnections()
    {
        const std::lock_guard lock(m_mutex);
        m_isClosing = true;
        // Shut down but not closed: this wakes a thread that is blocked on the socket, and that
        // thread then closes it.
        for (const socket_t socket : m_sockets)
            shutdown(socket, SHUT_RDWR);
    }

private:
    bool process_and_close_socket(socket_t socket) override
    {
        std::unique_lock lock(m_mutex);
        // A connection that was accepted before the stop but gets here after the cut is closed
        // unserved, since nothing would wake it later.
        if (!m_isClosing) {
            m_sockets.insert(socket);
            // Released while serving, or CutConnections and the other connections would have to
            // wait for this one.
            lock.unlock();
            ServeOneRequest(socket);
            lock.lock();
            // Taken out before the close, because the system may give the same number to a new
            // connection straight away.
            m_sockets.erase(socket);
        }
        return close(socket) == 0;
    }

    void ServeOneRequest(socket_t socket)
    {
        constexpr time_t TimeoutSeconds = 600;
        httplib::detail::process_client_socket(socket, TimeoutSeconds, 0, TimeoutSeconds, 0,
                                               [this](httplib::Stream& stream) {
                                                   bool isClosed = false;
                                                   return process_request(stream, true, isClosed, nullptr);
                                               });
    }

    std::mutex m_mutex;
    std::set<socket_t> m_sockets;
    bool m_isClosing = false;
};

HttpListener::HttpListener(Handler handler) : m_server(std::make_unique<Server>())
{
    m_server->new_task_queue = [] { return new ThreadPerTask; };
    m_server->set_tcp_nodelay(true);
    // The default would let two services share one port.
    m_server->set_socket_options([](socket_t) {});
    m_server->Get(".*", [handler](const httplib::Request& received, httplib::Response& response) {
        Send(handler(HeadOf(received)), response);
    });
    m_server->Post(".*", [handler](const httplib::Request& received, httplib::Response& response,
                                   const httplib::ContentReader& reader) {
        WebRequest request = HeadOf(received);
        const bool isWhole =
            received.is_multipart_form_data() ? ReadForm(reader, request.parts) : ReadBody(reader, request.body);
        Send(isWhole ? handler(request) : WebReply{.status = 400}, response);
    });

    // Binding comes before the thread starts, so the port is known when the constructor returns
    // and a failure can be thrown to the caller.
    m_port = m_server->bind_to_any_port(Host);
    if (m_port < 0)
        throw std::runtime_error("The stand-in web service found no free port");
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    // Until it runs, the server would ignore a request to stop.
    while (!m_server->is_running())
        std::this_thread::yield();
}

HttpListener::~HttpListener()
{
    // Cutting a connection doesn't wake a handler that waits for something else; the owner must
    // release it first, or the join never ends.
    m_server->stop();
    m_server->CutConnections();
    m_thread.join();
}

QString HttpListener::BaseUrl() const
{
    return QString("http://%1:%2").arg(Host).arg(m_port);
}

} // namespace vorn
