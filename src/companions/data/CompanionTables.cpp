/*
 * Derives two values from a companion row: its name in the colour of its grade, and a card's model
 * for a class.
 */
#include "companions/data/CompanionTables.h"

#include "foundation/tables/InGameMessageTable.h"
#include "items/data/GradeText.h"
#include "world/player/CharacterTable.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {

std::string CompanionTableData::GetColorName() const {
    const bool blessed = BlessType == kBlessType_Bless;
    return InGradeColor(Grade, blessed ? InGameMessageTable::GetText("SL_Blessed") + ' ' + Name : Name);
}

std::string TransformTableData::GetResPath(int32_t classID) const {
    // The class-bound card types are numbered like the classes.
    const bool forAnyClass = TransformClassType == TransformClassType_Public && MyCharacterInfo::Instance;
    // A card for any class follows the caller's class, and a bound card its own type. Without a
    // MyCharacterInfo instance a public card is looked up by its own type, 0.
    switch (forAnyClass ? classID : TransformClassType) {
        case eCharacterID_Knight:
            return Res01;
        case eCharacterID_Elf:
            return Res02;
        case eCharacterID_Sorcerer:
            return Res03;
        default:
            return {};
    }
}

}  // namespace vosk
