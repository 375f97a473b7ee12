/*
 * Turns chat packets from the server into lines of the history. The handlers for player messages
 * drop blocked senders, tell emoticons from text, pick a translation for text, and pass the result
 * in its channel's format to AddChatTextList. Notices and failed sends become system lines, and
 * normal chat also goes to WorldManager for the speech bubble. Recv_S2C_Chat_BlackList replaces
 * the names that IsBlackListed checks, so it decides whose later messages are dropped.
 */
#include "engine/text/Format.h"
#include "engine/text/Utf.h"
#include "network/ChatClient.h"
#include "network/PacketManager.h"
#include "social/chat/ChatText.h"
#include "social/chat/ChattingUI.h"
#include "ui/shared/Messages.h"
#include "wire/SocialMessages.h"
#include "wire/WorldMessages.h"
#include "world/actor/NPCTable.h"
#include "world/manager/WorldManager.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

using enum ChattingTypeEnum;

// Types without an entry, such as alliance chat with its own handler and formats, give an empty
// view. Recv_S2C_Chat tests for that and then uses empty text instead of calling Format.
std::string_view TextFormat(ChattingTypeEnum type) {
    switch (type) {
        case kChattingType_Normal:
            return ChattingUI::NORMAL_CHAT_FORMAT;
        case kChattingType_World:
            return ChattingUI::WORLD_CHAT_FORMAT;
        case kChattingType_Guild:
            return ChattingUI::GUILD_CHAT_FORMAT;
        case kChattingType_Whisper:
            return ChattingUI::WHISPER_CHAT_FORMAT;
        case kChattingType_Party:
            return ChattingUI::PARTY_CHAT_FORMAT;
        default:
            return {};
    }
}

// Goes with TextFormat: a channel that is added to one needs an entry in the other, or its
// emoticons come without the sender's name.
std::string_view EmoticonFormat(ChattingTypeEnum type) {
    switch (type) {
        case kChattingType_Normal:
            return ChattingUI::NORMAL_EMOTICON_FORMAT;
        case kChattingType_World:
            return ChattingUI::WORLD_EMOTICON_FORMAT;
        case kChattingType_Guild:
            return ChattingUI::GUILD_EMOTICON_FORMAT;
        case kChattingType_Whisper:
            return ChattingUI::WHISPER_EMOTICON_FORMAT;
        case kChattingType_Party:
            return ChattingUI::PARTY_EMOTICON_FORMAT;
        default:
            return {};
    }
}

// The order of the values must match the fields of ChatTranslations. They are all strings, so a
// swapped pair would compile and show players the wrong language.
ChatTranslations Plain(const PlayerText& kr, const PlayerText& cn, const PlayerText& eng, const PlayerText& thai,
                       const PlayerText& vn, const PlayerText& ini) {
    return {kr.Text(), cn.Text(), eng.Text(), thai.Text(), vn.Text(), ini.Text()};
}

// Returns a reference, so the case without a character needs a string that outlives the call. The
// empty name then matches no sender that has a name.
const std::string& OwnNickname() {
    static const std::string kNone;
    return MyCharacterInfo::Instance ? MyCharacterInfo::Instance->GetNickname() : kNone;
}

}  // namespace

void ChattingUI::RegisterHandlers() {
    VOSK_HANDLE(S2C_Chat);
    VOSK_HANDLE(S2C_Chat_Whisper);
    // The WITH form names the handler outright, for packets whose handler is not called Recv_ plus
    // the packet's name.
    VOSK_HANDLE_WITH(CS2C_PVP_History_RidiculeChat, Recv_S2C_RidiclueChat);
    VOSK_HANDLE(S2C_Chat_AllianceGuild);
    VOSK_HANDLE_WITH(S2C_FieldBoss_SpawnNoti, Recv_S2C_Chat_SpawnNoti);
    VOSK_HANDLE_WITH(CS2C_Chat_Block, Revcv_S2C_ChatBlock);
}

