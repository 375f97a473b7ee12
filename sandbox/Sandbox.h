#pragma once

#include <list>
#include <memory>

#include "sandbox/Accounts.h"
#include "sandbox/ContentHost.h"
#include "sandbox/Routes.h"
#include "sandbox/rules/Party.h"
#include "sandbox/rules/Rankings.h"
#include "sandbox/rules/World.h"

namespace vosk::sandbox {

class Townsperson;

struct SandboxOptions {
    /// The packer's `site` folder; by default the one of this build.
    std::filesystem::path site = DefaultSite();
    /// The HTTP port; 0 picks a free one. The other servers always do.
    uint16_t port = 0;
    /// Of the world's own dice; the same seed and requests give the same game.
    uint64_t seed = 1;
    /// How many walking, fighting actors to add to the field.
    int crowd = 0;
    /// Whether a player whom the sandbox plays stands in the starting town.
    bool townsperson = false;
    /// How many players stand before a new account's first sign-in in the login queue; each poll moves one ahead.
    int queue = 0;
    /// Whether every account counts as having made its first payment.
    bool paying = false;

    static std::filesystem::path DefaultSite();
};

/// The content host and the login, game and chat servers, on 127.0.0.1. A development aid: its state lives in memory.
/// The servers act only inside `Step`, and take their time from `Clock`.
class Sandbox {
public:
    /// The configuration lists this many servers. Each has its own characters, and all share one world.
    static constexpr size_t kListedServers = 2;

    explicit Sandbox(const SandboxOptions& options = {});
    ~Sandbox();

    void Step();

    /// The client's `--config-host`.
    std::string Url() const { return _host.Url(); }
    uint16_t LoginPort(size_t server = 0) const { return _login.at(server).Port(); }
    uint16_t GamePort() const { return _game.Port(); }
    uint16_t ChatPort() const { return _chat.Port(); }

    ContentHost& GetHost() { return _host; }
    World& GetWorld() { return _world; }
    Accounts& GetAccounts() { return _accounts; }
    Parties& GetParties() { return _parties; }
    Rankings& GetRankings() { return _rankings; }
    const Routes& GetRoutes() const { return _routes; }
    int LoginQueue() const { return _loginQueue; }
    /// Whether the accounts count as having made their first payment; tests may change it.
    bool paying = false;
    /// Null unless the options or `CallTownsperson` brought one.
    Townsperson* GetTownsperson() { return _townsperson.get(); }
    /// Brings the scripted townsperson, when there is none yet.
    Townsperson& CallTownsperson();
    /// The open sessions in one stage.
    std::vector<Session*> Sessions(Stage stage);

    /// When set, sees every request as it arrived, before it is handled: what tests check the client's bytes with.
    std::function<void(const Session&, const CPacket&)> onRequest;

private:
    std::vector<uint16_t> LoginPorts() const;
    void Accept(TcpListener& listener, Stage gate, size_t server = 0);
    void RemoveClosedSessions();

    std::array<TcpListener, kListedServers> _login;
    TcpListener _game;
    TcpListener _chat;
    ContentHost _host;
    Routes _routes;
    World _world;
    Accounts _accounts{_world};
    Parties _parties{_accounts};
    Rankings _rankings{_accounts};
    std::list<Session> _sessions;
    int _loginQueue;
    std::unique_ptr<Townsperson> _townsperson;
};

}  // namespace vosk::sandbox
