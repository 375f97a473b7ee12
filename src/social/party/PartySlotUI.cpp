/*
 * Draws one party member and handles clicks on that row. `SetSlot` binds the shared record and
 * then draws either the full or the reduced form, as `isReduce` says; each form has its own
 * widgets, so the update methods are not interchangeable. Buff icons arrive separately through
 * `UpdateBuff` and are tied to a member by `_buffOwnerUID`, which lets them outlive a rebinding to
 * the same member. The leave button and the row's click end in a request to the server or a change
 * of target, never in a change of the party itself.
 */
#include "social/party/PartySlotUI.h"

#include <cmath>

#include "combat/buffs/BuffIconGrid.h"
#include "combat/buffs/BuffIconUI.h"
#include "maps/minimap/MinimapPoint.h"
#include "network/Network.h"
#include "social/party/PartyUI.h"
#include "ui/popups/PopupMessageNormal.h"
#include "ui/shared/Messages.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/TableLayout.h"
#include "wire/SocialMessages.h"
#include "world/actor/Character.h"
#include "world/manager/WorldManager.h"
#include "world/player/CharacterTable.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {

void PartySlotUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(isReduce, iBuffLastCnt, Res_BuffIconsUI);
    // Each form of the row has the widgets of its own.
    VOSK_OPTIONAL_FIELDS(Label_SlotNumber, Label_Nickname, Sprite_ClassIcon, Sprite_Master, Sprite_Hp, Btn_Leave,
                         MainSlot_BuffTable, Label_SlotNumber_Reduce, Label_Hp_Reduce, Sprite_Master_Reduce,
                         IconTable_Buff);
    VOSK_METHODS(OnClick_Btn_Leave, OnClick_Slot);
}

void PartySlotUI::OnCreate() {
    // A reduced row stays hidden until something activates it.
    if (isReduce) SetActive(false);
}

// The row is bound again whenever the party changes; the icons stay while it shows the same member.
void PartySlotUI::SetSlot(std::shared_ptr<PartyMemberInfo> info, int slotNum) {
    // Compared with the owner of the icons, not with the old record: a new list brings a new
    // record for the same member, and the icons should survive that.
    if (!info || info->_chrUID != _buffOwnerUID) ClearBuffIcons();
    _memberInfo = std::move(info);
    _slotNum = slotNum;
    RedrawMinimapPoint();
    isReduce ? UpdateReduceUI() : UpdateUI();
}

void PartySlotUI::Clear() {
    // Must precede the reset, because the point is found through the member's uid; without a
    // member the call does nothing.
    RedrawMinimapPoint();
    _memberInfo.reset();
    _slotNum = 0;
}

// Whether this row's member leads the party. `PartyUI::Instance->IsMaster()` is asked separately,
// for the player.
bool PartySlotUI::IsMaster() const { return _memberInfo && _memberInfo->_chrUID == Party::Instance->_masterUID; }

void PartySlotUI::UpdateUI() {
    if (!_memberInfo) return;
    const bool isMaster = IsMaster();
    Label_SlotNumber->SetText(std::to_string(_slotNum));
    // The master's row shows the master sprite in place of a number.
    Label_SlotNumber->SetActive(!isMaster);
    Label_Nickname->SetText(_memberInfo->_nickname);
    Sprite_Master->SetActive(isMaster);
    Sprite_Hp->SetFillAmount(
        _memberInfo->_maxHp > 0 ? static_cast<float>(_memberInfo->_hp) / static_cast<float>(_memberInfo->_maxHp) : 0);
    const int64_t own = MyCharacterInfo::Instance->GetCharacterUID();
    // The master gets the button on every row, to remove members or disband; others get it only on
    // their own row, to leave.
    Btn_Leave->SetActive(PartyUI::Instance->IsMaster() || _memberInfo->_chrUID == own);
    // A class without a table row keeps the icon drawn before.
    if (const CharacterTableData* row = CharacterTable::GetProperty(_memberInfo->_chrTID)) {
        Sprite_ClassIcon->SetSpriteName(row->IconID);
    }
}

int PartySlotUI::HpPercent(int32_t hp, int32_t maxHp) {
    const float share = maxHp > 0 ? static_cast<float>(hp) / static_cast<float>(maxHp) * 100.0f : 0.0f;
    // Rounds down, then lifts to 1: 299 of 300 shows 99, 1 of 300 would be 0 and shows 1. A
    // maximum of 0 also ends at 1.
    return std::max(SaturatingCast<int>(std::floor(share)), 1);
}

void PartySlotUI::UpdateReduceUI() {
    if (!_memberInfo) return;
    const bool isMaster = IsMaster();
    Label_SlotNumber_Reduce->SetText(std::to_string(_slotNum));
    Label_SlotNumber_Reduce->SetActive(!isMaster);
    Sprite_Master_Reduce->SetActive(isMaster);
    Label_Hp_Reduce->SetText(std::to_string(HpPercent(_memberInfo->_hp, _memberInfo->_maxHp)) + "%");
}

// For the full form only, as it draws `Sprite_Hp`. The values go into the shared record, so
// whoever else holds it reads them too; MP is stored but not drawn here.
void PartySlotUI::UpdateHpMp(int32_t hp, int32_t maxHp, int32_t mp, int32_t maxMp) {
    if (!_memberInfo) return;
    _memberInfo->_hp = hp;
    _memberInfo->_maxHp = maxHp;
    _memberInfo->_mp = mp;
    _memberInfo->_maxMp = maxMp;
    Sprite_Hp->SetFillAmount(maxHp > 0 ? static_cast<float>(hp) / static_cast<float>(maxHp) : 0);
}

