#pragma once

#include "content/packer/Generator.h"

namespace vosk::content {

/// The version of the client that the site is for. A client asks for its bundles in the folder of its own version.
inline constexpr std::string_view kPublishedVersion = "1.0.0";

/// Publishes content/Vosk_Config.json for live and development builds, with "$version" filled in.
void PackConfiguration(Pack& pack);

}  // namespace vosk::content
