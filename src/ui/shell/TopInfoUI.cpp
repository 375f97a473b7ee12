/*
 * Sets up the top bar and switches its parts on and off. OnCreate puts the bar in its hidden
 * starting state and applies the two stored display settings; OnStart fills in the bless rates.
 * The values of the player are left to the virtual Update methods, which an override supplies, so
 * a click handler here calls such a method before it shows the panel.
 */
#include "ui/shell/TopInfoUI.h"

#include "foundation/tables/GlobalTable.h"
#include "platform/Settings.h"
#include "ui/shared/Messages.h"
#include "widgets/Label.h"
#include "widgets/Panel.h"
#include "widgets/Sprite.h"

namespace vosk {

void TopInfoUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Obj_SubInfo, Obj_Exp, Obj_CharacterInfo, Obj_CharacterBlessInfo, Obj_Gold, Obj_Ruby, Obj_RedDia,
                Obj_GuildPoint, Objs_CharacterInfo, Objs_TopInfo, Label_Gold, Label_Ruby, Label_RedDia,
                Label_GuildPoint, Label_Level, Label_HP, Label_MP, Label_Exp, Label_Lawful, Label_AC, Label_MR,
                Label_BlessExpRate, Label_BlessGoldRate, Label_BlessEndTime, Sprite_Hp, Sprite_Mp, Sprite_Exp,
                Sprite_ClassIcon, Sprite_Lawful, Sprite_RedDot, Sprite_CharacterBlessOn);
    VOSK_METHODS(ToggleCharacterInfoUI, OnClick_CharacterBless, OnClick_CharacterBlessInfoClose, OnClick_Btn_RubyPlus,
                 OnClick_Btn_Gold);
}

void TopInfoUI::OnCreate() {
    Hide();
    Obj_CharacterBlessInfo->SetActive(false);
    // This is virtual, so an override already runs here, during creation, and must cope with false
    // that early.
    ShowGuildPoint(false);
    // A stored 0 means shown and any other number means hidden, for both settings.
    ShowAndHideCharacterInfo(Settings::GetInt("IsShow_Info") == 0);
    ShowAndHideTopInfo(Settings::GetInt("IsShow_TopInfo") == 0);
}

void TopInfoUI::OnStart() {
    // The rates come from the global table and are written once; later changes of the bless state
    // do not touch them.
    Label_BlessExpRate->SetText(Format("+{0}%", GlobalTable::Note("CharacterBlessExpRate")));
    Label_BlessGoldRate->SetText(Format("+{0}%", GlobalTable::Note("CharacterBlessGoldRate")));
}

void TopInfoUI::DepthCtrl_SubInfo(int Depth) { Obj_SubInfo->SetDepth(Depth); }

void TopInfoUI::ShowSubInfo() { Obj_SubInfo->SetActive(true); }

void TopInfoUI::HideSubInfo() { Obj_SubInfo->SetActive(false); }

void TopInfoUI::ShowItemEnchantUI() {
    // Switches on gold, ruby and the character info but hides nothing, so it can be called again
    // at no cost.
    Obj_Gold->SetActive(true);
    Obj_Ruby->SetActive(true);
    ShowCharacterInfo();
}

void TopInfoUI::ShowAndHideCharacterInfo(bool bShow) {
    for (const Ref<SceneObject>& object : Objs_CharacterInfo) object->SetActive(bShow);
}

void TopInfoUI::ShowAndHideTopInfo(bool bShow) {
    for (const Ref<SceneObject>& object : Objs_TopInfo) object->SetActive(bShow);
}

void TopInfoUI::SetClassIcon(std::string_view iconName) { Sprite_ClassIcon->SetSpriteName(iconName); }

void TopInfoUI::OnClick_CharacterBless() {
    // The experience strip is inactive under a full-screen window, and the tap is then ignored.
    if (!IsShowExpInfo()) return;
    UpdateCharacterBlessInfo();
    Obj_CharacterBlessInfo->SetActive(true);
}

}  // namespace vosk
