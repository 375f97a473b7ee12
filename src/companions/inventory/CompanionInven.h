#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "companions/data/CompanionItems.h"
#include "engine/scene/Component.h"
#include "wire/MDSynthesisInfo.h"
#include "wire/MagicDollTempInfo.h"

namespace vosk {

struct CompanionFamily;

/// The player's dolls or cards, as the server reports them: the owned stacks, and the draws that wait to be kept or
/// re-rolled. The windows send the requests; their replies come here.
class CompanionInven : public Component {
    VOSK_COMPONENT(CompanionInven, Component)

public:
    using Item = std::shared_ptr<ClientMagicDollItem>;

    // A stack that is used up stays, and counts as owned, until the next full list.
    const std::vector<Item>& Items() const { return _items; }
    Item GetItemFromTableID(int64_t tableID) const;
    Item GetItemFromUID(int64_t uid) const;
    bool CheckEqualTIDInInven(int64_t tableID) const { return GetItemFromTableID(tableID) != nullptr; }

    const std::vector<MagicDollTempInfo>& PendingDraws() const { return _draws; }
    /// The failed syntheses of grade 4, 5 or 6; 0 for any other.
    int64_t SynthesisFailCount(int grade) const;
    void SetChangeTime() { _lastChangeTime = NextChangeStamp(); }
    const CompanionFamily& Family() const { return *_family; }

    /// Asks for each collection slot that an owned stack can fill. It asks again until the reply has come.
    void CollectionAllCheck() const;
    void CollectionCheck(int64_t uid) const;

    ChangeStamp _lastChangeTime = 0;

protected:
    using Stacks = std::vector<MagicDollInfo>;
    using Draws = std::vector<MagicDollTempInfo>;
    using Spent = std::vector<MDSynthesisInfo>;

    /// The two flags are the subclass's: entering the game clears them, and the two lists set them.
    void SetUp(const CompanionFamily& family, bool& hasOwnedList, bool& hasPendingList);

    void RecvOwnedList(Stacks stacks, int64_t fails4, int64_t fails5, int64_t fails6);
    void RecvPendingList(Draws draws);
    void RecvBoxDraw(int64_t boxUID, int64_t boxCount, Stacks stacks, Draws draws);
    void RecvShopDraw(int32_t shopTableID, Stacks stacks, Draws draws);
    void RecvSynthesis(uint8_t grade, Spent spent, Stacks stacks, Draws draws, int64_t fails4, int64_t fails5,
                       int64_t fails6);
    void RecvBlessSynthesis(uint8_t grade, Spent spent, Stacks stacks);
    void RecvDrawKept(int64_t drawUID, MagicDollInfo stack);
    void RecvReroll(uint8_t result, MagicDollTempInfo changed);
    void RecvRegistration(int32_t collectionID, uint8_t slots);
    void RecvFailReward(uint8_t result, int64_t fails4, int64_t fails5, int64_t fails6);
    void RecvLock(int32_t tableID, bool isLock);
    void RecvDecomposition(Spent spent, Stacks stacks);
    void RecvItemBox(Stacks stacks);

private:
    Item AddItem(const MagicDollInfo& info, bool checkAdjust);
    void AddGains(const Stacks& stacks, const Draws& draws);
    void Spend(const Spent& spent);
    void SetFailCounts(int64_t fails4, int64_t fails5, int64_t fails6);
    void Register(const MagicDollInfo& stack) const;

    void AddDraw(MagicDollTempInfo draw, bool markNew, bool markForCollection);
    void RemoveDraw(int64_t uid);
    void ClearCollectionMarks(int32_t tableID);
    void RestartCountdown();
    Routine CountDown();

    const CompanionFamily* _family = nullptr;
    bool* _hasOwnedList = nullptr;
    bool* _hasPendingList = nullptr;
    /// Both in order of arrival.
    std::vector<Item> _items;
    Draws _draws;
    std::array<int64_t, 3> _failCounts{};
    RoutineHandle _countdown;
};

}  // namespace vosk
