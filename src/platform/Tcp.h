#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace vosk {

/// A TCP connection that never blocks. It moves on only inside its own calls, so poll it each frame. Main thread only.
class TcpSocket {
public:
    enum class State {
        kConnecting,
        kConnected,
        kFailed,  ///< it never connected
        kClosed,  ///< by either side, or broken
    };

    /// Starts to connect to an address, or to a name's addresses in turn, IPv4 first.
    TcpSocket(const std::string& host, uint16_t port);
    ~TcpSocket();

    /// Advances the connecting, sends what is queued and returns the state.
    State Poll();
    State GetState() const;
    /// Why it failed or broke; empty otherwise.
    const std::string& Error() const;
    /// It failed because the name has no address.
    bool IsHostUnknown() const;
    /// It ended because the system could not deliver what was sent: the send failed, or it stayed unacknowledged for
    /// `kUserTimeout`.
    bool HasSendFailed() const;

    /// How long sent bytes may stay unacknowledged before the system closes the connection.
    static constexpr std::chrono::milliseconds kUserTimeout{30'000};
    /// What the system holds for this socket; zero once it has ended.
    std::chrono::milliseconds UserTimeout() const;

    /// Sends what the system takes now and queues the rest, also while connecting. Ignored once it has ended.
    void Send(std::span<const uint8_t> bytes);
    size_t UnsentBytes() const;
    /// Polls, appends the bytes that have arrived and returns their number. The end of the connection shows only
    /// after its last bytes have been handed out, in a later call.
    size_t Receive(std::vector<uint8_t>& buffer);
    void Close();

    /// Waits in real time, briefly, until the connections of this process are made and what they have sent each other
    /// has arrived, so that none is outrun by a manual clock.
    static void SettleAll();

private:
    friend class TcpListener;
    struct Native;
    TcpSocket();
    std::shared_ptr<Native> _native;
};

/// Accepts connections on 127.0.0.1.
class TcpListener {
public:
    /// Port 0 picks a free one. Throws when the port is taken.
    explicit TcpListener(uint16_t port = 0);
    ~TcpListener();

    uint16_t Port() const;
    /// The next waiting connection, or null.
    std::unique_ptr<TcpSocket> Accept();

private:
    struct Native;
    std::unique_ptr<Native> _native;
};

}  // namespace vosk
