#pragma once

#include <deque>
#include <set>

#include "engine/scene/Component.h"
#include "social/chat/ChatFloodGuard.h"
#include "social/chat/ChattingTypeEnum.h"
#include "ui/shared/RowList.h"
#include "wire/ChatBlackListInfo.h"
#include "wire/GuildLightSearchInfo.h"

namespace vosk {

class ChatAllianceSlotUI;
class ChatBlackListSlotUI;
class CPacket;
class ChatSlotUI;
class InputField;
class Label;
class PlayerText;
class ScrollView;
class TableLayout;
class Toggle;
class Widget;
struct ChatTranslations;

/// A line of the chat's history: its text with markup and the emoticon after it. The window gives slots only to the
/// lines in view, so a line kept costs its text and these few fields.
struct ChatLine {
    ChattingTypeEnum type = ChattingTypeEnum::kChattingType_Normal;
    std::string text;
    /// The emoticon's sprite; empty for a line of text.
    std::string sprite;
    /// At the width that the window last had; below zero until measured there.
    float height = -1;
};

/// The chat: the history of every channel, the window that shows it on four tabs, and the sending side with its
/// channel selector, flood control and allied-guild choice. Each topic has a source of its own.
class ChattingUI : public Component {
    VOSK_COMPONENT(ChattingUI, Component)

public:
    enum MainTabType { None = -1, Normal, Set1, Set2, BlackList };

    static constexpr size_t MAX_SLOT = 200;
    static constexpr int ChatEnumMaxCount = kChattingTypeCount;

    static constexpr std::string_view NORMAL_CHAT_FORMAT = "[ffffff][url={0}][u]{1}[/u][/url]:{2}[-]";
    static constexpr std::string_view WORLD_CHAT_FORMAT = "[56ADDB]([url={0}][u]{1}[/u][/url]){2}[-]";
    static constexpr std::string_view GUILD_CHAT_FORMAT = "[58DB56]([url={0}][u]{1}[/u][/url]){2}[-]";
    static constexpr std::string_view WHISPER_CHAT_FORMAT = "[DB5956]([url={0}][u]{1}[/u][/url]){2}[-]";
    static constexpr std::string_view WHISPER_SEND_FORMAT = "[DB5956]>>[url={0}][u]{1}[/u][/url]>>{2}[-]";
    static constexpr std::string_view WHISPER_RECEIVE_FORMAT = "[DB5956]<<[url={0}][u]{1}[/u][/url]<<{2}[-]";
    static constexpr std::string_view PARTY_CHAT_FORMAT = "[F361A6]([url={0}][u]{1}[/u][/url]){2}[-]";
    static constexpr std::string_view ALLIANCE_MESSAGE_FORMAT = "[9E5ECE]([url={0}][u]{1}[/u][/url]){2}[-]";
    static constexpr std::string_view SYSTEM_MESSEGE_FORMAT = "[ffff00]{0}[-]";
    static constexpr std::string_view GUILD_CHAT_NOTI_FORMAT = "[58DB56]{0}[-]";
    static constexpr std::string_view NORMAL_EMOTICON_FORMAT = "[ffffff][url={0}][u]{1}[/u][/url]:[-] ";
    static constexpr std::string_view WORLD_EMOTICON_FORMAT = "[56ADDB]([url={0}][u]{1}[/u][/url])[-] ";
    static constexpr std::string_view GUILD_EMOTICON_FORMAT = "[58DB56]([url={0}][u]{1}[/u][/url])[-] ";
    static constexpr std::string_view WHISPER_EMOTICON_FORMAT = "[DB5956]([url={0}][u]{1}[/u][/url])[-] ";
    static constexpr std::string_view PARTY_EMOTICON_FORMAT = "[F361A6]([url={0}][u]{1}[/u][/url])[-] ";
    static constexpr std::string_view ALLIANCE_EMOTICON_FORMAT = "[9E5ECE]([url={0}][u]{1}[/u][/url])[-] ";
    static constexpr std::string_view system_message_format = SYSTEM_MESSEGE_FORMAT;