std::optional<std::string> ChattingUI::CheckEmoticon(std::string_view text) {
    // Both markers are required, so a text with only one of them is shown as ordinary chat. What
    // is left without the markers is the sprite name.
    if (!text.starts_with(EMOTICON_START_WITH) || !text.ends_with(EMOTICON_END_WITH)) return std::nullopt;
    return Replace(Replace(text, EMOTICON_START_WITH, ""), EMOTICON_END_WITH, "");
}

bool ChattingUI::IsBlackListed(std::string_view nickname) const {
    return std::ranges::find(_chatBlackList, nickname) != _chatBlackList.end();
}

std::string ChattingUI::PickTranslation(const std::string& original, const ChatTranslations& translations) const {
    // With translation switched off, the original is shown whatever translations came with it.
    if (!IsTranslation) return original;
    return chat_text::Pick(StoredLanguage(), Device::Language(), original, translations);
}

// What another player wrote comes without its markup, so that nobody can forge a system line or a link.
void ChattingUI::Recv_S2C_Chat(uint8_t chattingType, const PlayerText& nick, const PlayerText& written,
                               const PlayerText& krString, const PlayerText& cnString, const PlayerText& engString,
                               const PlayerText& thaiString, const PlayerText& vnString, const PlayerText& iniString) {
    const auto type = static_cast<ChattingTypeEnum>(chattingType);
    const std::string nickName = nick.Text();
    const std::string charString = written.Text();
    // Checked before anything is shown, so a blocked sender gets neither a line nor a speech
    // bubble.
    if (IsBlackListed(nickName)) return;
    const bool isNormal = type == kChattingType_Normal;
    // Tested on the text as written and before any translation is picked, since an emoticon's name
    // must reach the sprite lookup unchanged.
    if (const std::optional<std::string> sprite = CheckEmoticon(charString)) {
        const std::string_view format = EmoticonFormat(type);
        // The sprite name is what makes this an emoticon line: the history picks the emoticon slot
        // for any line whose sprite is not empty.
        AddChatTextList(type, format.empty() ? "" : Format(format, nickName, nickName), *sprite);
        if (isNormal && WorldManager::Instance) WorldManager::Instance->NormalChat(nickName, *sprite, true);
        return;
    }
    const std::string shown =
        PickTranslation(charString, Plain(krString, cnString, engString, thaiString, vnString, iniString));
    const std::string_view format = TextFormat(type);
    AddChatTextList(type, format.empty() ? "" : Format(format, nickName, nickName, shown));
    // The speech bubble shows what was written, never a translation.
    if (isNormal && WorldManager::Instance) WorldManager::Instance->NormalChat(nickName, charString, false);
}

void ChattingUI::Recv_S2C_Chat_Whisper(int16_t result, const PlayerText& sender, const PlayerText& receiver,
                                       const PlayerText& written, const PlayerText& krString,
                                       const PlayerText& cnString, const PlayerText& engString,
                                       const PlayerText& thaiString, const PlayerText& vnString,
                                       const PlayerText& iniString) {
    const std::string senderNickName = sender.Text();
    const std::string receiverNickName = receiver.Text();
    const std::string charString = written.Text();
    if (IsBlackListed(senderNickName)) return;
    switch (result) {
        case kChat_Whisper_Result_Success: {
            const std::string shown =
                PickTranslation(charString, Plain(krString, cnString, engString, thaiString, vnString, iniString));
            // One packet serves both ends of a whisper, and the player's own name tells which end
            // this is. A sent line names the receiver and a received line names the sender; if
            // neither name is the player's, nothing is added.
            if (OwnNickname() == senderNickName) {
                AddChatTextList(kChattingType_Whisper,
                                Format(WHISPER_SEND_FORMAT, receiverNickName, receiverNickName, shown));
            }
            if (OwnNickname() == receiverNickName) {
                AddChatTextList(kChattingType_Whisper,
                                Format(WHISPER_RECEIVE_FORMAT, senderNickName, senderNickName, shown));
            }
            return;
        }
        // Failed whispers are answered with a system line, and results not listed here are
        // ignored.
        case kChat_Whisper_Result_DontSelf:
            return AddSystemMessage(GetText("kChat_Whisper_Result_DontSelf"));
        case kChat_Whisper_Result_NotFound:
            return AddSystemMessage(GetText("kChat_Whisper_Result_NotFound"));
        case kChat_Whisper_Result_Logout:
            return AddSystemMessage(GetText("kChat_Whisper_Result_Logout"));
        default:
            return;
    }
}

