/*
 * Wraps asio sockets as connections that a frame loop polls. Name look-ups and connects complete
 * on one shared `io_context`, which runs only inside `Poll` and `SettleAll`; sending and receiving
 * call the non-blocking socket directly. An outgoing connection passes through `Resolve` if its
 * host is a name, then `Connect` and `OnConnected`, where accepted sockets join it. `Send` queues
 * bytes and `Flush` writes what the system takes. `End` closes the socket and takes it out of
 * `Native::open`, the list that `SettleAll` watches.
 */
#include "platform/Tcp.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <thread>

namespace vosk {
namespace {

using asio::ip::tcp;

/// Bounds one call, so that a flooding peer cannot hold up the frame.
constexpr size_t kMaxReceive = 1 << 20;
/// With this much unread, the system may be holding back the rest on purpose.
constexpr size_t kBacklog = 32 << 10;
constexpr auto kSettleLimit = std::chrono::seconds(1);

// Never destroyed: that would wait for a slow name look-up at exit.
asio::io_context& Context() {
    static auto* context = new asio::io_context;
    return *context;
}

void RunCompletions() {
    // `poll` leaves the context stopped once it runs out of work, and a stopped one would run
    // nothing more without this.
    Context().restart();
    Context().poll();
}

}  // namespace

// Shared with the pending handlers, whose `self` keeps it alive after its `TcpSocket` is gone.
struct TcpSocket::Native : std::enable_shared_from_this<Native> {
    // Plain pointers that own nothing: the `TcpSocket` constructor adds one, and it has to leave
    // through `End` before the object dies, which the destructor's `Close` sees to.
    static inline std::set<Native*> open;

    tcp::socket socket{Context()};
    tcp::resolver resolver{Context()};
    State state = State::kConnecting;
    std::string error;
    bool hostUnknown = false;
    bool sendFailed = false;
    std::vector<uint8_t> unsent;
    tcp::endpoint local, remote;
    size_t bytesSent = 0, bytesReceived = 0;

    // Whether more is still to arrive from within this process. The peer is the open socket with
    // the same two endpoints swapped. If it has sent 5000 bytes and 2000 were received here, the
    // wait lasts until 3000 lie ready; with 100000 outstanding, 32768 are enough.
    bool IsAwaited() const {
        if (state == State::kConnecting) return true;
        const auto peer = std::ranges::find_if(
            open, [&](const Native* other) { return other->local == remote && other->remote == local; });
        if (peer == open.end() || (*peer)->bytesSent == bytesReceived) return false;
        std::error_code failure;
        return socket.available(failure) < std::min((*peer)->bytesSent - bytesReceived, kBacklog) && !failure;
    }

    void Connect(const std::vector<tcp::endpoint>& endpoints) {
        asio::async_connect(socket, endpoints,
                            [self = shared_from_this()](std::error_code failure, const tcp::endpoint&) {
                                // Closing cancels the operation, but its handler still runs later;
                                // without this check it would turn a closed socket into a failed
                                // or connected one.
                                if (self->state != State::kConnecting) return;
                                failure ? self->End(State::kFailed, failure) : self->OnConnected();
                            });
    }

    void Resolve(const std::string& host, uint16_t port) {
        resolver.async_resolve(
            host, std::to_string(port),
            [self = shared_from_this()](std::error_code failure, const tcp::resolver::results_type& found) {
                if (self->state != State::kConnecting) return;
                self->hostUnknown = bool(failure);
                if (failure) return self->End(State::kFailed, failure);
                // One address is tried: the first IPv4 one, or else the first of all.
                std::vector<tcp::endpoint> endpoints(found.begin(), found.end());
                std::ranges::stable_partition(endpoints, [](const auto& each) { return each.address().is_v4(); });
                endpoints.resize(std::min<size_t>(endpoints.size(), 1));
                self->Connect(endpoints);
            });
    }

    void OnConnected() {
        std::error_code failure;
        socket.set_option(tcp::no_delay(true), failure);
        // `Flush` and `Receive` loop until the system answers `would_block`; a blocking socket
        // would hold up the frame there, so a failure ends the connection.
        socket.non_blocking(true, failure);
        if (failure) return End(State::kFailed, failure);
        // Without it a path that swallows every packet stays open for as long as the system retransmits: many minutes.
        const unsigned timeout = static_cast<unsigned>(TcpSocket::kUserTimeout.count());
        if (setsockopt(socket.native_handle(), IPPROTO_TCP, TCP_USER_TIMEOUT, &timeout, sizeof timeout) != 0) {
            return End(State::kFailed, std::error_code(errno, std::system_category()));
        }
        // Kept for `IsAwaited`, which matches the two ends of a connection by them.
        local = socket.local_endpoint(failure);
        remote = socket.remote_endpoint(failure);
        state = State::kConnected;
    }

    void End(State end, std::error_code reason) {
        state = end;
        open.erase(this);
        // The end of the peer's stream is a normal close and leaves `error` empty.
        if (reason && reason != asio::error::eof) error = reason.message();
        unsent.clear();
        resolver.cancel();
        std::error_code ignored;
        socket.close(ignored);
    }

