/*
 * Runs the chat window: opening and closing it, switching its four tabs, and editing the channel
 * filters and the translation choice. A tab change comes in through OnChange_Tab_Text, which sets
 * _selectTab and from it decides which controls, list and input mode show. Filter edits wait in
 * _chatSetTypeTemp until OnClickSetConfirm copies them into the tab's filter and saves them under
 * the character's UID. Closing the menus through HideSetMenu drops the pending edits, so a confirm
 * has to read them first. Show must run after a change of character, as it loads that character's
 * filters.
 */
#include "social/chat/ChattingUI.h"

#include "combat/buffs/BuffInfoUI.h"
#include "combat/settings/NearByTargetSettingUI.h"
#include "engine/text/Utf.h"
#include "foundation/tables/GlobalTable.h"
#include "maps/character/CharacterInfoUI.h"
#include "network/PacketManager.h"
#include "platform/Settings.h"
#include "social/chat/ChatAllianceSlotUI.h"
#include "social/chat/ChatBlackListSlotUI.h"
#include "social/chat/ChatPopupMacro.h"
#include "social/chat/ChatSlotUI.h"
#include "ui/hud/MainUI.h"
#include "ui/shared/Messages.h"
#include "ui/shell/TopInfoUI.h"
#include "widgets/InputField.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/TableLayout.h"
#include "widgets/Toggle.h"
#include "wire/SocialMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

constexpr const char* kTranslationSetting = "HWK_AutoTranslation";

/// The index of the last toggle that is on, or -1.
int LastOn(const std::vector<Ref<Toggle>>& toggles) {
    // Testing before the decrement lets the unsigned index reach 0 without wrapping. If two
    // toggles are on, the higher index wins.
    for (size_t i = toggles.size(); i-- > 0;) {
        if (toggles[i] && toggles[i]->Value()) return static_cast<int>(i);
    }
    return -1;
}

void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

bool IsShown(const Ref<SceneObject>& object) { return object && object->IsActive(); }

}  // namespace

void ChattingUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Obj_ChatWindow, Obj_BlackList, Obj_ChatTypeSelect, Obj_AllianceFilter, Obj_SetMenu1, Obj_SetMenu2,
                Obj_TranslationMenu);
    VOSK_FIELDS(Btn_Filter, Btn_Translation, Btn_ChatType, Obj_WhisperInput, _scrollView, _chatTable, Res_ChatText,
                Res_ChatEmoticon);
    VOSK_FIELDS(Toggle_MainTab, Toggle_SetMenu1, Toggle_SetMenu2, Toggle_ChatType, Toggle_Translation, Label_ChatType,
                Label_Send, Input_Chatting, Input_WhisperNick, Input_Whisper, _allianceSlots);
    VOSK_FIELDS(_blackListScrollView, _blackListTable, Obj_BlackListEmpty, Res_BlackListSlot);
    VOSK_METHODS(OnClickChattingButton, OnChange_Tab_Text, OnClickSetFilter, OnClick_Set1, OnClick_Set2,
                 OnClick_Translation, OnClickSettingMenuSlot1, OnClickSettingMenuSlot2);
    VOSK_METHODS(OnChangeToggle_Translation, OnClickSettingTranslation, OnClickTranslationConfirm, OnClickSetConfirm1,
                 OnClickSetConfirm2);
    VOSK_METHODS(OnClickEnterButton, OnInputChattingSubmit, OnInputWhisperSubmit, OnChangeChatType,
                 OnClick_SelectChatType, OnClick_AllianceType, OnClick_AllianceList_Confirm);
    VOSK_METHODS(OnClick_MacroButton, OnClickEmoticonButton);
}

