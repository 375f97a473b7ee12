#pragma once

#include "foundation/tables/Table.h"

namespace vosk {

VOSK_ENUM(CharacterIDEnum, eCharacterID_None, eCharacterID_Knight, eCharacterID_Elf, eCharacterID_Sorcerer,
          eCharacterID_Max);

/// A character class; its `ID` is a `CharacterIDEnum`.
struct CharacterTableData : BaseProperty {
    int32_t Str = 0;
    int32_t Dex = 0;
    int32_t Con = 0;
    int32_t Int = 0;
    int32_t Wiz = 0;
    int32_t MaxHp = 0;
    int32_t MaxMp = 0;
    std::string FullSetDataCode;
    /// The model template, in the character folder.
    std::string DataCode;
    int32_t CharacterType = 0;
    float RunSpeed = 0;
    float AttackSpeed = 0;
    float BaseAniSpeed_skill = 0;
    float BaseAniSpeed_skill_attack = 0;
    std::string Portrait_Res;
    std::string IconID;
    /// The four efficiencies are the lit marks on the creation screen.
    int32_t AttackEfficiency = 0;
    int32_t DeffenceEfficiency = 0;
    int32_t PVPEfficiency = 0;
    int32_t PVEEfficiency = 0;
    std::string Tooltip;
    /// The transformation row of an actor that is not transformed.
    int32_t Default_TransformTID = 0;

    void Describe(Columns& columns) {
        VOSK_COLUMNS(columns, Str, Dex, Con, Int, Wiz, MaxHp, MaxMp, FullSetDataCode, DataCode, CharacterType, RunSpeed,
                     AttackSpeed, BaseAniSpeed_skill, BaseAniSpeed_skill_attack, Portrait_Res, IconID, AttackEfficiency,
                     DeffenceEfficiency, PVPEfficiency, PVEEfficiency, Tooltip, Default_TransformTID);
    }
};

using CharacterTable = Table<CharacterTableData>;

}  // namespace vosk
