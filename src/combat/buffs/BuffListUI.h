#pragma once

#include "combat/buffs/BuffIconUI.h"
#include "ui/shared/RowList.h"

namespace vosk {

enum BuffTypeEnum : int32_t;
enum OptionTypeEnum : int32_t;

/// The HUD's row of buff icons, which is also the client's record of the player's buffs. Every icon has a table row.
class BuffListUI : public Component {
    VOSK_COMPONENT(BuffListUI, Component)

public:
    static inline Ref<BuffListUI> Instance;

    void OnCreate() override;
    void RemoveAllBuffIcon();

    /// The sum of each buff's first option of that type.
    int32_t GetBuffOptionValue(OptionTypeEnum type) const;
    bool IsMagicDollActive() const;
    bool IsTransformlActive() const;
    /// Null when no such buff is active.
    BuffIconUI* GetActiveBuffFromTableID(int32_t tableID) const;
    BuffIconUI* GetActiveBuffFromBuffType(BuffTypeEnum type) const;
    /// In the order of arrival.
    const RowList<BuffIconUI>& Get_Bufflist() const { return _buffList; }

private:
    void Recv_S2C_BuffList(std::vector<BuffInfo> buffInfoes);
    void Recv_S2C_AddBuff(int64_t characterUID, BuffInfo info);
    void Recv_S2C_RemoveBuff(int32_t buffTableID);
    void AddBuffIcon(const BuffInfo& info);

    Ref<SceneObject> Table_BuffList;
    Ref<BuffIconUI> Res_BuffIconUI;
    RowList<BuffIconUI> _buffList;
};

}  // namespace vosk
