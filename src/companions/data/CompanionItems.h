#pragma once

#include <cstdint>
#include <utility>

#include "wire/MagicDollInfo.h"
#include "wire/TransformCardInfo.h"

namespace vosk {

/// One owned stack of dolls or cards.
template <class Info>
struct ClientCompanionItem {
    Info _info{};
    bool _isNew = false;

    void SetInfo(const Info& info) { _info = info; }
    void SetNew(bool isNew) { _isNew = isNew; }
};

using ClientMagicDollItem = ClientCompanionItem<MagicDollInfo>;
using ClientTransformCardItem = ClientCompanionItem<TransformCardInfo>;

/// One card of the draw result window.
struct CompanionDrawInfo {
    /// A draw, a synthesis or a re-roll.
    enum Source { kGacha, kSynthesis, kCahgne };

    int32_t tableID = 0;
    bool isBless = false;
    /// It was not owned when its slot was filled.
    bool isNew = false;
    /// Of a synthesis: whether the result's grade is above the one combined, and that grade.
    bool isSuccess = false;
    uint8_t synthesisGrade = 0;
    Source source = kGacha;
};

using GetMDInfo = CompanionDrawInfo;
using GetTFInfo = CompanionDrawInfo;

}  // namespace vosk
