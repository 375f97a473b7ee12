#pragma once

#include <unordered_set>

#include "foundation/tables/Table.h"

namespace vosk {

VOSK_ENUM(QuestProgressShapeType, kOpenMessageDialogue, kClickUI, kClickItemSlotUI, kGuideImage, kOpenTeleport,
          kClickEnchantItemSlotUI, kClickShopItemSlotUI, kSlideUI, kClickSkillSlotUI);

/// One step of a quest's chain.
struct QuestProgressTableData : BaseProperty {
    /// -1 ends the chain.
    int32_t NextID = 0;
    QuestProgressShapeType ShapeType{};
    /// The object that a pointer step points at; for a shop slot, the shop row's id.
    std::string TargetUI;
    std::string NPCName;
    /// The portrait or the guide image, and its atlas.
    std::string NPCRes;
    int32_t NPCAtlasNum = 0;
    int32_t ImgSize_X = 0;
    int32_t ImgSize_Y = 0;
    /// The speaker's side: "Left" or "Right".
    std::string PlayLocation;
    std::string Msg_SoundRes;
    bool IsSkip = false;
    /// The seconds that each line waits before the player may go on.
    float SkipTime = 0;
    /// Up to three lines, none of them empty.
    std::vector<std::string> Msg;

    void Describe(Columns& columns) {
        columns.AddLines("Msg_{}", 3, Msg);
        VOSK_COLUMNS(columns, NextID, ShapeType, TargetUI, NPCName, NPCRes, NPCAtlasNum, ImgSize_X, ImgSize_Y,
                     PlayLocation, Msg_SoundRes, IsSkip, SkipTime);
    }
};

template <class Step>
struct StepTable : Table<Step> {
    /// The step before the given one.
    static const Step* GetPreviewData(int32_t stepID) { return Table<Step>::FirstWith(&Step::NextID, stepID); }

    /// The steps from `firstID` on. A broken chain ends early, and a cyclic one before it repeats.
    static std::vector<const Step*> GetChain(int32_t firstID) {
        std::vector<const Step*> chain;
        std::unordered_set<int32_t> seen{-1};
        for (int32_t id = firstID; seen.insert(id).second; id = chain.back()->NextID) {
            const Step* step = Table<Step>::GetProperty(id);
            if (!step) break;
            chain.push_back(step);
        }
        return chain;
    }

    /// The id of the first step of the chain that holds `stepID`.
    static int32_t GetChainStart(int32_t stepID) {
        std::unordered_set<int32_t> seen{stepID};
        for (const Step* step; (step = GetPreviewData(stepID)) && seen.insert(step->ID).second;) stepID = step->ID;
        return stepID;
    }
};

using QuestProgressTable = StepTable<QuestProgressTableData>;

}  // namespace vosk
