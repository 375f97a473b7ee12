#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class Character;
class NearByTargetSlotUI;

/// The rows of the HUD's nearby-target tab: what the filters let through, the party leader's target first.
class NearByTargetList : public Component {
    VOSK_COMPONENT(NearByTargetList, Component)

public:
    static inline Ref<NearByTargetList> Instance;

    void OnCreate() override;

    /// Only while the HUD shows the nearby-target tab.
    void UpdateNearByTarget();
    /// Refreshes the list once the period of the settings' refresh choice has passed in real time, whether the tab
    /// is shown or not.
    void RefreshOnTimer();
    /// Whether a monster of this NPC row counts for a quest in progress.
    static bool QuestMonsterCheck(int64_t chrTableID);

    // An index without a row is ignored.
    /// Leaves `idx` as it is when no row shows that actor.
    void CheckChr_uid_InTargetSlot(int& idx, int64_t uid) const;
    /// The row that shows this actor, or -1.
    int Check_AttackMonster_InNBTSlot(const Character* actor) const;
    void TurnON_TargetSlot_ByPartyLeaderTarget(int idx);
    void TurnOFF_TargetSlot_ByPartyLeaderTarget(int idx);
    void Swap_TargetSlotByPartyLeaderTarget(int idx);
    void Swap_TargetSlot_DoubleSide(int first, int second);
    /// Null for an index without a row.
    NearByTargetSlotUI* NearByTargetSlot(int idx) const;

private:
    void MoveLeaderTargetFirst();

    std::vector<Ref<NearByTargetSlotUI>> _nearByTargetSlotUI;
    Ref<SceneObject> Label_NoneTarget;
    double _nearByTargetUpdateTimer = 0;
};

}  // namespace vosk
