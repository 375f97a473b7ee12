#pragma once

namespace vosk {

/// The red dots of the HUD's menu buttons. Those from `kGuild` to `kEvent` lie in the extended menu.
enum class MenuRedDotType {
    kInventory,
    kSkill,
    kQuest,
    kOutSideDailyAttendance,
    kOutsideEvent,
    kExtendMenu,
    kGuild,
    kDailyAttendance,
    kMailBox,
    kItemExchange,
    kMagicDoll,
    kCharacterTransform,
    kScenario,
    kPVP,
    kItemCollection,
    kEvent,
    kRestore,
};

}  // namespace vosk
