/*
 * Takes what the player enters in the chat window, works out its channel and sends it. Send_Chat
 * runs the shared checks, Dispatch applies the rules of the selected channel and picks the packet,
 * and whispers take their own route through OnInputWhisperSubmit. The rest keeps the channel
 * selector, the visible input field and the channel label in step with _selectChattingType. That
 * field is written in OnChangeChatType and read by the submit and send steps, so a toggle change
 * has to reach it before a message goes out.
 */
#include <cmath>

#include "engine/text/Markup.h"
#include "maps/worldmap/WorldMapTable.h"
#include "network/ChatClient.h"
#include "network/Network.h"
#include "social/chat/ChatText.h"
#include "social/chat/ChattingUI.h"
#include "social/party/Party.h"
#include "ui/shared/Messages.h"
#include "widgets/InputField.h"
#include "widgets/Label.h"
#include "widgets/Toggle.h"
#include "wire/GuildMessages.h"
#include "wire/SocialMessages.h"
#include "world/manager/WorldManager.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

using enum ChattingTypeEnum;

constexpr int kWorldChatLevel = 30;
/// The selector has no System toggle: its last toggle is Alliance.
constexpr int kAllianceToggle = 5;

// Up to Party a toggle's index is also the enum value, so a plain cast is enough. Toggle 5 is the
// exception and gives Alliance, whose label key sits at index 6 in LabelKey.
ChattingTypeEnum ChannelOfToggle(int toggle) {
    return toggle == kAllianceToggle ? kChattingType_Alliance : static_cast<ChattingTypeEnum>(toggle);
}

// The keys are indexed by enum value, so their order must follow the enum. The blank entry and any
// value past the end both give an empty key, which ChatTypeLabelSet takes as "leave the label
// alone".
std::string_view LabelKey(ChattingTypeEnum type) {
    static constexpr std::string_view kKeys[] = {"kChattingType_Normal",   "kChattingType_World", "kChattingType_Guild",
                                                 "kChattingType_Whisper",  "kChattingType_Party", {},
                                                 "Btn_Guild_AllianceGuild"};
    const auto index = static_cast<size_t>(type);
    return index < std::size(kKeys) ? kKeys[index] : std::string_view();
}

void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

// The order of the checks matters. A server block and a running flood block come first, and text
// that is empty once its markup is gone ends here without counting towards the flood guard. Slang
// is replaced before Dispatch, so no channel gets the raw words.
void ChattingUI::Send_Chat(std::string chatMsg) {
    const double now = Time::RealNow();
    if (const int64_t banned = ChatBlockSecondsLeft(); banned > 0) {
        // The toast takes minutes and seconds: 125 seconds left are passed as 2 and 5.
        Toast("kChat_Ban_Typing", banned / 60, banned % 60);
        Input_Chatting->SetText("");
        return;
    }
    if (CheckBlockChat(now)) return;
    std::string text = StripAllMarkup(chatMsg);
    if (text.empty()) return;
    text = chat_text::ReplaceSlang(std::move(text));
    // Judge can start a block with this very message, so the block is checked again to clear the
    // field and tell the player.
    if (_flood.Judge(now) == ChatFloodGuard::Verdict::kBlocked && CheckBlockChat(now)) return;

    bool sent = false;
    Dispatch(text, sent);
    Input_Chatting->SetText("");
    // Only a message that really went out counts as history. One that Dispatch refused, such as
    // guild chat without a guild, leaves the guard as it was.
    if (sent) _flood.Record(now, std::move(text));
}

