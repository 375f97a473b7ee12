/*
 * Lists the steps of packing, pairing each name with the inputs that decide when its function must
 * run again.
 */
#include "content/art/Art.h"
#include "content/packer/Configuration.h"
#include "content/packer/Layouts.h"
#include "content/packer/Tables.h"
#include "content/packer/Texts.h"
#include "content/theme/Theme.h"

namespace vosk::content {

std::vector<Generator> AllGenerators() {
    return {
        {"configuration", {"content/packer", "content/Vosk_Config.json"}, PackConfiguration},
        {"layouts", {"content/packer", "src/*.xml"}, PackLayouts},
        {"tables", {"content/packer", "content/tables", "src/*/Feature.cpp"}, PackTables},
        {"texts", {"content/packer", "content/texts"}, PackTexts},
        {"models", {"content/art/kit", "content/art/models", "content/theme/AtlasSheet.cpp"}, PackModels},
        {"effects", {"content/art/kit", "content/art/models", "content/art/effects"}, PackEffects},
        {"maps",
         {"content/art/kit", "content/art/maps", "content/art/models/Palette.h", "content/theme/AtlasSheet.cpp",
          "src/engine/navigation", "src/engine/scene/Layers.h"},
         PackMaps},
        {"sounds", {"content/art/kit/Noise.cpp", "content/art/sounds"}, PackSounds},
        ThemeGenerator(),
        BackdropGenerator(),
    };
}

}  // namespace vosk::content
