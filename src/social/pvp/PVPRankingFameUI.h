#pragma once

#include "ui/shared/RowList.h"

namespace vosk {

class CPacket;
class PVPFameRankingSlotUI;
class Label;
class ScrollView;
class TableLayout;

/// The honour ranking tab of the PVP window, with the player's own place pinned below.
class PVPRankingFameUI : public Component {
    VOSK_COMPONENT(PVPRankingFameUI, Component)

public:
    static inline Ref<PVPRankingFameUI> Instance;

    void OnCreate() override;
    void Show();
    void Hide() { SetActive(false); }
    /// Called by the world's handler while the PVP window is shown and the ranking window is not.
    void Recv_HonorRank_List(CPacket& packet);

    size_t RowCount() const { return _slotList.size(); }

private:
    Ref<Label> SL_Empty;
    Ref<ScrollView> _scrollView;
    Ref<TableLayout> _table_Slots;
    Ref<PVPFameRankingSlotUI> Res_PvpHonorRankingSlotUI, _mySlot;
    RowList<PVPFameRankingSlotUI> _slotList;
};

}  // namespace vosk
