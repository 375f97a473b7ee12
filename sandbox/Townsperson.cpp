/*
 * Plays one scripted character that has no connection of its own. The constructor creates its
 * player and places it near the town's start; `Step` then speaks the next line and answers party
 * invitations when their times come. Its speech goes straight to the chat sessions of players
 * nearby.
 */
#include "sandbox/Townsperson.h"

#include <fmt/format.h>

#include "platform/Clock.h"
#include "sandbox/Sandbox.h"
#include "social/chat/ChattingTypeEnum.h"
#include "wire/SocialMessages.h"
#include "world/player/CharacterTable.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

/// From where new characters begin: in their view, and out of their way.
constexpr Cell kOffset{-3, 0};
// Both ranges are in cells, and both limits are inclusive.
constexpr int kHearingRange = 20;
constexpr int kSearchRange = 6;

/// What it says in turn; an emoticon is a line of its own.
struct Line {
    bool isEmoticon;
    std::string_view text;
};
constexpr Line kLines[] = {
    {false, "Lovely weather in Hearthvale today."},  {true, "Emoticon_Smile"},
    {false, "Is anyone heading out to the fields?"}, {true, "Emoticon_Thumb"},
    {false, "Mind the slimes past the gate!"},       {true, "Emoticon_Laugh"},
};

// Searches outward ring by ring, so the first free cell found is among the nearest. The distance
// check skips cells that an earlier, smaller range has already tried. When everything within 6 is
// taken, the map's start serves, free or not.
Cell FreeCellNear(const Map& map, Cell wanted) {
    for (int range = 0; range <= kSearchRange; ++range) {
        for (int dz = -range; dz <= range; ++dz) {
            for (int dx = -range; dx <= range; ++dx) {
                const Cell cell{wanted.x + dx, wanted.z + dz};
                if (Distance(cell, wanted) == range && map.IsFree(cell)) return cell;
            }
        }
    }
    return map.start;
}

Player& MakeCharacter(Sandbox& sandbox) {
    Accounts& accounts = sandbox.GetAccounts();
    Player& player = accounts.CreatePlayer(accounts.FindOrCreate("sandbox-townsfolk"), 0, eCharacterID_Elf,
                                           std::string(Townsperson::kNickname));
    // The chat handler looks for this mark to tell whispers to the townsperson from those to other
    // players.
    player.isScripted = true;
    World& world = sandbox.GetWorld();
    Map& town = world.GetMap(World::kStartMap);
    world.Add(player, town, FreeCellNear(town, {town.start.x + kOffset.x, town.start.z + kOffset.z}));
    return player;
}

}  // namespace

Townsperson::Townsperson(Sandbox& sandbox)
    : _sandbox(sandbox), _player(MakeCharacter(sandbox)), _nextTalkTime(Clock::Now() + kTalkSeconds) {}

void Townsperson::Step() {
    const double now = Clock::Now();
    if (now >= _nextTalkTime) {
        // Counted from now and not from the missed time, so a long pause between steps brings one
        // line, not a burst.
        _nextTalkTime = now + kTalkSeconds;
        // The index wraps: with six lines, the seventh call shows the first again.
        const Line& line = kLines[_nextLine++ % std::size(kLines)];
        line.isEmoticon ? Emote(line.text) : Say(line.text);
    }
    // After a moment's thought it joins the first party that asked, and declines the others.
    if (_player.invitations.empty()) {
        // 0 means that no answer is planned. An invitation first seen at 100 sets the time to 101,
        // and the first step at or after 101 answers everything that is then open.
        _answerTime = 0;
    } else if (_answerTime == 0) {
        _answerTime = now + kAnswerSeconds;
    } else if (now >= _answerTime) {
        _answerTime = 0;
        // A copy, so the loop does not depend on what `Answer` does to the player's own set.
        const std::set<int64_t> invitations = _player.invitations;
        bool isFirst = true;
        for (const int64_t partyUID : invitations) {
            // `exchange` yields true for the first invitation and false for the rest.
            _sandbox.GetParties().Answer(_player, partyUID, std::exchange(isFirst, false));
        }
    }
}

void Townsperson::Say(std::string_view text) {
    for (Session* listener : _sandbox.Sessions(Stage::kChat)) {
        const Player* player = listener->player;
        // A chat session without a player is passed over before its map and cell are read.
        if (!player || player->map != _player.map || Distance(player->cell, _player.cell) > kHearingRange) continue;
        listener->Send(S2C_Chat_Send, static_cast<uint8_t>(ChattingTypeEnum::kChattingType_Normal),
                       _player.info._nickName, std::string(text), "", "", "", "", "", "");
    }
}

// Doubled braces stand for single ones: `Emoticon_Smile` is sent as
// `{emoticon_img=Emoticon_Smile}`.
void Townsperson::Emote(std::string_view emoticon) { Say(fmt::format("{{emoticon_img={}}}", emoticon)); }

void Townsperson::Whispered(Session& from) {
    from.Send(S2C_Chat_Whisper_Send, kChat_Whisper_Result_Success, _player.info._nickName, from.player->info._nickName,
              std::string(kWhisperReply), "", "", "", "", "", "");
}

}  // namespace vosk::sandbox
