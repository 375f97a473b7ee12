/*
 * Plays a small HTTP server on the loopback address, driven entirely by Pump. A connection
 * collects its request until the headers end, then Begin chooses the answer by path, and Continue
 * feeds the answers that take longer than one call. Whole answers close their socket at once,
 * while endless and dripping ones stay until the connection ends. Each connection gets one answer.
 */
#include "tests/support/game/ScriptedContentHost.h"

#include <fmt/format.h>

#include "platform/Clock.h"
#include "platform/Files.h"

namespace vosk::test {
namespace {

constexpr size_t kEndlessChunk = 64 << 10;

void SendText(TcpSocket& socket, std::string_view text) {
    socket.Send(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

}  // namespace

// The script is a copy, so a later Answer or Heal does not change an answer under way. The rest
// holds the bytes a drip still owes.
struct ScriptedContentHost::Peer {
    std::unique_ptr<TcpSocket> socket;
    std::string request;
    bool isAnswered = false;
    bool isScripted = false;
    Script script;
    std::string rest;
    double nextByteTime = 0;
};

ScriptedContentHost::ScriptedContentHost(std::filesystem::path site) : _site(std::move(site)) {}
// Defined here because destroying the peers needs the complete Peer type, which the header only
// declares.
ScriptedContentHost::~ScriptedContentHost() = default;

std::string ScriptedContentHost::Url() const { return fmt::format("http://127.0.0.1:{}/", _listener.Port()); }

void ScriptedContentHost::Pump() {
    while (auto accepted = _listener.Accept()) _peers.push_back(std::make_unique<Peer>(Peer{std::move(accepted)}));
    for (const auto& peer : _peers) {
        if (peer->socket->GetState() != TcpSocket::State::kConnected) continue;
        if (!peer->isAnswered) {
            std::vector<uint8_t> bytes;
            peer->socket->Receive(bytes);
            peer->request.append(bytes.begin(), bytes.end());
            // A request may arrive in pieces over several pumps; the blank line marks the end of
            // its headers.
            if (peer->request.find("\r\n\r\n") != std::string::npos) Begin(*peer);
        } else {
            Continue(*peer);
        }
    }
    // Ended connections are removed after the loop, so that the list does not change while it is
    // walked.
    std::erase_if(_peers, [](const auto& peer) { return peer->socket->GetState() != TcpSocket::State::kConnected; });
}

void ScriptedContentHost::Begin(Peer& peer) {
    peer.isAnswered = true;
    // "GET /path HTTP/1.1"
    const size_t start = peer.request.find(' ') + 2;
    const std::string path = peer.request.substr(start, peer.request.find(' ', start) - start);
    const auto script = _scripts.find(path);
    peer.isScripted = script != _scripts.end();
    peer.script = peer.isScripted ? script->second : Script{};
    TcpSocket& socket = *peer.socket;
    switch (peer.script.kind) {
        case Kind::kFile: {
            const auto file = Files::Read(_site / path);
            if (!file) {
                SendText(socket, "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");
            } else {
                SendText(socket, fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n{}", file->size(), *file));
            }
            return socket.Close();
        }
        case Kind::kBody:
            // Bodies alone are counted, not headers, and files served without a script are not
            // counted at all.
            _bytesSent += peer.script.bytes.size();
            SendText(socket, fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n{}", peer.script.bytes.size(),
                                         peer.script.bytes));
            return socket.Close();
        case Kind::kRedirectLoop:
            SendText(socket, fmt::format("HTTP/1.1 302 Found\r\nLocation: /{}\r\nContent-Length: 0\r\n\r\n", path));
            return socket.Close();
        case Kind::kEndless:
            // Without a Content-Length the body lasts until the connection closes, so the client
            // cannot know its size beforehand.
            SendText(socket, "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
            return Continue(peer);
        case Kind::kDrip:
            peer.rest = Files::Read(_site / path).value_or("");
            SendText(socket, fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n", peer.rest.size()));
            // The first byte is due at once, and the next one after the script's interval.
            peer.nextByteTime = Clock::Now();
            return Continue(peer);
    }
}

void ScriptedContentHost::Continue(Peer& peer) {
    TcpSocket& socket = *peer.socket;
    socket.Poll();
    // The next chunk waits until the last has left, so a slow reader does not make the buffer
    // grow.
    if (peer.script.kind == Kind::kEndless && socket.UnsentBytes() == 0) {
        socket.Send(std::vector<uint8_t>(kEndlessChunk));
        _bytesSent += kEndlessChunk;
    } else if (peer.script.kind == Kind::kDrip && !peer.rest.empty() && Clock::Now() >= peer.nextByteTime) {
        SendText(socket, peer.rest.substr(0, 1));
        peer.rest.erase(0, 1);
        ++_bytesSent;
        // Counted from the due time and not from now, so the pace does not drift. If the clock
        // jumps 20 seconds at a 5 second interval, the owed bytes follow one per pump.
        peer.nextByteTime += peer.script.seconds;
    }
}

}  // namespace vosk::test