void ChattingUI::OnCreate() {
    Instance = *this;
    SetShown(Obj_ChatWindow, false);
    // Registered at creation, unlike those of RegisterHandlers, which wait for the start: the
    // black-list answers are thus handled even before the chat is first shown.
    VOSK_HANDLE(S2C_Chat_BlackList);
    VOSK_HANDLE(S2C_Chat_BlackList_Regist);
    VOSK_HANDLE(S2C_Chat_BlackList_UnRegist);
    MAX_BLACKLIST = GlobalTable::Note("BanCharacterCount");
    _blackListSlots.Bind(Res_BlackListSlot, _blackListTable->Object());
    _scrollView->Object().Add<ChatLinesInView>();
    _flood.SetRestriction(ChatRestriction::FromGlobalTable());
    // Only a stored 0 turns translation off; with nothing stored the default of -1 counts as on.
    IsTranslation = IsTempTranslation = Settings::GetInt(kTranslationSetting, -1) != 0;
    Toggle_Translation->SetValue(IsTranslation);
    // The start, with the handlers, waits for the HUD to show the chat.
    SetActive(false);
}

void ChattingUI::OnStart() {
    RegisterHandlers();
    Input_Chatting->SetPlaceholder(GetText("InputChatting_DefaultMsg"));
    Input_WhisperNick->SetPlaceholder(GetText("WhisperNickInput_DefaultMsg"));
    Input_Whisper->SetPlaceholder(GetText("InputChatting_DefaultMsg"));
    ChangeChatTypeInput();
    AddSystemMessage(GetText("Msg_Chat_TermsOfUse"));
}

void ChattingUI::Show() {
    SetActive(true);
    const int64_t uid = MyCharacterInfo::Instance ? MyCharacterInfo::Instance->GetCharacterUID() : -1;
    // The filters are read again only when the character changes. _saveUID starts at -1, so
    // without a character the default filters, with every channel shown, stay in place.
    if (uid != _saveUID) {
        _saveUID = uid;
        _chatSetType1 = GetSettingType(uid, 1);
        _chatSetType2 = GetSettingType(uid, 2);
    }
    ChatTypeLabelSet();
}

bool ChattingUI::IsWindowOpen() const { return IsShown(Obj_ChatWindow); }

void ChattingUI::OnClickChattingButton() {
    TopInfoUI* top = TopInfoUI::Instance;
    if (IsWindowOpen()) {
        SetShown(Obj_ChatWindow, false);
        if (top) top->DepthCtrl_SubInfo(TopInfoUI::kSubInfoAboveWindows);
    } else {
        SetShown(Obj_ChatWindow, true);
        // The rest of the HUD is rearranged only when all four parts exist; the chat window opens
        // either way.
        if (top && MainUI::Instance && CharacterInfoUI::Instance && NearByTargetSettingUI::Instance) {
            if (BuffInfoUI::Instance && BuffInfoUI::Instance->IsActive()) BuffInfoUI::Instance->Hide();
            top->DepthCtrl_SubInfo(TopInfoUI::kSubInfoBelowWindows);
            if (CharacterInfoUI::Instance->IsActive()) CharacterInfoUI::Instance->Hide();
            NearByTargetSettingUI::Instance->OnClick_Close();
        }
        // No tab is selected before the first opening. Later openings return to the tab that was
        // last on.
        if (_selectTab == None) OnChangeChatToggle(Normal);
        RepositionScroll();
    }
    if (IsWindowOpen()) {
        SetShown(Obj_ChatTypeSelect, false);
        if (IsAllianceFilterShown()) ShowAllianceFilter(false);
    }
    HideSetMenu();
}

// Leaves the depth of TopInfoUI alone, unlike a close by the chat button; HideSettingEtc is the
// call that puts it back.
void ChattingUI::HideWindow() {
    SetShown(Obj_SetMenu1, false);
    SetShown(Obj_SetMenu2, false);
    SetShown(Obj_TranslationMenu, false);
    _chatSetTypeTemp.clear();
    HideMacroPopup();
    SetShown(Obj_ChatWindow, false);
}

void ChattingUI::HideSettingEtc() {
    if (TopInfoUI::Instance) TopInfoUI::Instance->DepthCtrl_SubInfo(TopInfoUI::kSubInfoAboveWindows);
}

