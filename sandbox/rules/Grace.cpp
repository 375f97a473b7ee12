/*
 * Lists the step each grace group stands at and tries to climb to the next. The map player.grace
 * gains an entry at a group's first success; a group without one stands at the start of its chain.
 * A level-up settles the step, the offer and the material first, then pays, spends the material
 * and rolls, so a failed roll still costs both.
 */
#include "sandbox/rules/Grace.h"

#include <algorithm>

#include "combat/buffs/BuffTable.h"
#include "items/data/Currencies.h"
#include "sandbox/rules/Inventory.h"
#include "sandbox/rules/Skills.h"
#include "upgrades/grace/GraceTables.h"
#include "wire/ItemMessages.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

/// The step that a group starts at: the first of its chain.
const GraceTableData* FirstStep(const World& world, int32_t groupID) {
    for (const GraceTableData& row : world.data.Rows<GraceTableData>()) {
        if (row.GroupID == groupID && row.PrevID == -1) return &row;
    }
    return nullptr;
}

// A stored step that the tables no longer hold gives null, not the first step.
const GraceTableData* CurrentStep(const World& world, const Player& player, int32_t groupID) {
    const auto found = player.grace.find(groupID);
    if (found != player.grace.end()) return world.data.Find<GraceTableData>(found->second);
    return FirstStep(world, groupID);
}

bool IsGroup(const World& world, int32_t groupID) {
    return std::ranges::any_of(world.data.Rows<GraceMainTableData>(),
                               [&](const GraceMainTableData& row) { return row.GroupID == groupID; });
}

// The rate serves as a key here: it must equal the rate of an offered row for this very step.
const GracePercentTableData* FindOffer(const World& world, const GraceTableData& step, int32_t rate) {
    for (const GracePercentTableData& row : world.data.Rows<GracePercentTableData>()) {
        if (row.IsAt(step.GroupID, step.Chapter, step.Step) && row.Rate == rate) return &row;
    }
    return nullptr;
}

}  // namespace

std::vector<GraceInfo> ListGrace(const World& world, const Player& player) {
    std::vector<GraceInfo> list;
    for (const GraceMainTableData& group : world.data.Rows<GraceMainTableData>()) {
        const GraceTableData* step = CurrentStep(world, player, group.GroupID);
        list.push_back({group.GroupID, step ? step->ID : -1});
    }
    return list;
}

GraceLevelUp LevelUpGrace(World& world, Player& player, int32_t groupID, int64_t materialUID, int32_t rate) {
    GraceLevelUp reply{.materialUID = materialUID};
    const GraceTableData* step = IsGroup(world, groupID) ? CurrentStep(world, player, groupID) : nullptr;
    // The reply still holds kInvalidAccess, its default, for an unknown group or step.
    if (!step) return reply;
    reply.info = {groupID, step->ID};
    const ItemInfo* material = materialUID == -1 ? nullptr : player.bag.Find(materialUID);
    // Filled in before the checks, so that refusals report the stack too.
    reply.materialCount = material ? material->_itemCount : 0;
    const auto done = [&](GraceResult result) {
        reply.result = result;
        return reply;
    };
    if (step->NextID == -1 || !world.data.Find<GraceTableData>(step->NextID)) return done(GraceResult::kMaxLevel);
    const GracePercentTableData* offer = FindOffer(world, *step, rate);
    if (!offer) return done(GraceResult::kNotFoundRate);

    // One of the offer's alternatives, or none when it asks for none.
    const bool needsMaterial = std::ranges::any_of(offer->MaterialItemID, [](int32_t id) { return id != -1; });
    int32_t needed = 0;
    if (needsMaterial) {
        if (!material)
            return done(materialUID == -1 ? GraceResult::kNotEnoughMaterial : GraceResult::kMaterialMismatch);
        // The two arrays run in parallel: a match at index 1 needs the count at index 1.
        const auto at = std::ranges::find(offer->MaterialItemID, material->_tableID);
        if (at == offer->MaterialItemID.end()) return done(GraceResult::kMaterialMismatch);
        needed = offer->MaterialItemCount[at - offer->MaterialItemID.begin()];
        if (material->_isLock || IsWorn(*material) || material->_itemCount < needed)
            return done(GraceResult::kNotEnoughMaterial);
    } else if (materialUID != -1) {
        // A material that the offer does not ask for is refused, not ignored.
        return done(GraceResult::kMaterialMismatch);
    }
    if (!Pay(player, offer->CostItemTID_1, offer->CostItemCount_1)) return done(GraceResult::kNotEnoughCost);
    if (needsMaterial) reply.materialCount = Consume(player, materialUID, needed);

    // The rate is in thousandths: 250 succeeds on draws 0 to 249, one try in four, and 1000
    // succeeds on every draw.
    if (world.random.Range(0, 1000) >= offer->Rate) return done(GraceResult::kFail);
    const GraceTableData& next = world.data.Get<GraceTableData>(step->NextID);
    // Creates the entry on the first success of a group.
    player.grace[groupID] = next.ID;
    reply.info._graceTID = next.ID;
    // A step without a buff, or with one that the tables lack, is still reached.
    if (next.BuffTID != -1 && world.data.Find<BuffTableData>(next.BuffTID)) AddBuff(world, player, next.BuffTID);
    return done(GraceResult::kSuccess);
}

}  // namespace vosk::sandbox
