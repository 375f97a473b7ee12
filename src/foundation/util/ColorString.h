/*
 * Holds the shared colours as compile-time constants and the lookups that turn a grade into one of
 * them. Grades have two separate sets of colours: `GradeColor` for `GetColorGrade`, and the tags
 * inside `GetItemGradeColor`. Changing one leaves the other as it was: grade 2 is 60C683 in the
 * array and 79e94a in the tags. The ranges differ as well, since grade 7 has a tag but no entry in
 * the array.
 */
#pragma once

#include <array>
#include <string>

#include "engine/Math.h"

namespace vosk {

/// The palette that windows and maps share.
class ColorString {
public:
    // Each literal packs red, green, blue and alpha from the high byte down, so the closing FF
    // keeps the colour opaque.
    static constexpr Color White = Color::FromRgba(0xFFFFFFFF);
    static constexpr Color Black = Color::FromRgba(0x000000FF);
    static constexpr Color DisableColor = Color::FromRgba(0x808080FF);
    static constexpr Color Gray = Color::FromRgba(0xC2C2C2FF);
    static constexpr Color PointColorA = Color::FromRgba(0xFFC887FF);
    static constexpr Color PointColorB = Color::FromRgba(0xFFDE87FF);
    static constexpr Color PossibleColor = Color::FromRgba(0xC8FF7BFF);
    static constexpr Color RedColorA = Color::FromRgba(0xFF4545FF);
    static constexpr Color RedColorB = Color::FromRgba(0xFF9B87FF);
    static constexpr Color BattleNickColor = Color::FromRgba(0xC92FDEFF);
    // Each of the three panel colours has a lighter partner among the `IconText` ones: A94545 goes
    // with FFB1B1, 4587A9 with B1FFFF and 87A945 with D7FF9B. Change them in pairs.
    static constexpr Color WorldMap_Dungeon_Panel = Color::FromRgba(0xA94545FF);
    static constexpr Color WorldMap_Town_Panel = Color::FromRgba(0x4587A9FF);
    static constexpr Color WorldMap_Feild_Panel = Color::FromRgba(0x87A945FF);
    static constexpr Color WorldMap_Dungeon_IconText = Color::FromRgba(0xFFB1B1FF);
    static constexpr Color WorldMap_Town_IconText = Color::FromRgba(0xB1FFFFFF);
    static constexpr Color WorldMap_Feild_IconText = Color::FromRgba(0xD7FF9BFF);
    static constexpr Color Minimap_Party = Color::FromRgba(0xFF8700FF);
    static constexpr Color Minimap_PC = Color::FromRgba(0x969696FF);
    static constexpr Color Minimap_EnemyGuild = Color::FromRgba(0xFF0025FF);
    static constexpr Color Minimap_Guild = Color::FromRgba(0xB1DE25FF);
    static constexpr Color Minimap_AllianceGuild = Color::FromRgba(0x259BDEFF);

    /// By grade minus one.
    static constexpr std::array GradeColor = {
        Color::FromRgba(0xFFFFFFFF), Color::FromRgba(0x60C683FF), Color::FromRgba(0x4981D7FF),
        Color::FromRgba(0xFF4040FF), Color::FromRgba(0xD07FFFFF), Color::FromRgba(0xFFCC7FFF),
    };

    /// By the colour number of a guild mark.
    static constexpr std::array GuildMarkColor = {
        Color::FromRgba(0x808080FF), Color::FromRgba(0x545454FF), Color::FromRgba(0x000000FF),
        Color::FromRgba(0xFF3B3BFF), Color::FromRgba(0xC50000FF), Color::FromRgba(0x8C2020FF),
        Color::FromRgba(0xFFA73BFF), Color::FromRgba(0xFF8C00FF), Color::FromRgba(0xC56C00FF),
        Color::FromRgba(0xFFDF3BFF), Color::FromRgba(0xFFC800FF), Color::FromRgba(0xC5AB2DFF),
        Color::FromRgba(0x37FF00FF), Color::FromRgba(0x0AC500FF), Color::FromRgba(0x268C20FF),
        Color::FromRgba(0x00FFF3FF), Color::FromRgba(0x2DC5BDFF), Color::FromRgba(0x206F8CFF),
        Color::FromRgba(0x3B76FFFF), Color::FromRgba(0x003BC5FF), Color::FromRgba(0x1D3B80FF),
        Color::FromRgba(0x9673FFFF), Color::FromRgba(0x6C3BFFFF), Color::FromRgba(0x532DC5FF),
        Color::FromRgba(0xCA73FFFF), Color::FromRgba(0x9D00FFFF), Color::FromRgba(0x7900C5FF),
        Color::FromRgba(0xFF00FFFF),
    };

    /// The markup tag that opens a name of that grade; "[-]" closes it.
    static std::string GetItemGradeColor(int grade);
    // The slot's background takes the very string of the name's tag, brackets included, so an edit
    // to the tags shows in both.
    static std::string GetItemGradeSlotBG(int grade) { return GetItemGradeColor(grade); }
    /// White outside the grades 1 to 6.
    static Color GetColorGrade(int grade);
};

}  // namespace vosk
