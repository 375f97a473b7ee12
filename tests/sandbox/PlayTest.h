#pragma once

#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "sandbox/Director.h"
#include "sandbox/Sandbox.h"
#include "tests/support/game/ScriptedPeer.h"
#include "wire/ConnectionEnums.h"
#include "wire/ConnectionMessages.h"
#include "wire/ItemMessages.h"
#include "wire/WorldMessages.h"

namespace vosk::sandbox {

inline constexpr int32_t kKnight = 1, kArcher = 2, kSorcerer = 3;
inline constexpr int32_t kTown = 1, kField = 2, kCrypt = 3;
inline constexpr int32_t kSlime = 1001, kBoar = 1003, kWolf = 1004, kGolem = 1007;
inline constexpr int32_t kPotion = 10101, kNovicePotion = 10102, kArrows = 25001;
inline constexpr Cell kMeadow{48, 16};

/// A scripted client in the world, with the director of its character.
struct Visitor : Director, test::ScriptedClient {
    Visitor(Sandbox& sandbox, Player& character, const Pump& pump)
        : Director(sandbox.GetWorld(), character), ScriptedClient(sandbox.GamePort(), pump) {}

    /// The fields of the reply to a request.
    template <class... In, class... Out>
    std::tuple<Out...> Ask(void (*reader)(CPacket&, Out&...), MessageWriter<In...> writer,
                           std::type_identity_t<In>... fields) {
        CPacket reply = ExpectAnswerTo(Request(writer, fields...));
        return Decode(reader, reply);
    }

    bool Got(std::string_view message) { return std::ranges::count(Pending(), message) > 0; }
    int64_t UidOf(int32_t itemTID) const { return player.bag.FindTemplate(itemTID)->_uid; }
};

/// `auto [result, uid, isLock] = ASK(ann, Item_Lock, uid, true);`
#define ASK(visitor, Message, ...) \
    (visitor).Ask(PacketHelper::S2C_##Message##_Recv, PacketHelper::C2S_##Message##_Send __VA_OPT__(, ) __VA_ARGS__)
/// The first field of that reply.
#define RESULT(...) std::get<0>(ASK(__VA_ARGS__))

/// The sandbox with the sample game, on the manual clock. Every exchange takes a frame.
class PlayTest : public testing::Test {
protected:
    static constexpr double kFrameSeconds = 0.05;

    void Run(double seconds) {
        for (double passed = 0; passed < seconds; passed += kFrameSeconds) {
            Clock::Advance(kFrameSeconds);
            sandbox.Step();
        }
    }

    Player& NewCharacter(const std::string& name, int32_t classID) {
        Accounts& accounts = sandbox.GetAccounts();
        return accounts.CreatePlayer(accounts.FindOrCreate(name), 0, classID, name);
    }

    /// Connects, and reports the map as loaded.
    Visitor& Enter(Player& player) {
        Visitor& visitor = _visitors.emplace_back(sandbox, player, [this] { Run(kFrameSeconds); });
        visitor.Request(PacketHelper::C2S_Connect_GameServer_Send, kProtocolVersion, player.info._nickName, "",
                        player.uid);
        visitor.Expect(VOSK_MESSAGE(S2C_Connect_GameServer));
        visitor.Push(PacketHelper::C2S_WorldMap_Loaded_Send);
        return visitor;
    }

    /// A new character in a world without monsters, with no message pending.
    Visitor& Visit(const std::string& name, int32_t classID = kKnight, int32_t mapID = kField, Cell cell = kMeadow) {
        Director director(world, NewCharacter(name, classID));
        director.ClearMonsters();
        director.MoveTo(mapID, cell);
        Visitor& visitor = Enter(director.player);
        visitor.ClearPending();
        return visitor;
    }

    Visitor& VisitTown(const std::string& name, int32_t classID = kKnight) {
        return Visit(name, classID, kTown, world.GetMap(kTown).start);
    }

private:
    // Before the sandbox, which reads the clock as it starts.
    const bool _isClockManual = (Clock::UseManual(1'700'000'000), true);

protected:
    Sandbox sandbox;
    World& world = sandbox.GetWorld();

private:
    std::list<Visitor> _visitors;
};

}  // namespace vosk::sandbox
