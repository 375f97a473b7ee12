/*
 * Holds the state and handlers of the character creation screen, where the player picks a class by
 * toggle and enters a name. The choice becomes a creation request, and the reply carries a result
 * code with a list of characters. The selected index starts at -1, below the index of class id 1,
 * which is 0.
 */
#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class Label;
class Sprite;
class Toggle;
class Tween;
struct LightUserCharacterInfo;

/// Choosing a class and a name for a new character.
class CreateCharacterUI : public Component {
    VOSK_COMPONENT(CreateCharacterUI, Component)

public:
    static inline Ref<CreateCharacterUI> Instance;

    void OnCreate() override;
    void Show();
    // Resets neither the selected index nor the name itself.
    void Hide() { SetActive(false); }

private:
    using Objects = std::vector<Ref<SceneObject>>;

    void OnChangeClassToggle();
    void OnConfirmClick();
    void CreateCharacter(const std::string& nickname);
    void Send_C2S_CreateCharacter();
    void Recv_S2C_CreateCharacter(int16_t result, std::vector<LightUserCharacterInfo> characters);
    void OnCloseButtonClick();

    /// The class id less one.
    int _selectSlotIdx = -1;
    std::string nickName;

    std::vector<Ref<Toggle>> Toggle_CharacterClass;
    std::vector<Ref<Label>> Label_ToggleName;
    Objects Obj_ToggleFx, Obj_AtkLevel, Obj_DefLevel, Obj_PvpLevel, Obj_PveLevel;
    Ref<Sprite> Sprite_Character_Portrait, Sprite_Class;
    Ref<Label> Lab_Class, Lab_CharacterInfo;
    Ref<Tween> Obj_Info, Obj_Class, Obj_Portrait;
};

}  // namespace vosk
