#pragma once

#include <pugixml.hpp>

#include "content/theme/Drawing.h"

namespace vosk::content {

/// Throws when the text is not well-formed.
pugi::xml_document ParseArtXml(const std::string& xml);

/// The children of `node` as text, without its `<With>` rows.
std::string InnerSvg(pugi::xml_node node);

/// The attributes of `node`, laid over `defaults`.
Parameters AttributesOf(pugi::xml_node node, Parameters defaults = {});

}  // namespace vosk::content
