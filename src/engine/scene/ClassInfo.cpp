/*
 * Keeps the table of a component class's members and uses it to find them by name and to copy
 * them. A ClassInfo starts with its base's entries and appends its own. A copy runs in two phases:
 * the pairs of originals and copies are collected first, and CopyFields then copies the fields and
 * re-aims references through those pairs.
 */
#include "engine/scene/ClassInfo.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/Component.h"

namespace vosk {
namespace {

/// The last one wins, so that a class can redeclare what its base has.
template <class Member>
const Member* FindNamed(const std::vector<Member>& members, std::string_view name) {
    const auto found = std::find_if(members.rbegin(), members.rend(), [&](const Member& m) { return m.name == name; });
    // `State` adds fields without a name, so an empty name must find nothing.
    return found == members.rend() || name.empty() ? nullptr : &*found;
}

}  // namespace

void CopyMap::AddComponent(const Component& original, Component& copy) {
    Add(original, copy);
    _components.emplace_back(&original, &copy);
}

// Call it after all pairs are added: a reference to an object not yet paired would keep pointing
// at the original.
void CopyMap::CopyFields() const {
    for (const auto& [original, copy] : _components) {
        for (const FieldInfo& field : original->Class().Fields()) {
            // Attributes have no copy function and are skipped.
            if (field.copy) field.copy(field, *original, *copy, *this);
        }
    }
}

void CopyMap::Remap(RefBase& reference) const {
    // A target outside the copied set is not found, and the reference keeps it.
    if (const auto found = _copies.find(reference.Target()); found != _copies.end()) reference = RefBase(found->second);
}

// The index is the position in the declared names, so the third name gives 2.
int FieldInfo::EnumIndex(std::string_view text) const {
    const auto found = std::find(enumNames.begin(), enumNames.end(), text);
    if (found != enumNames.end()) return static_cast<int>(found - enumNames.begin());
    throw std::invalid_argument(fmt::format("'{}' is not one of {}", text, fmt::join(enumNames, ", ")));
}

// Copies the base's lists as they are now, so the base must be fully declared. The constructor
// function, instance and callback flags are not inherited.
ClassInfo::ClassInfo(std::string_view name, const ClassInfo* base) : _name(name), _base(base) {
    if (!base) return;
    _fields = base->_fields;
    _methods = base->_methods;
    _elements = base->_elements;
    _required = base->_required;
}

// The reference holds only until the next field is added, which may move the list.
FieldInfo& ClassInfo::AddErasedField(std::string_view name, ErasedField member, FieldInfo::Kind kind) {
    return _fields.emplace_back(FieldInfo{.name = name, .kind = kind, .member = member});
}

void ClassInfo::Attribute(std::string_view name, void (*read)(Component&, std::string_view)) {
    const auto parse = [](const FieldInfo& self, Component& target, std::string_view text) { self.read(target, text); };
    _fields.push_back({.name = name, .read = read, .parse = parse});
}

void ClassInfo::AddMethod(std::string_view name, ErasedMethod method, decltype(MethodInfo::call) call) {
    _methods.push_back({name, method, call});
}

const FieldInfo* ClassInfo::FindField(std::string_view name) const { return FindNamed(_fields, name); }

const MethodInfo* ClassInfo::FindMethod(std::string_view name) const { return FindNamed(_methods, name); }

ClassInfo::ElementReader ClassInfo::FindElement(std::string_view tag) const {
    for (const auto& [name, reader] : _elements) {
        if (name == tag) return reader;
    }
    return nullptr;
}

Component* ClassInfo::Construct() const {
    // Describe sets the function only for classes that can be default-constructed.
    if (!_construct) throw std::invalid_argument(fmt::format("{} is only a base class", _name));
    return _construct();
}

void ClassInfo::OfferInstance(Component& component) const {
    // An instance already set stays, so the first component offered wins at each level.
    if (_instance && !*_instance) *_instance = RefBase(&component);
    if (_base) _base->OfferInstance(component);
}

}  // namespace vosk
