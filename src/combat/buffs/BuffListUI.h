#pragma once

#include "combat/buffs/BuffIconUI.h"

namespace vosk {

class TableLayout;
enum BuffTypeEnum : int32_t;
enum OptionTypeEnum : int32_t;

/// The HUD's row of buff icons, which is also the client's record of the player's buffs. Every icon has a table row.
class BuffListUI : public Component {
    VOSK_COMPONENT(BuffListUI, Component)

public:
    static inline Ref<BuffListUI> Instance;

    void OnCreate() override;
    void OnLateUpdate() override;

    void AddBuffIcon(const BuffInfo& info);
    void RemoveBuffIconUI(BuffIconUI& icon);
    void RemoveAllBuffIcon();
    /// Forgets icons whose objects are gone.
    void CheckBuffListNull();

    /// The sum of each buff's first option of that type.
    int32_t GetBuffOptionValue(OptionTypeEnum type) const;
    bool IsMagicDollActive() const;
    bool IsTransformlActive() const;
    /// Null when no such buff is active.
    BuffIconUI* GetActiveBuffFromTableID(int32_t tableID) const;
    BuffIconUI* GetActiveBuffFromBuffType(BuffTypeEnum type) const;
    /// In the order of arrival; null when there is none.
    const std::vector<Ref<BuffIconUI>>* Get_Bufflist() const { return _buffList.empty() ? nullptr : &_buffList; }

private:
    void Recv_S2C_BuffList(std::vector<BuffInfo> buffInfoes);
    void Recv_S2C_AddBuff(int64_t characterUID, BuffInfo buffInfo);
    void Recv_S2C_RemoveBuff(int32_t buffTableID);
    /// `AddBuffIcon` without refreshing the windows; false when the buff has no row.
    bool PutBuffIcon(const BuffInfo& info);
    /// The stat window and the buff window follow the list.
    static void RefreshWindows(bool rebuildRows);

    Ref<TableLayout> Table_BuffList;
    Ref<BuffIconUI> Res_BuffIconUI;
    std::vector<Ref<BuffIconUI>> _buffList;
    bool _isBuffIconReposition = false;
};

}  // namespace vosk
