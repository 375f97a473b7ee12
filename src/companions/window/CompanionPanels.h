#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vosk {

// The panels that the doll window and the card window both have.

class CompanionList : public Component {
    VOSK_COMPONENT(CompanionList, Component)

public:
    void SetLock(int32_t tableID, bool isLock) { VOSK_UNBUILT(); }
    void UpdateSlotInfo() { VOSK_UNBUILT(); }
    void RefleshList() { VOSK_UNBUILT(); }
};

class CompanionSynthesis : public Component {
    VOSK_COMPONENT(CompanionSynthesis, Component)

public:
    void UpdateSynthesisFailCountLabel() { VOSK_UNBUILT(); }
};

class CompanionBless : public Component {
    VOSK_COMPONENT(CompanionBless, Component)

public:
    enum BlessType { None, Synthesis };

    void SetAllEmptyDeComposition(bool refresh) { VOSK_UNBUILT(); }

    BlessType _beforBlessType = None;
};

/// Lists the pending draws.
class CompanionExchange : public Component {
    VOSK_COMPONENT(CompanionExchange, Component)

public:
    enum CheckType { CheckType_ObjRedDot };

    /// Takes away the slot of a draw that was kept.
    void Temp_Confirm(int64_t uid) { VOSK_UNBUILT(); }
    void UpdateSlotInfo(int64_t uid) { VOSK_UNBUILT(); }
    /// Hides the mark that says that the draw's kind is not owned.
    void HideCollectionRedDot(int64_t uid) { VOSK_UNBUILT(); }
    /// Whether any slot shows that dot.
    bool CheckRedDotType(CheckType type) const {
        VOSK_UNBUILT();
        return false;
    }

    /// The draws that came or changed since the marks were last cleared, and those of a kind that is not owned.
    std::vector<int64_t> _Newuid, _NewuidForCollection;
};

inline void CompanionList::Declare(ClassInfo&) {}
inline void CompanionSynthesis::Declare(ClassInfo&) {}
inline void CompanionBless::Declare(ClassInfo&) {}
inline void CompanionExchange::Declare(ClassInfo&) {}

}  // namespace vosk
