/*
 * Builds the object tree in two passes over the expanded nodes. The first creates objects depth
 * first, sets the values that can be parsed on the spot, and records for each new component the
 * attributes that name other objects or methods. The second resolves these records, then searches
 * by name for the reference fields that no attribute filled. It has to wait for the whole tree,
 * since a path may lead to an object that comes later in the layout. Failures carry the file and
 * line of their node.
 */
#include "engine/scene/LayoutBuilder.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/LayoutExpander.h"
#include "engine/scene/Stage.h"

namespace vosk {
namespace {

/// Runs `action`, giving any failure the file and line of `node`.
template <class Action>
void At(const XmlNode& node, std::string_view what, const Action& action) {
    // An `XmlError` already names its place, often that of a deeper node, so it passes through
    // unchanged; other exceptions are wrapped once.
    try {
        action();
    } catch (const XmlError&) {
        throw;
    } catch (const std::exception& error) {
        node.Fail(fmt::format("{}: {}", what, error.what()));
    }
}

const ClassInfo& ClassNamed(std::string_view name, const XmlNode& node) {
    const ClassInfo* type = Stage::Get().registry.FindClass(name);
    if (!type) node.Fail(fmt::format("unknown class {}", name));
    return *type;
}

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

bool DeclaresReference(const SceneObject& object, std::string_view name) {
    return std::any_of(object.Components().begin(), object.Components().end(), [&](const Component* component) {
        const FieldInfo* field = component->Class().FindField(name);
        return field && field->IsReference();
    });
}

void BindObject(const FieldInfo& field, Component& component, SceneObject& object, const XmlNode& node) {
    if (field.bind(field, component, object)) return;
    node.Fail(
        fmt::format("{} is the wrong kind of object for {}::{}", object.Name(), component.ClassName(), field.name));
}

}  // namespace

SceneObject& LayoutBuilder::Build(const std::string& file, const Layouts::Source& source) {
    // The bindings hold pointers to these nodes and views of their attribute values, so the vector
    // must stay alive and unchanged until the last `Bind`.
    const std::vector<XmlNode> nodes = ExpandLayout(file, source);
    SceneObject& holder = SceneObject::CreateDormant(file, nullptr);
    LayoutBuilder builder;
    try {
        for (const XmlNode& node : nodes) builder.BuildObject(node, holder);
        for (const Binding& binding : builder._bindings) builder.Bind(binding);
    } catch (...) {
        // Everything built so far hangs below the holder, templates included, so destroying it
        // removes a half-built layout.
        holder.DestroyNow();
        throw;
    }
    // Templates stayed in the tree until now, so that names resolve across their edge.
    for (SceneObject* object : builder._templates) object->BecomeTemplate(object->Parent());
    return holder;
}

SceneObject& LayoutBuilder::BuildObject(const XmlNode& node, SceneObject& parent) {
    const std::string_view classes = node.Get("class", node.tag);
    // The default name is the first class, or the tag if there is no class: "Red Button" gives
    // "Red". A `name` attribute replaces it in `AddComponents`.
    SceneObject& object = SceneObject::CreateDormant(std::string(classes.substr(0, classes.find(' '))), &parent);
    // Must come before `AddComponents`, where a `layer` attribute may replace the inherited value,
    // and before the children, which inherit the result.
    object.SetLayer(parent.Layer());
    const std::vector<Component*> components = AddComponents(node, object);
    for (const XmlNode& child : node.children) BuildChild(child, object);
    // By now the children exist and parsed fields are set, but references and events are still
    // unbound, as `Bind` runs after the whole tree is built.
    for (Component* component : components) At(node, component->ClassName(), [&] { component->OnBuild(); });
    return object;
}

void LayoutBuilder::BuildChild(const XmlNode& node, SceneObject& parent) {
    // The parent's components have the first say: one that reads this tag takes the whole element,
    // even if the tag is also a class name.
    for (Component* component : parent.Components()) {
        if (const auto read = component->Class().FindElement(node.tag)) {
            return At(node, node.tag, [&] { (component->*read)(node); });
        }
    }
    if (node.tag == "Template") {
        // The expander has made sure that a template has exactly one child.
        _templates.push_back(&BuildObject(node.children.front(), parent));
    } else if (node.tag == "Component") {
        // Adds to the parent instead of making an object. These components get their `OnBuild`
        // before those of the parent's own element, which wait for all its children.
        const std::vector<Component*> components = AddComponents(node, parent);
        for (const XmlNode& child : node.children) BuildChild(child, parent);
        for (Component* component : components) At(node, component->ClassName(), [&] { component->OnBuild(); });
    } else {
        BuildObject(node, parent);
    }
}

std::vector<Component*> LayoutBuilder::AddComponents(const XmlNode& node, SceneObject& object) {
    const size_t first = object._components.size();
    At(node, node.tag, [&] {
        if (node.tag != "Object" && node.tag != "Component") object.AddBare(ClassNamed(node.tag, node));
        for (const std::string_view name : SplitValues(node.Get("class"), " ")) object.AddBare(ClassNamed(name, node));
        // Goes by index and reads the size anew each round, because `AddIfMissing` appends to the
        // list. Thus the requirements of an added component are met as well.
        for (size_t i = first; i < object._components.size(); ++i) {
            for (const ClassInfo* required : object._components[i]->Class().Required()) AddIfMissing(*required, object);
        }
    });
    const std::vector<Component*> components(object._components.begin() + first, object._components.end());
    const size_t firstBinding = _bindings.size();
    for (Component* component : components) _bindings.push_back({component, &node});
    for (const XmlAttribute& attribute : node.attributes) {
        At(node, attribute.name, [&] { ApplyAttribute(attribute, object, firstBinding); });
    }
    return components;
}

void LayoutBuilder::AddIfMissing(const ClassInfo& type, SceneObject& object) {
    // A component of a derived class satisfies the requirement too.
    const auto fits = [&](const Component* component) { return component->Class().IsA(type); };
    if (std::none_of(object._components.begin(), object._components.end(), fits)) object.AddBare(type);
}

void LayoutBuilder::ApplyAttribute(const XmlAttribute& attribute, SceneObject& object, size_t firstBinding) {
    if (attribute.name == "class") return;
    // Looks only at the components this element added, in order, and the first with such a field
    // takes the attribute. Object attributes come last, so a component field called "name" hides
    // the object's own.
    for (size_t i = firstBinding; i < _bindings.size(); ++i) {
        Binding& binding = _bindings[i];
        const FieldInfo* field = binding.component->Class().FindField(attribute.name);
        if (!field) continue;
        if (field->parse) return field->parse(*field, *binding.component, attribute.value);
        // A field without a parser is a reference or an event, and is kept for `Bind`.
        binding.attributes.emplace_back(field, attribute.value);
        return;
    }
    if (!ApplyObjectAttribute(attribute, object)) throw std::invalid_argument("unknown field");
}

bool LayoutBuilder::ApplyObjectAttribute(const XmlAttribute& attribute, SceneObject& object) {
    const auto& [name, value] = attribute;
    if (name == "name") {
        object.SetName(value);
    } else if (name == "tag") {
        object._tag = value;
    } else if (name == "layer") {
        object.SetLayer(Parsed<int>(value));
    } else if (name == "active") {
        object._isActive = Parsed<bool>(value);
    } else if (name == "position") {
        // Two numbers leave z at 0: "3,4" becomes (3, 4, 0).
        const bool isFlat = SplitValues(value, " ,").size() == 2;
        object.SetLocalPosition(isFlat ? Vec3(Parsed<Vec2>(value), 0) : Parsed<Vec3>(value));
    } else if (name == "rotation") {
        object.SetLocalEuler(Parsed<Vec3>(value));
    } else if (name == "scale") {
        object.SetLocalScale(Parsed<Vec3>(value));
    } else if (name == "create" && value == "when-shown") {
        object._createsWhenShown = true;
    } else {
        return false;
    }
    return true;
}

void LayoutBuilder::Bind(const Binding& binding) const {
    Component& component = *binding.component;
    std::vector<const FieldInfo*> bound;
    for (const auto& [field, value] : binding.attributes) {
        if (!field->IsReference()) {
            BindEvent(binding, *field, value);
            continue;
        }
        for (const std::string_view path : SplitValues(value, "; ")) {
            BindObject(*field, component, Locate(binding, path), *binding.node);
        }
        // Stands outside the loop over the paths, so that an attribute always rules out the search
        // by name for its field.
        bound.push_back(field);
    }

    std::vector<const FieldInfo*> wanted;
    for (const FieldInfo& field : component.Class().Fields()) {
        if (field.IsReference() && !Contains(bound, &field)) wanted.push_back(&field);
    }
    if (wanted.empty()) return;
    BindByName(binding, component.Object(), wanted, bound);
    for (const FieldInfo* field : wanted) {
        if (field->isOptional || Contains(bound, field)) continue;
        binding.node->Fail(fmt::format("no object for the field {}::{}", component.ClassName(), field->name));
    }
}

void LayoutBuilder::BindByName(const Binding& binding, const SceneObject& scope, std::vector<const FieldInfo*> wanted,
                               std::vector<const FieldInfo*>& bound) const {
    for (SceneObject* child : scope.Children()) {
        // The name counts up to its first bracket, so "Slot[0]" and "Slot[1]" both match a field
        // `Slot`. A `kReference` field keeps the first match in document order; other kinds take
        // each one.
        const std::string_view name = std::string_view(child->Name()).substr(0, child->Name().find('['));
        for (const FieldInfo* field : wanted) {
            if (field->name != name || (field->kind == FieldInfo::Kind::kReference && Contains(bound, field))) continue;
            BindObject(*field, *binding.component, *child, *binding.node);
            bound.push_back(field);
        }
        // A template can itself be bound, but the search doesn't enter it.
        if (child->Children().empty() || Contains(_templates, child)) continue;
        // Below an object that has a field of the same name, that name is its own.
        std::vector<const FieldInfo*> inner = wanted;
        std::erase_if(inner, [&](const FieldInfo* field) { return DeclaresReference(*child, field->name); });
        if (!inner.empty()) BindByName(binding, *child, std::move(inner), bound);
    }
}

SceneObject& LayoutBuilder::Locate(const Binding& binding, std::string_view path) const {
    if (path == ".") return binding.component->Object();
    // Searches from the component's object outwards, so the nearest enclosing object below which
    // the path resolves wins.
    for (SceneObject* scope = &binding.component->Object(); scope; scope = scope->Parent()) {
        if (SceneObject* found = scope->Find(path)) return *found;
    }
    binding.node->Fail(fmt::format("there is no object {}", path));
}

void LayoutBuilder::BindEvent(const Binding& binding, const FieldInfo& field, std::string_view calls) const {
    Event& event = field.In<Event>(*binding.component);
    for (std::string_view call : SplitValues(calls, ";")) {
        SceneObject* scope = &binding.component->Object();
        // Only a dot before the parenthesis separates object and method: "Panel.Show(1.5)" splits
        // into "Panel" and "Show(1.5)", while "Show(1.5)" stays whole.
        if (const size_t dot = call.substr(0, call.find('(')).find('.'); dot != call.npos) {
            scope = &Locate(binding, call.substr(0, dot));
            call.remove_prefix(dot + 1);
        }
        // `AddByName` both tests and adds. `none_of` stops at the first component that accepts, so
        // each call adds one handler, on the nearest object that has the method.
        const auto accepts = [&](Component* target) { return event.AddByName(*target, call); };
        while (scope && std::none_of(scope->Components().begin(), scope->Components().end(), accepts)) {
            scope = scope->Parent();
        }
        if (!scope) binding.node->Fail(fmt::format("unknown method {}", call));
    }
}

}  // namespace vosk
