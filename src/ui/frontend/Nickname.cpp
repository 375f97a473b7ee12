/*
 * Checks a nickname against the rules in turn and shows the first objection in a pop-up.
 */
#include "ui/frontend/Nickname.h"

#include "engine/text/Utf.h"
#include "foundation/util/SystemUtil.h"
#include "social/chat/SlangTextTable.h"
#include "ui/popups/PopupMessageNormal.h"
#include "ui/shared/Messages.h"

namespace vosk {

namespace {

// The order decides the message: "ab cd" passes the length and slang checks and fails on its
// space. Eight Hangul syllables fit the limit, since each is one UTF-16 unit.
std::optional<std::string> Objection(std::string_view nickname) {
    if (nickname.empty()) return GetText("EnterYourNickname");
    if (Utf16Length(nickname) > kMaxNicknameLength) return GetText("NotNicknameFormat");
    if (std::string word; CheckSlangText(nickname, word)) return GetText("SlangTextCheck", word);
    if (nickname.find(' ') != nickname.npos) return GetText("NotNicknameFormat");
    return std::nullopt;
}

}  // namespace

bool CheckNickname(std::string_view nickname) {
    const std::optional<std::string> objection = Objection(nickname);
    if (objection) PopupMessageNormal::Instance->Show({.text = *objection});
    return !objection;
}

}  // namespace vosk