void ChattingUI::Recv_S2C_Chat_AllianceGuild(int16_t result, int64_t senderGuildUID, const PlayerText& sender,
                                             const PlayerText& written, const PlayerText& krString,
                                             const PlayerText& cnString) {
    const std::string senderNickName = sender.Text();
    const std::string charString = written.Text();
    if (IsBlackListed(senderNickName)) return;
    // This result gets a notice; any other failure ends at the next check without a line.
    if (result == kChat_AllianceGuild_Result_NotAllianceGuild) {
        return AddSystemMessage(GetText("NoticeMessage_Chat_NotAlliance"));
    }
    if (result != kChat_AllianceGuild_Result_Success) return;

    std::string shownName = senderNickName;
    // The player's own lines carry no guild number.
    if (senderNickName != OwnNickname()) {
        const auto guild = std::ranges::find(_allianceList, senderGuildUID, &GuildLightSearchInfo::guildUID);
        // Counts from 1, as the slots do after SetAllianceSlot has sorted the list: a sender whose
        // guild is at index 2 appears as 3.Name. A guild that is not in the list, for instance
        // while the list is being asked for again, gives 0.
        const auto number = guild == _allianceList.end() ? 0 : guild - _allianceList.begin() + 1;
        shownName = fmt::format("{0}.{1}", number, senderNickName);
    }
    // The link names the player alone, so that acting on it finds them.
    if (const std::optional<std::string> sprite = CheckEmoticon(charString)) {
        return AddChatTextList(kChattingType_Alliance, Format(ALLIANCE_EMOTICON_FORMAT, senderNickName, shownName),
                               *sprite);
    }
    // Alliance chat brings just two translations, so it has a picker of its own instead of going
    // through PickTranslation.
    const std::string shown = IsTranslation ? chat_text::PickAlliance(StoredLanguage(), Device::Language(), charString,
                                                                      krString.Text(), cnString.Text())
                                            : charString;
    AddChatTextList(kChattingType_Alliance, Format(ALLIANCE_MESSAGE_FORMAT, senderNickName, shownName, shown));
}

void ChattingUI::Recv_S2C_RidiclueChat(const PlayerText& attacker, const PlayerText& dead) {
    // The text takes the dead player first and the attacker second, the reverse of the packet's
    // order.
    const std::string text = GetText("Message_Mock_Result", dead.Text(), attacker.Text());
    AddSystemMessage(text);
    const MyCharacterInfo* me = MyCharacterInfo::Instance;
    // A guild UID of -1 means that the player has no guild; only members see the text in the guild
    // channel as well as the system line.
    if (me && me->_characterGuildInfo._guildUID != -1) {
        AddChatTextList(kChattingType_Guild, Format(GUILD_CHAT_NOTI_FORMAT, text));
    }
}

void ChattingUI::Recv_S2C_Chat_SpawnNoti(int32_t npcTID) {
    // An NPC that the table does not know is passed over without a message.
    if (const NPCTableData* npc = NPCTable::GetProperty(npcTID)) AddSystemMessage(npc->SpawnMsg);
}

void ChattingUI::Send_BlackList() { ChatClient::Send(PacketHelper::C2S_Chat_BlackList_Send); }

void ChattingUI::Recv_S2C_Chat_BlackList(std::vector<ChatBlackListInfo> chatBlackListInfoList) {
    // A new log-in: the answers to what was asked before it will not come.
    _blockCompletions.clear();
    // If old completions stayed, the first answer after the log-in would run one of them and add
    // or remove the wrong name.
    _unblockCompletions.clear();
    _chatBlackList.clear();
    // The server's list replaces the local one as a whole, so names that it no longer holds are
    // gone here too.
    for (const ChatBlackListInfo& entry : chatBlackListInfoList) _chatBlackList.push_back(entry.nickName);
}

}  // namespace vosk