void ChattingUI::OnChangeChatToggle(MainTabType type) {
    // None is -1 and would become a huge index, so it is turned into Normal before the range
    // check.
    const size_t index = type == None ? Normal : type;
    if (index >= Toggle_MainTab.size()) return;
    Toggle& tab = *Toggle_MainTab[index];
    // Setting a toggle that is already on would bring no change, so it is first put off without
    // notice; the next line then runs the tab change even for the current tab.
    tab.ResetSilently();
    tab.SetValue(true);
}

void ChattingUI::OnChange_Tab_Text() {
    HideSetMenu();
    HideSelectors();

    const auto tab = static_cast<MainTabType>(LastOn(Toggle_MainTab));
    if (tab == None) {
        // A switch passes through this moment; the tab before it is the one that was on.
        if (_selectTab != None) _lastTab = _selectTab;
        _selectTab = None;
        return;
    }
    // Going from Normal to Set1 may pass through None: _lastTab then holds Normal, and _beforeTab
    // becomes Normal once Set1 is on. Selecting the same tab again makes previous equal to tab and
    // leaves _beforeTab as it was.
    const MainTabType previous = _selectTab != None ? _selectTab : _lastTab;
    if (previous != tab) _beforeTab = previous;
    _selectTab = _lastTab = tab;

    const bool isBlackList = tab == BlackList;
    Input_Chatting->SetPlaceholder(GetText(isBlackList ? "InputChatting_BlackList" : "InputChatting_DefaultMsg"));
    _scrollView->SetActive(!isBlackList);
    SetShown(Obj_BlackList, isBlackList);
    SetShown(Btn_Filter, tab == Set1 || tab == Set2);
    SetShown(Btn_Translation, tab == Normal || isBlackList);
    Label_Send->SetTextKey(isBlackList ? "SL_Block" : "Bt_Send");
    SetShown(Btn_ChatType, !isBlackList);
    if (isBlackList) {
        // The same input field serves chat lines and the black-list tab, so a half-typed line is
        // cleared before the tab takes it over.
        Input_Chatting->SetText("");
        ShowBlackList();
        ChangeChatTypeInputBlock();
    } else {
        RefleshChattingList();
        ChangeChatTypeInput();
    }
    RepositionScroll();
}

// Each acts on its own tab only.
void ChattingUI::OnClickSetFilter() {
    OnClick_Set1();
    OnClick_Set2();
}

void ChattingUI::OnClick_Set(MainTabType tab) {
    if (_selectTab != tab) return;
    HideSelectors();
    const Ref<SceneObject>& menu = tab == Set1 ? Obj_SetMenu1 : Obj_SetMenu2;
    const std::vector<Ref<Toggle>>& toggles = tab == Set1 ? Toggle_SetMenu1 : Toggle_SetMenu2;
    // A second press of the filter button confirms the open menu and so saves the edits; it does
    // not cancel them.
    if (IsShown(menu)) return OnClickSetConfirm(tab);
    SetShown(menu, true);
    _chatSetTypeTemp.clear();
    const std::vector<bool>& filter = FilterOf(tab);
    for (size_t i = 0; i < toggles.size(); ++i) toggles[i]->SetValue(i < filter.size() && filter[i]);
    // Takes the starting state as the pending edit, so that confirming without a touch stores what
    // the menu shows.
    CopyMenuToggles(toggles);
}

void ChattingUI::CopyMenuToggles(const std::vector<Ref<Toggle>>& toggles) {
    HideSelectors();
    _chatSetTypeTemp.resize(toggles.size());
    for (size_t i = 0; i < toggles.size(); ++i) _chatSetTypeTemp[i] = toggles[i]->Value();
}

void ChattingUI::OnClickSetConfirm(MainTabType tab) {
    HideSelectors();
    std::vector<bool>& filter = FilterOf(tab);
    // With no pending edit the filter stays as it is. The resize then brings it to seven channels
    // and shows those that the menu has no toggle for: five toggles leave the last two channels
    // on. HideSetMenu comes last because it clears the pending edit, and it also redraws the list
    // with the new filter.
    if (!_chatSetTypeTemp.empty()) filter = _chatSetTypeTemp;
    filter.resize(ChatEnumMaxCount, true);
    SaveSettingType(_saveUID, tab == Set1 ? 1 : 2, &filter);
    HideSetMenu();
}

