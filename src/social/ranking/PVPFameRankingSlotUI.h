#pragma once

#include "social/ranking/RankSlotUI.h"

namespace vosk {

/// One row of the honour ranking, in the ranking window and in the PVP window.
class PVPFameRankingSlotUI : public RankRowUI {
    VOSK_COMPONENT(PVPFameRankingSlotUI, RankRowUI)

public:
    /// Which rank buff the row offers: that of the level ranking or that of the honour ranking.
    enum class Type { PVP_RANKUI, PVP_FAMEUI };

    void SetSlot(const HonorRankInfo& info, ScrollView* scrollView, bool isAllRanking, Type type);
    void OnClick_BuffIcon();

    const HonorRankInfo& _RankInfo() const { return _rankInfo; }

private:
    Ref<Label> Label_Honor;
    HonorRankInfo _rankInfo;
    Type _type = Type::PVP_FAMEUI;
    const RankBuffTableData* _rankBuffData = nullptr;
    const HonorRankBuffTableData* _honorBuffData = nullptr;
};

}  // namespace vosk
