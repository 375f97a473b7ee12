#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vosk {

class SceneObject;

/// Builds objects from layout files; see docs/engine.md for the format.
/// A faulty layout throws an `XmlError` that names file and line, and leaves nothing behind.
class Layouts {
public:
    /// The text of the layout with this file name, such as "Window.xml", or nothing.
    using Source = std::function<std::optional<std::string>(const std::string& file)>;

    static void SetSource(Source source);
    static const Source& CurrentSource();

    /// Builds the file's root object below `parent` and creates it.
    static SceneObject& Load(const std::string& file, SceneObject* parent = nullptr);
    /// The same from text, which may use the files of the source.
    static SceneObject& LoadText(std::string_view text, SceneObject* parent = nullptr);
    /// Builds a dormant object to be copied. It lasts for the run unless it is destroyed.
    static SceneObject& LoadTemplate(const std::string& file, const Source& source = CurrentSource());
};

}  // namespace vosk
