#pragma once

#include <string>
#include <string_view>

#include "sandbox/Player.h"

namespace vosk::sandbox {

class Sandbox;
class Session;

/// A player whom the sandbox plays in the starting town, so that one person can try what is done to others: it
/// speaks and sends emoticons now and then, can be targeted, answers whispers, accepts invitations and can be
/// blocked like anyone else.
class Townsperson {
public:
    static constexpr std::string_view kNickname = "Wren";
    /// Between two of its lines.
    static constexpr double kTalkSeconds = 20;
    /// Before it answers an invitation.
    static constexpr double kAnswerSeconds = 1;
    static constexpr std::string_view kWhisperReply = "Hello! I am just enjoying the town.";

    /// Makes its character and puts it a few steps from where new characters begin.
    explicit Townsperson(Sandbox& sandbox);

    void Step();
    /// A line on the normal channel, heard by everyone in range on its map.
    void Say(std::string_view text);
    void Emote(std::string_view emoticon);
    /// Answers a whisper that someone has sent it.
    void Whispered(Session& from);

    Player& GetPlayer() { return _player; }

private:
    Sandbox& _sandbox;
    Player& _player;
    double _nextTalkTime;
    double _answerTime = 0;
    size_t _nextLine = 0;
};

}  // namespace vosk::sandbox
