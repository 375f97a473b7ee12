#include "engine/scene/Registry.h"
#include "foundation/resources/DataDownloadUI.h"
#include "foundation/resources/DownLoadingBookUI.h"
#include "foundation/resources/ResourceManager.h"

namespace vosk {

VOSK_FEATURE(foundation_resources) { registry.Add<ResourceManager, DataDownloadUI, DownLoadingBookUI>(); }

}  // namespace vosk
