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
        {"tables", {"content/packer", "content/tables"}, PackTables},
        {"texts", {"content/packer", "content/texts"}, PackTexts},
        ThemeGenerator(),
        BackdropGenerator(),
    };
}

}  // namespace vosk::content
