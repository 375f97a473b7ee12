#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layouts.h"
#include "engine/text/Xml.h"

namespace vosk {

/// Turns an expanded layout into dormant objects with all fields bound. Internal to the scene code.
class LayoutBuilder {
public:
    /// Returns a dormant holder whose children are the layout's top-level objects.
    static SceneObject& Build(const std::string& file, const Layouts::Source& source);

private:
    /// A component's references and events, which are resolved once all objects exist.
    struct Binding {
        Component* component;
        const XmlNode* node;
        std::vector<std::pair<const FieldInfo*, std::string_view>> attributes;
    };

    SceneObject& BuildObject(const XmlNode& node, SceneObject& parent);
    void BuildChild(const XmlNode& node, SceneObject& parent);
    /// Adds the components that the element names and applies its attributes; returns those it made itself.
    std::vector<Component*> AddComponents(const XmlNode& node, SceneObject& object);
    static void AddIfMissing(const ClassInfo& type, SceneObject& object);
    void ApplyAttribute(const XmlAttribute& attribute, SceneObject& object, size_t firstBinding);
    static bool ApplyObjectAttribute(const XmlAttribute& attribute, SceneObject& object);

    void Bind(const Binding& binding) const;
    void BindEvent(const Binding& binding, const FieldInfo& field, std::string_view calls) const;
    void BindByName(const Binding& binding, const SceneObject& scope, std::vector<const FieldInfo*> wanted,
                    std::vector<const FieldInfo*>& bound) const;
    SceneObject& Locate(const Binding& binding, std::string_view path) const;

    std::vector<Binding> _bindings;
    std::vector<SceneObject*> _templates;
};

}  // namespace vosk