    static constexpr std::string_view EMOTICON_START_WITH = "{emoticon_img=";
    static constexpr std::string_view EMOTICON_END_WITH = "}";

    static inline Ref<ChattingUI> Instance;

    void OnCreate() override;
    void OnStart() override;

    // ChattingUI.cpp: the component, the window and its tabs.
    /// Activates the chat when the HUD shows, with the filters of the character that is logged in.
    void Show();
    void Hide() { SetActive(false); }
    void OnClickChattingButton();
    /// Closes the window and its menus; for other windows that open over it.
    void HideWindow();
    void HideSettingEtc();
    /// Selects a tab by code, running its change even when it is selected already; `None` selects `Normal`.
    void OnChangeChatToggle(MainTabType type);
    bool IsWindowOpen() const;

    // ChattingUIHistory.cpp
    /// Adds a yellow line to the system channel. Works from creation on.
    void AddSystemMessage(std::string_view msg);
    /// Adds a line with markup; `sprName` is empty for a line without an emoticon.
    void AddChatTextList(ChattingTypeEnum type, std::string_view str, std::string_view sprName = {});
    void ClearChatSlot();
    /// The history, oldest first.
    const std::deque<ChatLine>& Lines() const { return _lines; }
    /// The slot that shows the line at that place of `Lines`; null while it is out of view or filtered out.
    ChatSlotUI* SlotOf(size_t line) const;
    /// Gives slots to the lines in view of the open window, and none while it is closed. Each change of the
    /// history, tab or filter calls it, and so does every frame of the open window, as it scrolls.
    void PlaceLines();

    // ChattingUIReceive.cpp
    /// The sprite name of an emoticon text; empty for any other text.
    static std::optional<std::string> CheckEmoticon(std::string_view text);
    bool IsBlackListed(std::string_view nickname) const;
    void Send_BlackList();
    /// Rebuilds the rows of the black-list tab.
    void ShowBlackList();

    // ChattingUISend.cpp
    void Send_Chat(std::string chatMsg);
    void Send_Emoticon_Chat(std::string_view text);
    /// Whether the flood block holds at that moment of real time; when it does, says so and forgets the history.
    bool CheckBlockChat(double time);
    /// Switches the input to a whisper to this nickname.
    void OnChangeWhisperType(std::string_view nickName);
    /// The seconds left of the server's chat ban; 0 without one.
    int64_t ChatBlockSecondsLeft() const;

    // ChattingUIBlackList.cpp
    /// Asks the chat server to block a player's lines by nickname.
    void AddBlackList(std::string nickName);
    void RemoveBlackList(std::string nickName);
    const std::vector<std::string>& BlockedNames() const { return _chatBlackList; }

    /// The most names the list takes; the game's "BanCharacterCount", read at creation.
    int MAX_BLACKLIST = 50;

    // ChattingUIAlliance.cpp: the allied guilds that alliance lines go to.
    void AddAllianceList(const GuildLightSearchInfo& info);
    void RemoveAlliance(int64_t guildUID);
    /// Redraws the slots, in the order of the guilds' names.
    void SetAllianceSlot();
    void SetAllianceTicked(int64_t guildUID, bool ticked);

    /// Received lines are shown in the reader's language.
    bool IsTranslation = true;
    /// The choice of the translation menu until it is confirmed.
    bool IsTempTranslation = true;

private:
    friend class ChatAllianceSlotUI;

