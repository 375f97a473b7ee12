/*
 * Wires the sandbox together and drives it. The constructor fills the routes and the world; after
 * that, each `Step` takes in connections, lets the sessions handle their requests, clears away
 * closed sessions and deleted characters, and then advances the world, the parties and the
 * townsperson. Sessions live in a `std::list`, so pointers to them, such as `player->session`,
 * stay valid while others come and go.
 */
#include "sandbox/Sandbox.h"

#include "platform/Files.h"
#include "sandbox/Townsperson.h"
#include "sandbox/families/Families.h"
#include "sandbox/rules/Crowd.h"
#include "sandbox/rules/Pvp.h"
#include "sandbox/rules/Travel.h"

namespace vosk::sandbox {

std::filesystem::path SandboxOptions::DefaultSite() { return Files::ProgramFolder().parent_path() / "site"; }

// `LoginPorts` reads `_login` while `_host` is being built, so `_login` must stay declared before
// `_host`.
Sandbox::Sandbox(const SandboxOptions& options)
    : _host(options.site, options.port, LoginPorts()),
      _world(options.site, options.seed),
      _loginQueue(std::max(options.queue, 0)) {
    paying = options.paying;
    AddFamilyRoutes(_routes);
    AddCrowd(_world, options.crowd);
    AddDuelist(_world);
    if (options.townsperson) CallTownsperson();
}

// Defined here because the header only forward-declares `Townsperson`, and the `unique_ptr` needs
// the full type to delete it.
Sandbox::~Sandbox() = default;

Townsperson& Sandbox::CallTownsperson() {
    if (!_townsperson) _townsperson = std::make_unique<Townsperson>(*this);
    return *_townsperson;
}

void Sandbox::Step() {
    for (size_t server = 0; server < _login.size(); ++server) Accept(_login[server], Stage::kLoginGate, server);
    Accept(_game, Stage::kGameGate);
    Accept(_chat, Stage::kChatGate);
    for (Session& session : _sessions) session.Step();
    // Closing only marks a session. Erasing waits until the loop above is done, since a handler
    // may close sessions other than its own.
    RemoveClosedSessions();
    _accounts.RemoveDeletedPlayers();
    _world.Step();
    _parties.Step();
    if (_townsperson) _townsperson->Step();
}

void Sandbox::RemoveClosedSessions() {
    _sessions.remove_if([&](const Session& session) {
        if (session.IsOpen()) return false;
        // The character may have come back on a new connection already.
        if (session.player && session.player->session == &session) {
            // A party keeps no one who has left the game.
            _parties.Leave(*session.player);
            Disconnect(_world, *session.player);
        }
        return true;
    });
}

std::vector<Session*> Sandbox::Sessions(Stage stage) {
    std::vector<Session*> found;
    for (Session& session : _sessions) {
        if (session.IsOpen() && session.stage == stage) found.push_back(&session);
    }
    return found;
}

std::vector<uint16_t> Sandbox::LoginPorts() const {
    std::vector<uint16_t> ports;
    for (const TcpListener& listener : _login) ports.push_back(listener.Port());
    return ports;
}

void Sandbox::Accept(TcpListener& listener, Stage gate, size_t server) {
    while (auto socket = listener.Accept()) _sessions.emplace_back(*this, std::move(socket), gate, server);
}

}  // namespace vosk::sandbox
