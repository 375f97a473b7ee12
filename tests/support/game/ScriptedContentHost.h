#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Tcp.h"

namespace vosk::test {

/// A content host played by the test: it serves the files of a site folder, and answers the paths it is told to
/// in hostile ways. It moves only when pumped, so that a slow answer follows the manual clock.
///
///     ScriptedContentHost host(site);
///     host.Answer("bundles/1.0.0/zonedata.bundle", ScriptedContentHost::Drip{});
///     game.RunUntil([&] { host.Pump(); return IsDone(); });
class ScriptedContentHost {
public:
    /// A body with no length that never ends.
    struct Endless {};
    /// The file's length, then one byte of it every `seconds`.
    struct Drip {
        double seconds = 5;
    };
    /// A redirect to the same path.
    struct RedirectLoop {};
    /// These bytes in place of the file.
    struct Body {
        std::string bytes;
    };

    explicit ScriptedContentHost(std::filesystem::path site);
    ~ScriptedContentHost();

    /// "http://127.0.0.1:<port>/"
    std::string Url() const;
    void Answer(const std::string& path, Endless) { _scripts[path] = Script{Kind::kEndless}; }
    void Answer(const std::string& path, Drip drip) { _scripts[path] = Script{Kind::kDrip, drip.seconds}; }
    void Answer(const std::string& path, RedirectLoop) { _scripts[path] = Script{Kind::kRedirectLoop}; }
    void Answer(const std::string& path, Body body) { _scripts[path] = Script{Kind::kBody, 0, std::move(body.bytes)}; }
    /// Back to the file.
    void Heal(const std::string& path) { _scripts.erase(path); }
    /// The bytes sent for scripted paths so far.
    size_t BytesSent() const { return _bytesSent; }

    /// Accepts, reads the requests and sends what is due.
    void Pump();

private:
    enum class Kind { kFile, kEndless, kDrip, kRedirectLoop, kBody };
    struct Script {
        Kind kind = Kind::kFile;
        double seconds = 0;
        std::string bytes;
    };
    struct Peer;

    void Begin(Peer& peer);
    void Continue(Peer& peer);

    std::filesystem::path _site;
    TcpListener _listener;
    std::map<std::string, Script> _scripts;
    std::vector<std::unique_ptr<Peer>> _peers;
    size_t _bytesSent = 0;
};

}  // namespace vosk::test
