#pragma once

#include "ui/shared/RowList.h"
#include "ui/shared/TabBar.h"
#include "ui/shell/WindowUI.h"

namespace vosk {

class ItemSlotUI;
class Label;
class ScrollView;
class Sprite;
class TableLayout;
class Toggle;
struct BossRaidTableData;

/// A boss of the raid list: its name, icon, level limit and when it appears.
class BossRaidSlotUI : public Component {
    VOSK_COMPONENT(BossRaidSlotUI, Component)

public:
    void SetSlot(const BossRaidTableData* tableData, ScrollView* scrollView);
    void OnChangeToggle();

    Ref<Toggle> Toggle_Slot;
    const BossRaidTableData* _tableData = nullptr;

private:
    Ref<Label> Label_Name, Label_LimitLevel, Label_StartTime;
    Ref<Sprite> Sprite_Icon, Sprite_Selected;
};

/// The world bosses' raids: the chosen boss's picture, effect, description, level limit, drops and the countdown to
/// its next start, the way to its participation rewards, and the paid entry into its hall.
class BossRaidUI : public WindowUI {
    VOSK_COMPONENT(BossRaidUI, WindowUI)

public:
    /// Entry is refused while the start is further away than this.
    static constexpr int64_t kEntrySeconds = 1800;

    static inline Ref<BossRaidUI> Instance;

    void OnCreate() override;
    void Show() override;
    void Hide() override;

    void OnClick_RaidSlot(BossRaidSlotUI& slot);
    /// A boss row's toggle has come on.
    void OnChangeSlot() { _slots.OnChange(); }
    /// The chosen boss's row, or null before one is chosen.
    const BossRaidSlotUI* SelectSlot() const { return _selectSlot; }
    /// The seconds until the chosen raid starts, as counted down since the server's last answer.
    int64_t StartSeconds() const { return _bossRaidStartTime; }

private:
    void OnClick_Btn_Close() { Hide(); }
    void OnClick_GetRewardBtn();
    void OnClick_EnterBossRaid();
    void ShowDrops(const BossRaidTableData& raid);

    void Recv_S2C_BossRaid_StartTime(int32_t bossRaidTID, int64_t startSeconds);

    Ref<Sprite> Sprite_BossImage;
    /// Its children are the bosses' effects, each named as a row's `Effect_Src` names it.
    Ref<SceneObject> BossEffects;
    Ref<Label> Label_BossName, Label_BossInfo, Label_LimitLevel, Label_BossRaidStartTime;
    Ref<ItemSlotUI> Res_ItemSlot;
    Ref<TableLayout> Table_DropItemList;
    Ref<ScrollView> ScrollView_DropList, ScrollView_RaidSlot;
    std::vector<Ref<BossRaidSlotUI>> RaidSlots;

    RowList<ItemSlotUI> _dropItemList;
    TabBar _slots;
    BossRaidSlotUI* _selectSlot = nullptr;
    int64_t _bossRaidStartTime = 0;
};

}  // namespace vosk
