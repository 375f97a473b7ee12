#pragma once

#include <cstdint>
#include <string>

namespace vosk {

class EnumToString {
public:
    /// The localised name of an `AttributeTypeEnum` number; empty for an unknown one.
    static std::string GetAttributeName(uint8_t attribute);
    static std::string GetAttributeEnchant(uint8_t attributeEnchant);
};

}  // namespace vosk
