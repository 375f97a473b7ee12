#pragma once

#include <string_view>

#include "maps/worldmap/WorldMapTable.h"

namespace vosk {

/// What a map's zone is called in a caption, and the toast that greets the player there.
struct ZoneText {
    ZoneType zone;
    std::string_view caption, toast;
};

inline constexpr ZoneText kZoneTexts[] = {
    {kZoneType_Safety, "ZoneType_Safety", "ColorText_SafetyZone"},
    {kZoneType_PVP, "ZoneType_PVP", "ColorText_PvpZone"},
    {kZoneType_NonPVP, "ZoneType_NonPVP", "ColorText_NonePvpZone"},
    {kZoneType_Combat, "ZoneType_Combat", "ColorText_CombatZone"},
};

/// Null for a zone without texts.
inline const ZoneText* FindZoneText(ZoneType zone) {
    for (const ZoneText& text : kZoneTexts) {
        if (text.zone == zone) return &text;
    }
    return nullptr;
}

/// The caption's key; empty for a zone without one.
inline std::string_view ZoneCaptionKey(ZoneType zone) {
    const ZoneText* text = FindZoneText(zone);
    return text ? text->caption : std::string_view{};
}

}  // namespace vosk