    void Flush() {
        std::error_code failure;
        size_t sent = 0;
        while (state == State::kConnected && sent < unsent.size() && !failure)
            sent += socket.write_some(asio::buffer(unsent) + sent, failure);
        bytesSent += sent;
        // A broken connection is left for `Receive` to find, after the peer's last words.
        if (failure && failure != asio::error::would_block) {
            sent = unsent.size();
            sendFailed = true;
        }
        // After a partial write the rest waits for the next call: of 10000 bytes with 4000 taken,
        // 6000 stay.
        unsent.erase(unsent.begin(), unsent.begin() + static_cast<ptrdiff_t>(sent));
    }
};

TcpSocket::TcpSocket() : _native(std::make_shared<Native>()) { Native::open.insert(_native.get()); }

TcpSocket::TcpSocket(const std::string& host, uint16_t port) : TcpSocket() {
    std::error_code notAnAddress;
    const auto address = asio::ip::make_address(host, notAnAddress);
    notAnAddress ? _native->Resolve(host, port) : _native->Connect({tcp::endpoint(address, port)});
}

TcpSocket::~TcpSocket() { Close(); }

TcpSocket::State TcpSocket::Poll() {
    if (_native->state == State::kConnecting) RunCompletions();
    _native->Flush();
    return _native->state;
}

TcpSocket::State TcpSocket::GetState() const { return _native->state; }

const std::string& TcpSocket::Error() const { return _native->error; }

bool TcpSocket::IsHostUnknown() const { return _native->hostUnknown; }

bool TcpSocket::HasSendFailed() const { return _native->sendFailed; }

std::chrono::milliseconds TcpSocket::UserTimeout() const {
    unsigned timeout = 0;
    socklen_t size = sizeof timeout;
    // Once the socket is closed its handle is invalid, so the call fails and zero is returned.
    if (getsockopt(_native->socket.native_handle(), IPPROTO_TCP, TCP_USER_TIMEOUT, &timeout, &size) != 0) return {};
    return std::chrono::milliseconds(timeout);
}

size_t TcpSocket::UnsentBytes() const { return _native->unsent.size(); }

void TcpSocket::Send(std::span<const uint8_t> bytes) {
    if (_native->state == State::kFailed || _native->state == State::kClosed) return;
    _native->unsent.insert(_native->unsent.end(), bytes.begin(), bytes.end());
    _native->Flush();
}

size_t TcpSocket::Receive(std::vector<uint8_t>& buffer) {
    if (Poll() != State::kConnected) return 0;
    std::array<uint8_t, 16384> chunk;
    std::error_code failure;
    size_t total = 0;
    // The limit is tested before each read of up to 16384 bytes, so a call can go past it by at
    // most 16383.
    while (!failure && total < kMaxReceive) {
        const size_t count = _native->socket.read_some(asio::buffer(chunk), failure);
        buffer.insert(buffer.end(), chunk.data(), chunk.data() + count);
        total += count;
    }
    _native->bytesReceived += total;
    // With nothing read, the loop was ended by a failure; `would_block` just means that no bytes
    // are waiting now.
    if (total == 0 && failure != asio::error::would_block) {
        // The system gave up on bytes that were never acknowledged.
        if (failure == asio::error::timed_out) _native->sendFailed = true;
        _native->End(State::kClosed, failure);
    }
    return total;
}

void TcpSocket::Close() {
    // Offers the queue to the system once more; what it does not take is dropped by `End`. While
    // still connecting, nothing is sent.
    _native->Flush();
    if (_native->state != State::kFailed) _native->End(State::kClosed, {});
}

void TcpSocket::SettleAll() {
    const auto limit = std::chrono::steady_clock::now() + kSettleLimit;
    // Bytes still queued in `unsent` are not waited for, as `bytesSent` counts what the system
    // took.
    while (std::ranges::any_of(Native::open, &Native::IsAwaited) && std::chrono::steady_clock::now() < limit) {
        RunCompletions();
        std::this_thread::yield();
    }
}

struct TcpListener::Native {
    tcp::acceptor acceptor;
};

TcpListener::TcpListener(uint16_t port)
    : _native(new Native{tcp::acceptor(Context(), tcp::endpoint(asio::ip::address_v4::loopback(), port))}) {
    // Lets `Accept` return null at once when nobody is waiting.
    _native->acceptor.non_blocking(true);
}

TcpListener::~TcpListener() = default;

uint16_t TcpListener::Port() const { return _native->acceptor.local_endpoint().port(); }

std::unique_ptr<TcpSocket> TcpListener::Accept() {
    std::error_code failure;
    tcp::socket accepted = _native->acceptor.accept(failure);
    if (failure) return nullptr;
    std::unique_ptr<TcpSocket> connection(new TcpSocket);
    connection->_native->socket = std::move(accepted);
    // Sets the same socket options as for an outgoing connection; if that fails, the caller gets a
    // connection that is already in `kFailed`.
    connection->_native->OnConnected();
    return connection;
}

}  // namespace vosk
