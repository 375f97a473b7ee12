/*
 * Lists the characters a search found and connects to the server of the one picked. Show flattens
 * the results into one row per character, each with a copy of its server. A clicked row reports to
 * the window above it, which records the choice and moves the highlight.
 */
#include "ui/frontend/CharacterSearchUI.h"

#include "foundation/util/SystemUtil.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/Sprite.h"
#include "world/player/CharacterTable.h"

namespace vosk {

void CharacterSearchSlotUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Sprite_Class, Sprite_Selected, Label_Name, Label_LastLogin, Label_ServerName);
    VOSK_METHODS(OnClickSlot);
}

void CharacterSearchSlotUI::Set(const LoginServerInfo& server, const LightUserCharacterInfo& character) {
    ServerInfo = server;
    CharacterInfo = character;
    const CharacterTableData* row = CharacterTable::GetProperty(character._tableID);
    // An id missing from the table leaves the icon name empty, and the rest of the row still
    // fills.
    Sprite_Class->SetSpriteName(row ? row->IconID : "");
    Label_Name->SetText(Title());
    Label_LastLogin->SetText(SystemUtil::DateTimeString(character._lastLoginTime, "yyyy-MM-dd tt hh:mm"));
    Label_ServerName->SetText(server.ServerName());
    SetSelected(false);
}

std::string CharacterSearchSlotUI::Title() const {
    return fmt::format("Lv.{0} {1}", CharacterInfo._level, CharacterInfo._nickName);
}

void CharacterSearchSlotUI::OnClickSlot() { Object().GetInParents<CharacterSearchUI>()->OnSelectSlot(*this); }

void CharacterSearchUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Label_CharacterName, ScrollView_List, Table_List, Obj_Empty, Res_CharacterSearchSlotUI);
    VOSK_METHODS(Hide, OnClickConnect);
}

void CharacterSearchUI::OnCreate() {
    _slotList.Bind(Res_CharacterSearchSlotUI, *Table_List);
    Hide();
}

void CharacterSearchUI::Show(const std::vector<ServerSelectUI::ServerCharacterInfo>& results) {
    SetActive(true);
    _slotList.Clear();
    for (const auto& [server, characters] : results) {
        for (const LightUserCharacterInfo& character : characters) _slotList.Add().Set(server, character);
    }
    // Counts rows, not results: two servers without characters add no row, so the empty notice
    // still shows.
    Obj_Empty->SetActive(_slotList.empty());
    Label_CharacterName->SetText("");
    ScrollView_List->ResetPosition();
}

void CharacterSearchUI::Hide() {
    // Show doesn't reset the choice, so it is dropped here, before the next search replaces the
    // rows.
    SelectSlot = nullptr;
    SetActive(false);
}

void CharacterSearchUI::OnSelectSlot(CharacterSearchSlotUI& slot) {
    SelectSlot = slot;
    Label_CharacterName->SetText(slot.Title());
    for (const Ref<CharacterSearchSlotUI>& row : _slotList) row->SetSelected(row == &slot);
}

void CharacterSearchUI::OnClickConnect() {
    // With nothing picked, the button just closes the window. Hide comes last because it clears
    // SelectSlot, which this call reads.
    if (SelectSlot) ServerSelectUI::Instance->ConnectCharacterToServer(SelectSlot->ServerInfo);
    Hide();
}

}  // namespace vosk