    // ChattingUI.cpp
    void OnChange_Tab_Text();
    void OnClickSetFilter();
    void OnClick_Set1() { OnClick_Set(Set1); }
    void OnClick_Set2() { OnClick_Set(Set2); }
    void OnClick_Set(MainTabType tab);
    void OnClick_Translation();
    void OnClickSettingMenuSlot1() { CopyMenuToggles(Toggle_SetMenu1); }
    void OnClickSettingMenuSlot2() { CopyMenuToggles(Toggle_SetMenu2); }
    void CopyMenuToggles(const std::vector<Ref<Toggle>>& toggles);
    void OnChangeToggle_Translation();
    void OnClickSettingTranslation();
    void OnClickTranslationConfirm();
    void OnClickSetConfirm1() { OnClickSetConfirm(Set1); }
    void OnClickSetConfirm2() { OnClickSetConfirm(Set2); }
    void OnClickSetConfirm(MainTabType tab);
    void HideSetMenu();
    /// Both open the macro and emoticon pop-up.
    void OnClick_MacroButton();
    void OnClickEmoticonButton() { OnClick_MacroButton(); }
    /// Hides the channel selector, the allied-guild filter and the macro pop-up.
    void HideSelectors();
    static void HideMacroPopup();
    void RepositionScroll();
    static std::string GetSettingTypeKey(int64_t uid, int filter);
    static std::vector<bool> GetDefaultType();
    static std::vector<bool> GetSettingType(int64_t uid, int filter);
    static void SaveSettingType(int64_t uid, int filter, const std::vector<bool>* flags);
    void SaveSettingTranslation();
    std::vector<bool>& FilterOf(MainTabType tab) { return tab == Set1 ? _chatSetType1 : _chatSetType2; }

    // ChattingUIHistory.cpp
    void RefleshChattingList();
    /// The lines that the selected tab shows, by their place in `_lines`.
    void ListLinesOfTab(std::vector<size_t>& shown) const;
    /// Fills the slots for `_lines[first..last)` of `shown`, in order, between spacers that take the others' room.
    void BindLines(const std::vector<size_t>& shown, size_t first, size_t last);
    bool PassesFilter(const std::vector<bool>& filter, ChattingTypeEnum type) const;
    bool IsMirrored(ChattingTypeEnum type) const;

    // ChattingUIReceive.cpp
    void RegisterHandlers();
    std::string PickTranslation(const std::string& original, const ChatTranslations& translations) const;
    void Recv_S2C_Chat(uint8_t chattingType, const PlayerText& nick, const PlayerText& written, const PlayerText& kr,
                       const PlayerText& cn, const PlayerText& eng, const PlayerText& thai, const PlayerText& vn,
                       const PlayerText& ini);
    void Recv_S2C_Chat_Whisper(int16_t result, const PlayerText& sender, const PlayerText& receiver,
                               const PlayerText& written, const PlayerText& kr, const PlayerText& cn,
                               const PlayerText& eng, const PlayerText& thai, const PlayerText& vn,
                               const PlayerText& ini);
    void Recv_S2C_Chat_AllianceGuild(int16_t result, int64_t senderGuildUID, const PlayerText& sender,
                                     const PlayerText& written, const PlayerText& kr, const PlayerText& cn);
    void Recv_S2C_RidiclueChat(const PlayerText& attacker, const PlayerText& dead);
    void Recv_S2C_Chat_SpawnNoti(int32_t npcTID);
    void Recv_S2C_Chat_BlackList(std::vector<ChatBlackListInfo> chatBlackListInfoList);

    // ChattingUIBlackList.cpp
    void Recv_S2C_Chat_BlackList_Regist(uint8_t result);
    void Recv_S2C_Chat_BlackList_UnRegist(uint8_t result);
    /// Sends a black-list request, whose completion its own answer runs; a request that cannot go adds none.
    static void SendBlackListRequest(std::deque<std::function<void()>>& completions, std::function<void()> completion,
                                     const CPacket& request);

    // ChattingUISend.cpp
    void OnClickEnterButton();
    void OnInputChattingSubmit();
    void OnInputWhisperSubmit();
    void OnChangeChatType();
    void ChangeChatTypeInput();
    void ChangeChatTypeInputBlock();
    void ChatTypeLabelSet();
    void OnClick_SelectChatType();
    void Revcv_S2C_ChatBlock(int64_t endTimeSconds);
    void AfterSubmit();
    bool IsInGuildRaid() const;
    void Dispatch(const std::string& text, bool& sent);

    // ChattingUIAlliance.cpp
    void OnClick_AllianceType();
    void OnClick_AllianceList_Confirm();
    void UpdateSelectedAllianceList();
    void ShowAllianceFilter(bool shown);
    bool IsAllianceFilterShown() const;

