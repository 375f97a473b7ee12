/*
 * Runs a small HTTP server on the loopback address that answers GET requests from a site folder or
 * from bodies set in memory, and breaks transfers off on demand. Requests run on pool threads
 * through Serve, which logs the request, finds the body with Read, checks the range and hands the
 * bytes to Stream. The overrides, the cuts and the request log are shared with the callers of
 * ContentHost, so both sides take the one mutex. The address is set before the serving thread
 * starts and is read without it.
 */
#include "sandbox/ContentHost.h"

#include <httplib.h>

#include <mutex>
#include <thread>

#include "engine/text/Utf.h"
#include "platform/Files.h"

namespace vosk::sandbox {
namespace {

constexpr char kLoopback[] = "127.0.0.1";
// As content/Vosk_Config.json spells them.
constexpr std::string_view kPlaceholderUrl = "http://127.0.0.1:8480/";
constexpr std::string_view kPlaceholderLoginPort = "\"port\": 8481";

constexpr size_t kThreads = 4;
constexpr size_t kRememberedRequests = 4096;

}  // namespace

class ContentHost::Server {
public:
    Server(std::filesystem::path site, uint16_t port, std::vector<uint16_t> loginPorts)
        : _site(std::move(site)), _loginPorts(std::move(loginPorts)) {
        _http.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
        // An idle connection would hold a thread, and with it the shutdown.
        _http.set_keep_alive_max_count(1);
        _http.set_tcp_nodelay(true);
        // The library's default lets a second sandbox share the port unnoticed.
        _http.set_socket_options([](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        _http.Get("/(.*)", [this](const auto& request, auto& response) { Serve(request, response); });
        // Listening comes last, since requests can arrive as soon as it starts and need the
        // handler and settings in place.
        Listen(port);
    }

    ~Server() {
        // Stopping makes `listen_after_bind` return; without it the join would wait forever.
        _http.stop();
        _thread.join();
    }

    std::string url;
    std::mutex mutex;
    std::map<std::string, std::string> overrides;
    std::map<std::string, size_t> cuts;
    std::deque<Request> requests;

private:
    void Listen(uint16_t port) {
        // A failure ends as 0 or less either way: `bind_to_any_port` returns -1, and a refused
        // `bind_to_port` becomes 0 here.
        const int bound = port == 0                             ? _http.bind_to_any_port(kLoopback)
                          : _http.bind_to_port(kLoopback, port) ? port
                                                                : 0;
        if (bound <= 0) throw std::runtime_error(fmt::format("Cannot listen on port {}", port));
        url = fmt::format("http://{}:{}/", kLoopback, bound);
        _thread = std::thread([this] { _http.listen_after_bind(); });
        // A server that is not running yet would miss `stop`.
        while (!_http.is_running()) std::this_thread::yield();
    }

    void Serve(const httplib::Request& request, httplib::Response& response) {
        const std::string path = request.matches[1];
        // A range without a start, such as "bytes=-500", has -1 there and is logged as offset 0.
        const size_t offset = request.ranges.empty() ? 0 : std::max<ssize_t>(request.ranges[0].first, 0);
        // Held while the body is looked up, not while it is sent: the library calls the content
        // provider after this returns, so a slow client does not block Override or TakeRequests.
        const std::lock_guard lock(mutex);
        // Logged before the lookup, so requests answered with 404 or 416 are listed too.
        requests.push_back({path, offset});
        if (requests.size() > kRememberedRequests) requests.pop_front();

        auto body = Read(path);
        if (!body) {
            response.status = 404;
        } else if (!Holds(*body, request.ranges)) {
            response.status = 416;
        } else if (!body->empty()) {
            // Extracting removes the cut, so it strikes one transfer. A request that ends in 404,
            // 416 or an empty body leaves its cut waiting.
            const auto cut = cuts.extract(path);
            Stream(std::move(*body), cut ? cut.mapped() : SIZE_MAX, response);
        }
    }

    // An open end is -1 and passes. In a body of 100 bytes, 0-99 and 40- hold but 40-100 does not;
    // an empty body holds no range.
    static bool Holds(const std::string& body, const httplib::Ranges& ranges) {
        const auto size = std::ssize(body);
        return std::ranges::all_of(ranges,
                                   [&](const auto& range) { return range.first < size && range.second < size; });
    }

    static void Stream(std::string body, size_t limit, httplib::Response& response) {
        // Read before the body is moved into the lambda.
        const size_t size = body.size();
        response.set_content_provider(size, "application/octet-stream",
                                      [body = std::move(body), limit](size_t offset, size_t length, auto& sink) {
                                          // The limit counts from the start of the range. With
                                          // 1000 bytes wanted and a limit of 100, 100 are written
                                          // and the result is false, on which the library gives up
                                          // the transfer.
                                          const auto part =
                                              std::string_view(body).substr(offset, std::min(length, limit));
                                          return sink.write(part.data(), part.size()) && part.size() == length;
                                      });
    }

    std::optional<std::string> Read(const std::string& path) const {
        std::optional<std::string> body;
        if (const auto found = overrides.find(path); found != overrides.end()) {
            body = found->second;
        } else if (const auto file = Files::SafeJoin(_site, path)) {
            body = Files::Read(*file);
        }
        // Overridden bodies pass through here as well, so they may keep the placeholders.
        if (body && path.ends_with("Vosk_Config.json")) return WithRealPorts(*body);
        return body;
    }

    std::string WithRealPorts(std::string_view configuration) const {
        std::string text = Replace(configuration, kPlaceholderUrl, url);
        size_t server = 0;
        // With two login ports, the third server gets the first port again; a configuration that
        // lists servers needs at least one. Stepping `at` on keeps the loop from finding its own
        // replacement forever when the real port equals the placeholder.
        for (size_t at = 0; (at = text.find(kPlaceholderLoginPort, at)) != text.npos; ++at) {
            const uint16_t port = _loginPorts.at(server++ % _loginPorts.size());
            text.replace(at, kPlaceholderLoginPort.size(), fmt::format("\"port\": {}", port));
        }
        return text;
    }

    const std::filesystem::path _site;
    const std::vector<uint16_t> _loginPorts;
    httplib::Server _http;
    std::thread _thread;
};

ContentHost::ContentHost(std::filesystem::path site, uint16_t port, std::vector<uint16_t> loginPorts)
    : _server(std::make_unique<Server>(std::move(site), port, std::move(loginPorts))) {}

// Defined here because the unique_ptr needs the complete Server to delete it.
ContentHost::~ContentHost() = default;

std::string ContentHost::Url() const { return _server->url; }

void ContentHost::Override(const std::string& path, std::string body) {
    const std::lock_guard lock(_server->mutex);
    _server->overrides[path] = std::move(body);
}

void ContentHost::CutNextTransfer(const std::string& path, size_t bytes) {
    const std::lock_guard lock(_server->mutex);
    _server->cuts[path] = bytes;
}

std::vector<ContentHost::Request> ContentHost::TakeRequests() {
    const std::lock_guard lock(_server->mutex);
    const auto taken = std::exchange(_server->requests, {});
    return {taken.begin(), taken.end()};
}

}  // namespace vosk::sandbox