// Each refusal returns with `sent` still false, after telling the player why. Guild, party and
// alliance have packets of their own; the other channels leave the switch and share C2S_Chat_Send,
// which carries the channel as a byte. Party is the one case here that goes through Network
// instead of ChatClient.
void ChattingUI::Dispatch(const std::string& text, bool& sent) {
    const MyCharacterInfo& me = *MyCharacterInfo::Instance;
    switch (_selectChattingType) {
        case kChattingType_World:
            if (me._characterInfo._chrLevel < kWorldChatLevel) {
                Toast("Msg_WorldChattingLowLevel");
                return AddSystemMessage(GetText("Msg_WorldChattingLowLevel_Chat"));
            }
            break;
        case kChattingType_Guild:
            if (me._characterGuildInfo._guildUID == -1) {
                return AddChatTextList(kChattingType_Guild, GetText("NotFoundGuild"));
            }
            ChatClient::Send(PacketHelper::C2S_Guild_Chatting_Send, text);
            sent = true;
            return;
        case kChattingType_Party:
            if (!Party::Instance || Party::Instance->_partyUID == -1) {
                return AddChatTextList(kChattingType_Party, GetText("DontPartyChat_NoParty"));
            }
            Network::Send(PacketHelper::C2S_Chat_Party_Send, text);
            sent = true;
            return;
        case kChattingType_Alliance: {
            if (_selectedAllianceList.empty()) {
                return AddSystemMessage(GetText("NoticeMessage_Chat_NoChoiceAlliance"));
            }
            // The server is given the chosen guilds by their UIDs, so the search entries are
            // reduced to those first.
            std::vector<int64_t> guilds;
            for (const GuildLightSearchInfo& guild : _selectedAllianceList) guilds.push_back(guild.guildUID);
            ChatClient::Send(PacketHelper::C2S_Chat_AllianceGuild_Send, guilds, text);
            sent = true;
            return;
        }
        default:
            break;
    }
    ChatClient::Send(PacketHelper::C2S_Chat_Send, static_cast<uint8_t>(_selectChattingType), text);
    sent = true;
}

// An emoticon is sent as marked text through Send_Chat, so it meets the same blocks and channel
// rules as typed text.
void ChattingUI::Send_Emoticon_Chat(std::string_view text) {
    Send_Chat(fmt::format("{}{}{}", EMOTICON_START_WITH, text, EMOTICON_END_WITH));
}

// Returns true when the caller must stop. The history is dropped on the way, so the messages that
// led to this block are not held against the player afterwards.
bool ChattingUI::CheckBlockChat(double time) {
    if (!_flood.IsBlocked(time)) return false;
    _flood.ForgetHistory();
    Input_Chatting->SetText("");
    Toast("kChat_Ban_Plaster", _flood.RemainingSeconds(time));
    return true;
}

// Rounds up, so a block with 0.2 seconds left still counts as 1 second. Rounding down would give 0
// and lift the block early. A deadline in the past gives 0.
int64_t ChattingUI::ChatBlockSecondsLeft() const {
    return std::max<int64_t>(0, static_cast<int64_t>(std::ceil(_chatBlockDeadline - Time::RealNow())));
}

// Despite its name the argument is a duration, counted from the moment the packet arrives. Zero or
// a negative value puts the deadline at now, which ends a running block.
void ChattingUI::Revcv_S2C_ChatBlock(int64_t endTimeSconds) {
    _chatBlockDeadline = Time::RealNow() + static_cast<double>(std::max<int64_t>(endTimeSconds, 0));
}

// OnInputChattingSubmit calls AfterSubmit itself, hence the early return. OnInputWhisperSubmit
// does not, so it is called here for that path.
void ChattingUI::OnClickEnterButton() {
    if (Input_Chatting->IsActiveInHierarchy()) {
        OnInputChattingSubmit();
        return;
    }
    if (Input_WhisperNick->IsActiveInHierarchy()) OnInputWhisperSubmit();
    AfterSubmit();
}

void ChattingUI::AfterSubmit() {
    SetShown(Obj_ChatTypeSelect, false);
    HideSetMenu();
    HideMacroPopup();
}

bool ChattingUI::IsInGuildRaid() const {
    const WorldMapTableData* map = WorldManager::Instance ? WorldManager::Instance->CurrentWorldmapData() : nullptr;
    return map && map->IsInstance && map->WorldMapType == kWorldMapType_GuildRaid;
}