// The reduced form's counterpart: the same record, drawn as a percentage.
void PartySlotUI::UpdateHpMpReduce(int32_t hp, int32_t maxHp, int32_t mp, int32_t maxMp) {
    if (!_memberInfo) return;
    _memberInfo->_hp = hp;
    _memberInfo->_maxHp = maxHp;
    _memberInfo->_mp = mp;
    _memberInfo->_maxMp = maxMp;
    Label_Hp_Reduce->SetText(std::to_string(HpPercent(hp, maxHp)) + "%");
}

void PartySlotUI::UpdateBuff(const std::vector<BuffInfo>& buffs) {
    // Noted before either form is built, so that the next `SetSlot` for this member keeps the
    // icons.
    _buffOwnerUID = _memberInfo ? _memberInfo->_chrUID : -1;
    if (isReduce) {
        BuffIconGrid& grid = *IconTable_Buff;
        grid.ClearBuffList();
        for (const BuffInfo& buff : buffs) {
            grid.SetBuff(buff, Res_BuffIconsUI);
            grid.Reposition();
            // Applied after each buff: an extended grid goes through its extension control, any
            // other is cut to its limited number.
            grid.IsExtend ? grid.Extend_Icon_Ctrl(false) : grid.FilteringByLimitedNum();
        }
        return;
    }
    SceneObject& table = MainSlot_BuffTable->Object();
    // The old icons must be gone at once, since `LimitBuffCnt` counts the table's children and
    // would include them.
    table.DestroyChildrenNow();
    for (const BuffInfo& buff : buffs) {
        // Without its template the row shows what it has made so far, unlimited.
        if (!Res_BuffIconsUI) return;
        BuffIconUI& icon = Instantiate(Res_BuffIconsUI, &table);
        icon.Object().SetLocalScale(Vec3(1));
        icon.SetBuffIcon(buff, BuffIconType::Buff_PartyMain);
        icon.SetActive(true);
    }
    // Limits first, so that the layout runs once the visible icons are settled.
    LimitBuffCnt(iBuffLastCnt);
    MainSlot_BuffTable->Reposition();
}

void PartySlotUI::LimitBuffCnt(int count) {
    const std::vector<SceneObject*> children = MainSlot_BuffTable->Object().Children();
    for (int k = 0; k < std::ssize(children); ++k) {
        if (!children[k]) return;
        // With a count of 3 and six icons, 0 to 2 show their buffs, 3 shows the extend face, and 4
        // and 5 are hidden. With only three icons none takes that face.
        if (BuffIconUI* icon = children[k]->Get<BuffIconUI>(); icon && k <= count) icon->ShowExtendFace(k == count);
        children[k]->SetActive(k <= count);
    }
}

void PartySlotUI::ClearBuffIcons() {
    // Each form has just one of the two containers, hence both checks.
    if (IconTable_Buff) IconTable_Buff->ClearBuffList();
    if (MainSlot_BuffTable) MainSlot_BuffTable->Object().DestroyChildrenNow();
    _buffOwnerUID = -1;
}

void PartySlotUI::RedrawMinimapPoint() const {
    if (!_memberInfo || !WorldManager::Instance) return;
    const Character* actor = WorldManager::Instance->FindCharacterFromUID(_memberInfo->_chrUID);
    // A member may have no actor in the world, or an actor without a point; then there is nothing
    // to redraw.
    if (actor && actor->_minimapPoint) actor->_minimapPoint->Reclassify();
}

void PartySlotUI::OnClick_Btn_Leave() {
    if (!_memberInfo) return;
    const auto ask = [](std::string_view title, const std::string& text, Action confirm) {
        PopupMessageNormal::Instance->Show({.kind = PopupRequest::kConfirm,
                                            .title = GetText(title),
                                            .text = text,
                                            .confirmText = GetText("Btn_Party_Confirmation"),
                                            .confirm = std::move(confirm),
                                            .cancelText = GetText("Btn_Party_Cancle")});
    };
    // One button, three meanings. A player who is not the master leaves; the master on their own
    // row disbands; the master on another row removes that member. The first two send the same
    // leave request, as `Party` treats the master's leaving as the end of the party.
    if (!PartyUI::Instance->IsMaster()) {
        return ask("PopUp_Title_PartyLeave", GetText("PopUp_Party_PartyLeaveCheck"),
                   [this] { Send_C2S_Party_Leave(); });
    }
    if (IsMaster()) {
        return ask("PopUp_Title_PartyDisperse", GetText("PopUp_Party_PartyDisperseCheck"),
                   [this] { Send_C2S_Party_Leave(); });
    }
    const std::string text =
        GetText("Party_Information_Name", _memberInfo->_nickname) + "\n\n" + GetText("Msg_Party_Ban");
    ask("PopUp_Title_PartyBan", text, [this] { Send_C2S_Party_Ban(); });
}

void PartySlotUI::Send_C2S_Party_Leave() { Network::Send(PacketHelper::C2S_Party_Leave_Send); }

void PartySlotUI::Send_C2S_Party_Ban() {
    // The popup answers later, and the row may have been freed by then.
    if (_memberInfo) Network::Request(PacketHelper::C2S_Party_Ban_Send, _memberInfo->_chrUID);
}

void PartySlotUI::OnClick_Slot() {
    if (!_memberInfo) return;
    WorldManager& world = *WorldManager::Instance;
    Character* actor = world.FindCharacterFromUID(_memberInfo->_chrUID);
    if (!actor) return Toast("Msg_CanNotSelectTarget");
    // Clicking the player's own row drops the current target instead of selecting themselves.
    if (actor->IsOwnActor()) return world.RemoveTarget();
    world.SetTargetChracter(actor);
}

}  // namespace vosk
