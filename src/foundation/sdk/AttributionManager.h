#pragma once

#include "engine/scene/Component.h"

namespace vosk {

/// Reports a few milestones to the attribution and analytics services. Nothing in the game depends on a report.
class AttributionManager : public Component {
    VOSK_COMPONENT(AttributionManager, Component)

public:
    static inline Ref<AttributionManager> Instance;

    void OnCreate() override { Object().KeepAcrossScenes(); }
    void OnStart() override { StartRoutine(StartServices()); }

    /// These two are tracked every time; the analytics service hears of each once per device.
    void Event_FirstAppStart();
    void Event_FirstLogin();
    void Event_LevelUp(int level);

    // Moments that are not reported. The features call them, so that a report can be added here alone.
    void Event_Scenario(int /*questId*/) {}
    void Event_GetTransform(int /*grade*/) {}
    void Event_GetMagicDoll(int /*grade*/) {}
    void Event_TransformSynthesize() {}
    void Event_MagicDollSynthesize() {}
    void Event_TimeDungeon() {}
    void Event_IllusionRaid() {}
    void Event_NormaRaid() {}
    void Event_HardRaid() {}
    void Event_EnchantWeapon() {}
    void Event_EnchantArmor() {}
    void Event_EnchantAccessory() {}
    void Event_WeaponBroken() {}
    void Event_ArmorBroken() {}
    void Event_AccessoryBroken() {}
    void Event_EnchantGemStone() {}
    void Event_ExchangeSellRegist() {}
    void Event_ExchangeBuy() {}
    void Event_GetSkillBook(int /*grade*/) {}
    void Event_MakeMythWeapon() {}
    void Event_MakeMythArmor() {}
    void Event_MakeMythAccessory() {}
    void Event_MakeLegentWeapon() {}
    void Event_MakeLegendArmor() {}
    void Event_Attendance(int /*day*/) {}
    void Event_knight() {}
    void Event_Archer() {}
    void Event_Sorcerer() {}
    void Event_FirstCharge() {}

private:
    Routine StartServices();
};

}  // namespace vosk
