/*
 * Turns attribute numbers into localised text through the message table.
 */
#include "foundation/util/EnumToString.h"

#include "foundation/tables/InGameMessageTable.h"

namespace vosk {

std::string EnumToString::GetAttributeName(uint8_t attribute) {
    constexpr const char* kKeys[] = {"Attribute_None", "Attribute_Water", "Attribute_Fire", "Attribute_Earth",
                                     "Attribute_Wind"};
    // The number is the index into the keys, so their order must follow it: 2 gives
    // "Attribute_Fire", and 5 is already out of range.
    return attribute < std::size(kKeys) ? InGameMessageTable::GetText(kKeys[attribute]) : "";
}

std::string EnumToString::GetAttributeEnchant(uint8_t attributeEnchant) {
    return Format("{0}{1}", attributeEnchant, InGameMessageTable::GetText("Attribute_Grade"));
}

}  // namespace vosk