void ChattingUI::OnClick_Translation() {
    if (_selectTab != Normal && _selectTab != BlackList) return;
    HideSelectors();
    // A second press closes the menu without confirming the pending choice.
    if (IsShown(Obj_TranslationMenu)) return SetShown(Obj_TranslationMenu, false);
    SetShown(Obj_TranslationMenu, true);
    IsTempTranslation = IsTranslation;
    Toggle_Translation->SetValue(IsTranslation);
}

// Applies and saves the choice at once, whereas OnClickSettingTranslation only notes it for
// OnClickTranslationConfirm.
void ChattingUI::OnChangeToggle_Translation() {
    HideSelectors();
    IsTranslation = Toggle_Translation->Value();
    SaveSettingTranslation();
}

void ChattingUI::OnClickSettingTranslation() {
    HideSelectors();
    IsTempTranslation = Toggle_Translation->Value();
}

void ChattingUI::OnClickTranslationConfirm() {
    HideSelectors();
    IsTranslation = IsTempTranslation;
    SaveSettingTranslation();
    HideSetMenu();
}

void ChattingUI::OnClick_MacroButton() {
    if (!ChatPopupMacro::Instance) return;
    ChatPopupMacro::Instance->Show();
    // The selector is hidden directly because HideSelectors would also close the pop-up that was
    // just opened.
    SetShown(Obj_ChatTypeSelect, false);
    HideSetMenu();
}

void ChattingUI::HideSetMenu() {
    SetShown(Obj_SetMenu1, false);
    SetShown(Obj_SetMenu2, false);
    SetShown(Obj_TranslationMenu, false);
    // Drops edits that were not confirmed, so that they cannot leak into the next menu opened.
    _chatSetTypeTemp.clear();
    RefleshChattingList();
    _chatTable->Reposition();
}

void ChattingUI::HideSelectors() {
    SetShown(Obj_ChatTypeSelect, false);
    if (IsAllianceFilterShown()) ShowAllianceFilter(false);
    HideMacroPopup();
}

void ChattingUI::HideMacroPopup() {
    if (ChatPopupMacro::Instance) ChatPopupMacro::Instance->Hide();
}

void ChattingUI::RepositionScroll() {
    _chatTable->Reposition();
    _scrollView->ResetPosition();
    // Comes after the layout and the scroll reset, since the lines in view depend on both.
    PlaceLines();
}

std::string ChattingUI::GetSettingTypeKey(int64_t uid, int filter) {
    // The filter of Set1 is number 1 and that of Set2 number 2: character 42 has "42chatsettype1"
    // and "42chatsettype2".
    return fmt::format("{0}chatsettype{1}", uid, filter);
}

std::vector<bool> ChattingUI::GetDefaultType() { return std::vector<bool>(ChatEnumMaxCount, true); }

std::vector<bool> ChattingUI::GetSettingType(int64_t uid, int filter) {
    const std::string key = GetSettingTypeKey(uid, filter);
    if (!Settings::HasKey(key)) return GetDefaultType();
    std::vector<bool> flags;
    // Only the exact word "True" shows a channel. A stored "True,False" shows the first, hides the
    // second, and the resize below shows the other five.
    for (const std::string& item : Split(Settings::GetString(key), ',')) flags.push_back(item == "True");
    // A channel that the stored text leaves out is shown; one past the channels is of no use.
    flags.resize(ChatEnumMaxCount, true);
    return flags;
}

void ChattingUI::SaveSettingType(int64_t uid, int filter, const std::vector<bool>* flags) {
    if (!flags) return;
    std::string text;
    // A comma goes before each item but the first, as the text is empty only then. The words must
    // stay those that GetSettingType compares with.
    for (bool on : *flags) text += fmt::format("{}{}", text.empty() ? "" : ",", on ? "True" : "False");
    Settings::SetString(GetSettingTypeKey(uid, filter), text);
    Settings::Save();
}

void ChattingUI::SaveSettingTranslation() {
    Settings::SetInt(kTranslationSetting, IsTranslation ? 1 : 0);
    Settings::Save();
}

}  // namespace vosk
