/*
 * Declares the search window and the row it repeats for each character found. A row keeps its own
 * copies of the server and the character, so the window can connect from the picked row alone.
 */
#pragma once

#include "ui/frontend/ServerSelectUI.h"

namespace vosk {

/// One character that the search found.
class CharacterSearchSlotUI : public Component {
    VOSK_COMPONENT(CharacterSearchSlotUI, Component)

public:
    void Set(const LoginServerInfo& server, const LightUserCharacterInfo& character);
    void SetSelected(bool isSelected) { Sprite_Selected->SetActive(isSelected); }
    // Level and name in one text, shown on the row and again in the window's label once the row is
    // picked.
    std::string Title() const;

    LoginServerInfo ServerInfo;
    LightUserCharacterInfo CharacterInfo;

private:
    void OnClickSlot();

    Ref<Sprite> Sprite_Class;
    Ref<SceneObject> Sprite_Selected;
    Ref<Label> Label_Name, Label_LastLogin, Label_ServerName;
};

/// The account's characters on every server.
class CharacterSearchUI : public Component {
    VOSK_COMPONENT(CharacterSearchUI, Component)

public:
    void OnCreate() override;
    void Show(const std::vector<ServerSelectUI::ServerCharacterInfo>& results);
    void Hide();
    void OnSelectSlot(CharacterSearchSlotUI& slot);

private:
    void OnClickConnect();

    RowList<CharacterSearchSlotUI> _slotList;
    // Null until a row is clicked, and again after Hide.
    Ref<CharacterSearchSlotUI> SelectSlot;

    Ref<Label> Label_CharacterName;
    Ref<class ScrollView> ScrollView_List;
    Ref<SceneObject> Table_List, Obj_Empty;
    Ref<CharacterSearchSlotUI> Res_CharacterSearchSlotUI;
};

}  // namespace vosk