    // The window.
    Ref<SceneObject> Obj_ChatWindow, Obj_BlackList, Obj_ChatTypeSelect, Obj_AllianceFilter;
    Ref<SceneObject> Obj_SetMenu1, Obj_SetMenu2, Obj_TranslationMenu;
    Ref<SceneObject> Btn_Filter, Btn_Translation, Btn_ChatType, Obj_WhisperInput;
    Ref<ScrollView> _scrollView;
    Ref<TableLayout> _chatTable;
    Ref<ChatSlotUI> Res_ChatText, Res_ChatEmoticon;
    std::vector<Ref<Toggle>> Toggle_MainTab, Toggle_SetMenu1, Toggle_SetMenu2, Toggle_ChatType;
    Ref<Toggle> Toggle_Translation;
    Ref<Label> Label_ChatType, Label_Send;
    Ref<InputField> Input_Chatting, Input_WhisperNick, Input_Whisper;
    std::vector<Ref<ChatAllianceSlotUI>> _allianceSlots;

    // The history and its tabs.
    std::deque<ChatLine> _lines;
    /// The slots of the window's list, copied from the two templates as the lines in view need them; the spacers
    /// stand for the lines above and below those in view, and the measuring slots, never shown, take each line's
    /// height.
    std::vector<Ref<ChatSlotUI>> _textSlots, _emoticonSlots;
    Ref<ChatSlotUI> _measureText, _measureEmoticon;
    Ref<Widget> _spaceAbove, _spaceBelow;
    /// The slots in view, in order, with the number of the line that each shows (counted from the first line ever).
    std::vector<std::pair<Ref<ChatSlotUI>, uint64_t>> _inView;
    /// The places of the lines that the tab shows, kept so that the frames of an open window allocate nothing.
    std::vector<size_t> _tabLines;
    /// How many lines the cap has dropped from the front: a line's number less this is its place in `_lines`.
    uint64_t _droppedLines = 0;
    /// Moves with each change of what the list shows, so that a frame in which nothing changed binds nothing.
    uint64_t _linesStamp = 0, _boundStamp = ~uint64_t{0};
    uint64_t _boundFirst = 0, _boundLast = 0;
    float _linesWidth = -1;
    MainTabType _selectTab = None, _beforeTab = None;
    /// The tab that was on before the moment in a switch when none is.
    MainTabType _lastTab = None;
    std::vector<bool> _chatSetType1 = GetDefaultType(), _chatSetType2 = GetDefaultType();
    std::vector<bool> _chatSetTypeTemp;
    int64_t _saveUID = -1;
    std::vector<std::string> _chatBlackList;
    /// The completions of the requests under way, oldest first, one queue for each kind of answer.
    std::deque<std::function<void()>> _blockCompletions, _unblockCompletions;
    Ref<ScrollView> _blackListScrollView;
    Ref<TableLayout> _blackListTable;
    Ref<SceneObject> Obj_BlackListEmpty;
    Ref<ChatBlackListSlotUI> Res_BlackListSlot;
    RowList<ChatBlackListSlotUI> _blackListSlots;

    // Sending.
    ChattingTypeEnum _selectChattingType = ChattingTypeEnum::kChattingType_Normal;
    ChatFloodGuard _flood;
    /// The real time at which the server's ban ends. A deadline, so that it runs on while the chat is hidden.
    double _chatBlockDeadline = 0;

    // Alliance chat.
    std::vector<GuildLightSearchInfo> _allianceList;
    std::vector<GuildLightSearchInfo> _selectedAllianceList;
    /// The guilds that the player ticked; a tick stays with its guild when the slots are redrawn.
    std::set<int64_t> _tickedAllianceUIDs;
};

/// Sits on the chat window's list and has the chat give slots to the lines that scroll into view; it lives only
/// while the list shows.
class ChatLinesInView : public Component {
    VOSK_COMPONENT(ChatLinesInView, Component)

public:
    void OnEnable() override;
    void OnLateUpdate() override;
};

}  // namespace vosk