void ChattingUI::OnInputChattingSubmit() {
    // On the BlackList tab the same field holds a name to block, so this test must come before any
    // sending.
    if (_selectTab == BlackList) {
        AddBlackList(Input_Chatting->Text());
    } else if (_selectChattingType == kChattingType_Normal && IsInGuildRaid()) {
        Toast("GuildRaid_ConNot_NormalChat");
        Input_Chatting->SetText("");
    } else {
        Send_Chat(Input_Chatting->Text());
    }
    AfterSubmit();
}

// The nickname is checked before the message, so with both fields empty the player is told about
// the nickname. After sending, only the message is cleared and the next whisper can go to the same
// player.
void ChattingUI::OnInputWhisperSubmit() {
    const std::string nickname = Input_WhisperNick->Text();
    const std::string message = Input_Whisper->Text();
    if (nickname.empty()) return AddSystemMessage(GetText("Whisper_Empty_Nickname"));
    if (MyCharacterInfo::Instance && nickname == MyCharacterInfo::Instance->GetNickname()) {
        return AddSystemMessage(GetText("kChat_Whisper_Result_DontSelf"));
    }
    if (message.empty()) return;
    ChatClient::Send(PacketHelper::C2S_Chat_Whisper_Send, nickname, chat_text::ReplaceSlang(message));
    Input_Whisper->SetText("");
}

// Reads the toggles instead of being told which one changed. If several are on for a moment, the
// highest index wins; with none on and no toggle reporting, the channel falls back to Normal.
void ChattingUI::OnChangeChatType() {
    int last = -1;
    for (size_t i = 0; i < Toggle_ChatType.size(); ++i) {
        if (Toggle_ChatType[i]->Value()) last = static_cast<int>(i);
    }
    // A toggle that tells of none being on is the one a switch turns off first; the one it turns on tells next.
    if (last == -1 && Toggle::Current()) return;
    const ChattingTypeEnum type = last == -1 ? kChattingType_Normal : ChannelOfToggle(last);
    if (type != _selectChattingType) {
        _selectChattingType = type;
        ChangeChatTypeInput();
        ChatTypeLabelSet();
        HideSetMenu();
        if (type == kChattingType_Alliance) {
            ShowAllianceFilter(true);
        } else {
            ShowAllianceFilter(false);
            SetShown(Obj_ChatTypeSelect, false);
            HideMacroPopup();
        }
    } else if (type == kChattingType_Alliance) {
        // Picking Alliance again changes no channel but brings its guild filter back.
        ShowAllianceFilter(true);
    }
}

void ChattingUI::ChangeChatTypeInput() {
    const bool isWhisper = _selectChattingType == kChattingType_Whisper;
    Input_Chatting->SetActive(!isWhisper);
    SetShown(Obj_WhisperInput, isWhisper);
}

// Shows the ordinary field whatever the channel is, and leaves _selectChattingType untouched.
void ChattingUI::ChangeChatTypeInputBlock() {
    Input_Chatting->SetActive(true);
    SetShown(Obj_WhisperInput, false);
}

void ChattingUI::ChatTypeLabelSet() {
    if (const std::string_view key = LabelKey(_selectChattingType); !key.empty()) Label_ChatType->SetTextKey(key);
}

void ChattingUI::OnClick_SelectChatType() {
    const bool opens = !Obj_ChatTypeSelect->IsActive();
    Obj_ChatTypeSelect->SetActive(opens);
    // The channel list and the alliance filter are not left open together.
    if (opens && IsAllianceFilterShown()) ShowAllianceFilter(false);
    HideMacroPopup();
    HideSetMenu();
}

// Turns the other toggles off first, because OnChangeChatType takes the last one that is on and
// Party or Alliance would win over Whisper. The nickname is filled in after the switch.
void ChattingUI::OnChangeWhisperType(std::string_view nickName) {
    const size_t whisper = static_cast<size_t>(kChattingType_Whisper);
    for (size_t i = 0; i < Toggle_ChatType.size(); ++i) {
        if (i != whisper) Toggle_ChatType[i]->SetValue(false);
    }
    if (whisper < Toggle_ChatType.size()) Toggle_ChatType[whisper]->SetValue(true);
    OnChangeChatType();
    Input_WhisperNick->SetText(nickName);
    Input_Whisper->SetText("");
}

}  // namespace vosk
