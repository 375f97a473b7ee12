/*
 * Frames the world map and the local map in one window and decides which of the two is shown. Show
 * opens the world tab, and the tab handler ShowTab then brings up the world map or, with
 * isShowLocalMap set, the player's local map. The static look-ups give icons, panels and colours
 * by kind of map. The reply to a map teleport also arrives here and either toasts the reason for a
 * refusal or closes what is on top.
 */
#include "maps/teleport/TeleportUI.h"

#include "combat/settings/NearByTargetSettingUI.h"
#include "foundation/util/ColorString.h"
#include "maps/worldmap/LocalMapUI.h"
#include "maps/worldmap/WorldMapTable.h"
#include "maps/worldmap/WorldMapUI.h"
#include "network/PacketManager.h"
#include "ui/hud/MainUI.h"
#include "ui/shared/Messages.h"
#include "ui/shell/TopInfoUI.h"
#include "widgets/Toggle.h"
#include "wire/WorldMessages.h"
#include "world/manager/WorldManager.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

constexpr ResultText kTeleportFailures[] = {
    {kTeleport_Worldmap_Result_NotEnoughGold, "kTeleport_Worldmap_Result_NotEnoughGold"},
    {kTeleport_Worldmap_Result_CantAction, "kTeleport_Worldmap_Result_CantAction"},
    {kTeleport_Worldmap_Result_InvalidAccess, "InvalidAccess"},
    {kTeleport_Worldmap_Result_LowwerLevel, "kNPC_Talk_Teleport_Result_UnderLevel"},
    {kTeleport_Worldmap_Result_UpperLevel, "kNPC_Talk_Teleport_Result_OverLevel"}};

struct KindLook {
    std::string_view icon, deco;
};

/// By `FieldType` 1 to 4; any other kind looks like the last.
constexpr KindLook kKindLooks[] = {{"Mark_Map_Field_PVP", "Panel_Deco_Dungeon"},
                                   {"Mark_Map_Field", "Panel_Deco_Field"},
                                   {"Mark_Map_Dungeon", "Panel_Deco_Dungeon"},
                                   {"Mark_Map_Town", "Panel_Deco_Town"},
                                   {"Mark_Map_Field", "Panel_Deco_Field"}};

// Type 3 reads entry 2, Mark_Map_Dungeon. Type 0, negative types and types above 4 read entry 4,
// so no value reaches outside the table.
const KindLook& LookOf(int type) { return kKindLooks[type >= 1 && type <= 4 ? type - 1 : 4]; }

}  // namespace

void TeleportUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Toggle_MainTab, Toggle_FieldTypeTab, Obj_FieldTypeTabs);
    VOSK_METHODS(ShowLocalMap, OnClick_Btn_Close, OnChangeTab, OnChangeFieldTab);
}

void TeleportUI::OnCreate() {
    Instance = *this;
    SetActive(false);
    // Bound before the first Show, which relies on this handler to choose the map.
    _mainTabs.Bind(Toggle_MainTab, [this](int tab) { ShowTab(tab); });
    VOSK_HANDLE(S2C_Teleport_WorldMap);
}

void TeleportUI::Show() {
    WindowUI::Show();
    _mainTabs.Open(kWorldTab);
    if (TopInfoUI::Instance && MainUI::Instance && NearByTargetSettingUI::Instance) {
        BeginFullScreen();
        NearByTargetSettingUI::Instance->OnClick_Close();
    }
}

void TeleportUI::Hide() {
    WindowUI::Hide();
    if (MainUI::Instance) EndFullScreen();
}

void TeleportUI::SetActiveFieldTab(bool active) { Obj_FieldTypeTabs->SetActive(active); }

bool TeleportUI::IsFieldTabOn(int index) const {
    return index >= 0 && index < static_cast<int>(Toggle_FieldTypeTab.size()) && Toggle_FieldTypeTab[index]->Value();
}

void TeleportUI::OnChangeFieldTab() {
    if (WorldMapUI::Instance) WorldMapUI::Instance->UpdateSlotList();
}

void TeleportUI::ShowTab(int tab) {
    switch (tab) {
        case kBookmarkTab:
            LocalMapUI::Instance->ShowBookMark();
            break;
        case kWorldTab:
            if (isShowLocalMap) {
                ShowPlayersLocalMap();
            } else {
                WorldMapUI::Instance->Show();
                LocalMapUI::Instance->Hide();
            }
            break;
        default:
            break;
    }
}

void TeleportUI::ShowPlayersLocalMap() {
    // The request is used up here, so the world tab shows the world map next time unless
    // ShowLocalMap sets the flag again.
    isShowLocalMap = false;
    const WorldManager* world = WorldManager::Instance;
    const WorldMapTableData* map = nullptr;
    // While the player is in an instance, BeforWorldmapData is taken instead, provided it is not
    // an instance itself. In the other cases the character's map number decides.
    if (world && world->_currentWorldmapData && world->_currentWorldmapData->IsInstance && world->BeforWorldmapData &&
        !world->BeforWorldmapData->IsInstance) {
        map = world->BeforWorldmapData;
    } else if (MyCharacterInfo::Instance) {
        map = WorldMapTable::GetProperty(MyCharacterInfo::Instance->_characterInfo._mapNum);
    }
    // A map without IsMapView is replaced by the first table row that has it. If no row has it,
    // the method returns and neither map is touched.
    if (!map || !map->IsMapView) {
        const auto listed = WorldMapTable::TableList();
        const auto first = std::ranges::find_if(listed, &WorldMapTableData::IsMapView);
        map = first != listed.end() ? &*first : nullptr;
    }
    if (!map) return;
    WorldMapUI::Instance->_currentSelectData = map;
    LocalMapUI::Instance->ShowLocalMap(*map);
}

std::string_view TeleportUI::GetFieldTypeIcon(int type) { return LookOf(type).icon; }

std::string_view TeleportUI::GetFieldTypePanelDeco(int type) { return LookOf(type).deco; }

// Types 1 and 3 share the dungeon colour, as they share the dungeon panel in kKindLooks. Unknown
// types fall back to the field colour.
Color TeleportUI::GetFieldTypePanelColor(int type) {
    switch (type) {
        case 1:
        case 3:
            return ColorString::WorldMap_Dungeon_Panel;
        case 4:
            return ColorString::WorldMap_Town_Panel;
        default:
            return ColorString::WorldMap_Feild_Panel;
    }
}

// Unlike the panel colour, an unknown type gets no colour here: type 5 has a field panel but
// leaves the label as it is.
std::optional<Color> TeleportUI::GetFieldTypeLabelColor(int type) {
    switch (type) {
        case 0:
        case 2:
            return ColorString::WorldMap_Feild_IconText;
        case 1:
        case 3:
            return ColorString::WorldMap_Dungeon_IconText;
        case 4:
            return ColorString::WorldMap_Town_IconText;
        default:
            return std::nullopt;
    }
}

void TeleportUI::Recv_S2C_Teleport_WorldMap(int16_t result) {
    // A refusal leaves the window open, so the player can choose another point.
    if (result != kTeleport_Worldmap_Result_Success) {
        ToastResult(kTeleportFailures, result);
        return;
    }
    // Closes the pop-up or the window on top, as the back key does; the move comes as the world's teleport notice.
    if (TopInfoUI::Instance) TopInfoUI::Instance->PressEscKey();
    if (MainUI::Instance && MainUI::Instance->IsEnteredRaid) MainUI::Instance->WorldBossOptimization(false);
}

}  // namespace vosk
