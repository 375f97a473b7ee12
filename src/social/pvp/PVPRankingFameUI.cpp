/*
 * Fills the honour tab of the PVP window in two steps. Show empties the list and asks the server
 * for the ranking, and Recv_HonorRank_List later rebuilds the rows from the reply. The player's
 * own entry is looked for while the rows are being added, so one pass fills both the list and the
 * pinned row.
 */
#include "social/pvp/PVPRankingFameUI.h"

#include "network/Network.h"
#include "social/pvp/PVPContentsUI.h"
#include "social/ranking/PVPFameRankingSlotUI.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/TableLayout.h"
#include "wire/SocialMessages.h"

namespace vosk {

void PVPRankingFameUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(SL_Empty, _scrollView, _table_Slots, Res_PvpHonorRankingSlotUI, _mySlot);
}

void PVPRankingFameUI::OnCreate() {
    SetActive(false);
    _slotList.Bind(Res_PvpHonorRankingSlotUI, _table_Slots->Object());
}

void PVPRankingFameUI::Show() {
    SetActive(true);
    _slotList.Clear();
    Network::Send(PacketHelper::C2S_HonorRank_List_Send);
    // With the rows cleared, the empty label stands in for them until a reply decides whether it
    // stays.
    SL_Empty->SetActive(true);
    if (PVPContentsUI::Instance && PVPContentsUI::Instance->IsView_PVPHistory) {
        PVPContentsUI::Instance->HideRedDot(PVPContentsUI::PVPRedDotType::History);
    }
}

void PVPRankingFameUI::Recv_HonorRank_List(CPacket& packet) {
    std::vector<HonorRankInfo> rankList;
    PacketHelper::S2C_HonorRank_List_Recv(packet, rankList);
    // Each reply is the whole ranking: two quick showings must not list anybody twice.
    _slotList.Clear();
    SL_Empty->SetActive(rankList.empty());
    bool isMineListed = false;
    for (const HonorRankInfo& info : rankList) {
        _slotList.Add().SetSlot(info, _scrollView, true, PVPFameRankingSlotUI::Type::PVP_FAMEUI);
        if (!IsMine(info._chrUID)) continue;
        // The same entry is drawn twice: as a row of the list, and as the pinned row, which has no
        // view to scroll.
        _mySlot->SetSlot(info, nullptr, true, PVPFameRankingSlotUI::Type::PVP_FAMEUI);
        isMineListed = true;
    }
    // An unlisted player gets a placeholder of rank -1, which also overwrites what an earlier
    // reply left in the pinned row.
    if (!isMineListed) _mySlot->SetSlot(MyHonorRankRecord(), nullptr, true, PVPFameRankingSlotUI::Type::PVP_FAMEUI);
    _table_Slots->Reposition();
    _scrollView->ResetPosition();
}

}  // namespace vosk
