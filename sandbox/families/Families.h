#pragma once

namespace vosk::sandbox {

class Routes;

// The build generates this from the sources of this folder: it calls the function of each.
void AddFamilyRoutes(Routes& routes);

}  // namespace vosk::sandbox

/// Opens the function of a family, named after its source: `VOSK_FAMILY(Items) { VOSK_ROUTE(...); }` in Items.cpp.
#define VOSK_FAMILY(source) void AddFamily_##source(::vosk::sandbox::Routes& routes)
