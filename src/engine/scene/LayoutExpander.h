#pragma once

#include "engine/scene/Layouts.h"
#include "engine/text/Xml.h"

namespace vosk {

/// The top-level elements of a layout with its pieces, parameters, conditions and repeats written out.
/// A template is left as a `Template` element around its one object.
std::vector<XmlNode> ExpandLayout(const std::string& file, const Layouts::Source& source);

}  // namespace vosk
