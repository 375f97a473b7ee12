#pragma once

#include <tiny_gltf.h>

#include <filesystem>
#include <span>

namespace vosk::gltf {

/// Parses a binary or text file; images keep their encoded bytes. Other files are read only directly from `folder`.
tinygltf::Model Parse(std::span<const uint8_t> file, const std::filesystem::path& folder);

}  // namespace vosk::gltf
