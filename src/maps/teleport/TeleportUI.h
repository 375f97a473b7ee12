#pragma once

#include <cstdint>

#include "ui/shared/TabBar.h"
#include "ui/shell/WindowUI.h"

namespace vosk {

class LocalMapUI;
class Toggle;
class WorldMapUI;

/// What the server answers to a map teleport.
enum Teleport_Worldmap_Result : int16_t {
    kTeleport_Worldmap_Result_Success = 0,
    kTeleport_Worldmap_Result_NotEnoughGold = 1,
    kTeleport_Worldmap_Result_CantAction = 2,
    kTeleport_Worldmap_Result_InvalidAccess = 3,
    kTeleport_Worldmap_Result_LowwerLevel = 4,
    kTeleport_Worldmap_Result_UpperLevel = 5,
};

/// The frame of the world map and the local map, with a world tab and a bookmark tab, and four tabs that filter the
/// world map by the kind of map. It takes the reply to every map teleport.
class TeleportUI : public WindowUI {
    VOSK_COMPONENT(TeleportUI, WindowUI)

public:
    enum MainTab { kWorldTab, kBookmarkTab };

    static inline Ref<TeleportUI> Instance;

    void OnCreate() override;
    /// Opens on the world tab: the world map, or with `isShowLocalMap` the local map of the player's map.
    void Show() override;
    void Hide() override;
    /// The HUD's button: the local map of the map the player is in.
    void ShowLocalMap() {
        isShowLocalMap = true;
        Show();
    }

    /// The world map shows the kind tabs; the local map hides them.
    void SetActiveFieldTab(bool active);
    /// Whether the kind tab of that index is on; an index outside the tabs is off.
    bool IsFieldTabOn(int index) const;

    // The look of each kind of map (`WorldMapTableData::FieldType`).
    static std::string_view GetFieldTypeIcon(int type);
    static std::string_view GetFieldTypePanelDeco(int type);
    static Color GetFieldTypePanelColor(int type);
    /// None for a kind that keeps the label's colour.
    static std::optional<Color> GetFieldTypeLabelColor(int type);

    /// The next opening on the world tab shows the local map of the player's map.
    bool isShowLocalMap = false;

private:
    void OnClick_Btn_Close() { Hide(); }
    void OnChangeTab() { _mainTabs.OnChange(); }
    void OnChangeFieldTab();
    void ShowTab(int tab);
    void ShowPlayersLocalMap();

    void Recv_S2C_Teleport_WorldMap(int16_t result);

    std::vector<Ref<Toggle>> Toggle_MainTab, Toggle_FieldTypeTab;
    Ref<SceneObject> Obj_FieldTypeTabs;
    TabBar _mainTabs;
};

}  // namespace vosk
