#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class CharacterSelectSlotUI;
class Label;
class ScrollView;
class Sprite;
class Tween;
struct LightUserCharacterInfo;

/// The account's characters, and the way into the game.
class CharacterSelectUI : public Component {
    VOSK_COMPONENT(CharacterSelectUI, Component)

public:
    static inline Ref<CharacterSelectUI> Instance;

    void OnCreate() override;
    void OnUpdate() override;
    void Show();
    /// Also ends an entry that is under way.
    void Hide() { SetActive(false); }
    /// True during the entry, when no input is taken.
    bool IsBlocking() const { return Obj_Block->IsActive(); }
    /// An entry is under way on the screen, behind a banner with its own spinner.
    static bool IsEntering() { return Instance && Instance->IsActiveInHierarchy() && Instance->IsBlocking(); }

    void ClearCharacterInfoList() { _characterInfoList.clear(); }
    void AddCharacterInfo(const LightUserCharacterInfo& character);
    bool HasCharacters() const { return !_characterInfoList.empty(); }
    /// The waiting time of the slot's deletion has run out.
    void OnCharacterDeleted(CharacterSelectSlotUI& slot);

    /// How many slots are open.
    int chrSlot = 0;
    /// An entry has finished in this run.
    bool _loginCharacter = false;

private:
    Routine SelectFirstSlot();
    void OnSlotChange(bool deleteUpdate);
    void UpdateSlotScale();
    void ShowButtons(const LightUserCharacterInfo* character);
    void ShowDetails(const LightUserCharacterInfo& character);
    void ShowLocation(int32_t mapID);
    void HideDetails();
    CharacterSelectSlotUI* GetSlot(int64_t chrUID) const;
    /// Null when the selected slot holds none.
    const LightUserCharacterInfo* SelectedCharacter() const;
    void OnCloseButtonClick();

    void OnClick_Delete();
    void OnClick_DeleteCancel();
    void SetDeletion(int64_t chrUID, int32_t seconds);
    void Recv_S2C_Character_Delete(uint8_t result, int64_t chrUID, int32_t deleteWaitSeconds);
    void Recv_S2C_Character_DeleteCancel(uint8_t result, int64_t chrUID);
    void Recv_S2C_ChangeNickname(uint8_t result, int64_t chrUID, std::string nickname, uint8_t ticketCount);

    void OnConnectGameServerClick();
    Routine EnterGame(int64_t chrUID);
    void LoadCharacterMap();

    std::vector<std::shared_ptr<LightUserCharacterInfo>> _characterInfoList;
    Ref<CharacterSelectSlotUI> _selectedSlot;

    std::vector<Ref<CharacterSelectSlotUI>> _slots;
    Vec3 selectedScale{1}, unselectedScale{0.75f};
    Ref<ScrollView> ScrollView_Slots;
    Ref<Tween> Obj_CharacterSelect, Obj_Info, Obj_Portrait;
    Ref<SceneObject> Button_ConnectGameServer, Button_Delete, Button_DeleteCancel, Obj_Block;
    Ref<Sprite> Sprite_Character_Portrait, Sprite_FieldIcon;
    Ref<Label> Lab_LocationInfo, Lab_FieldDesc, Lab_GuildName, Lab_LoginLatestDay;
};

}  // namespace vosk
