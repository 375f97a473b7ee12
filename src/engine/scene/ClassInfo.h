#pragma once

#include <concepts>
#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/Event.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Values.h"

namespace vosk {

struct XmlNode;

/// Pairs the originals of one copy operation with their copies.
class CopyMap {
public:
    void Add(const Referable& original, Referable& copy) { _copies.emplace(&original, &copy); }
    void AddComponent(const Component& original, Component& copy);
    void CopyFields() const;
    /// Re-aims a reference whose target was copied.
    void Remap(RefBase& reference) const;
    /// The copy of `original`; null when it was not copied.
    Referable* Find(const Referable* original) const {
        const auto found = _copies.find(original);
        return found == _copies.end() ? nullptr : found->second;
    }

private:
    std::unordered_map<const Referable*, Referable*> _copies;
    std::vector<std::pair<const Component*, Component*>> _components;
};

// Members are kept as type-erased pointers and cast back by a function made for their type, which compiles far faster
// than a closure per member.
using ErasedField = char Component::*;
struct ErasedMethod {
    unsigned char bytes[2 * sizeof(void*)];
};

struct FieldInfo {
    enum class Kind { kValue, kEvent, kReference, kReferenceList };

    std::string_view name;
    Kind kind = Kind::kValue;
    bool isOptional = false;
    ErasedField member = nullptr;
    ErasedMethod setter{};
    void (*read)(Component&, std::string_view) = nullptr;
    std::vector<std::string_view> enumNames;
    void (*parse)(const FieldInfo&, Component&, std::string_view) = nullptr;
    /// False when the object lacks the component that the field wants.
    bool (*bind)(const FieldInfo&, Component&, SceneObject&) = nullptr;
    void (*copy)(const FieldInfo&, const Component&, Component&, const CopyMap&) = nullptr;

    template <class F>
    F& In(const Component& component) const {
        return const_cast<Component&>(component).*reinterpret_cast<F Component::*>(member);
    }
    bool IsReference() const { return bind != nullptr; }
    int EnumIndex(std::string_view text) const;
};

struct MethodInfo {
    std::string_view name;
    ErasedMethod method{};
    void (*call)(const ErasedMethod&, Component&, std::string_view, Component*) = nullptr;

    void Invoke(Component& target, std::string_view argument, Component* sender) const {
        call(method, target, argument, sender);
    }
};

namespace detail {

template <class Method>
ErasedMethod Erase(Method method) {
    return __builtin_bit_cast(ErasedMethod, method);
}

template <class T>
Ref<T> RefTo(SceneObject& object) {
    if constexpr (std::is_same_v<T, SceneObject>) {
        return object;
    } else {
        return object.Get<T>();
    }
}

/// The argument of a method called by name: a component is the sender, anything else is read from the text.
template <class Argument>
decltype(auto) MakeArgument(std::string_view text, Component* sender) {
    using Plain = std::remove_cvref_t<Argument>;
    if constexpr (std::is_base_of_v<Referable, Plain>) {
        auto* typed = dynamic_cast<Plain*>(sender);
        if (!typed) throw std::invalid_argument("called by the wrong kind of sender");
        return *typed;
    } else if constexpr (std::is_same_v<Plain, std::string_view>) {
        return std::string_view(text);
    } else {
        return Parsed<Plain>(text);
    }
}

template <class... Arguments>
void Call(const ErasedMethod& method, Component& target, [[maybe_unused]] std::string_view text,
          [[maybe_unused]] Component* sender) {
    (target.*__builtin_bit_cast(void(Component::*)(Arguments...), method))(MakeArgument<Arguments>(text, sender)...);
}

template <class F>
struct FieldType {
    static constexpr FieldInfo::Kind kKind = FieldInfo::Kind::kValue;
    static void Parse(const FieldInfo& field, Component& target, std::string_view text) {
        ParseValue(text, field.In<F>(target));
    }
    static void Copy(const FieldInfo& field, const Component& from, Component& to, const CopyMap&) {
        field.In<F>(to) = field.In<F>(from);
    }
};

template <>
struct FieldType<Event> {
    static constexpr FieldInfo::Kind kKind = FieldInfo::Kind::kEvent;
    static void Copy(const FieldInfo& field, const Component& from, Component& to, const CopyMap& copies) {
        field.In<Event>(to).CopyFrom(field.In<Event>(from), copies);
    }
};

template <class T>
struct FieldType<Ref<T>> {
    static constexpr FieldInfo::Kind kKind = FieldInfo::Kind::kReference;
    static bool Bind(const FieldInfo& field, Component& target, SceneObject& object) {
        return static_cast<bool>(field.In<Ref<T>>(target) = RefTo<T>(object));
    }
    static void Copy(const FieldInfo& field, const Component& from, Component& to, const CopyMap& copies) {
        copies.Remap(field.In<Ref<T>>(to) = field.In<Ref<T>>(from));
    }
};

template <class T>
struct FieldType<std::vector<Ref<T>>> {
    using List = std::vector<Ref<T>>;
    static constexpr FieldInfo::Kind kKind = FieldInfo::Kind::kReferenceList;
    static bool Bind(const FieldInfo& field, Component& target, SceneObject& object) {
        return static_cast<bool>(field.In<List>(target).emplace_back(RefTo<T>(object)));
    }
    static void Copy(const FieldInfo& field, const Component& from, Component& to, const CopyMap& copies) {
        for (Ref<T>& reference : field.In<List>(to) = field.In<List>(from)) copies.Remap(reference);
    }
};

}  // namespace detail

/// What layouts and clips may reach of a component class, and what a copy takes over. Filled by its `Declare`.
class ClassInfo {
public:
    enum Callback { kFixedUpdate, kUpdate, kLateUpdate, kCallbackCount };

    /// A value or an `Event`, set by the attribute of that name; or a `Ref` or a vector of them, bound to the
    /// descendants of that name. A reference that finds nothing is an error, unless it is optional.
    template <class T, class F>
    void Field(std::string_view name, F T::*member, bool isOptional = false) {
        using Type = detail::FieldType<F>;
        FieldInfo& field = AddField(name, member);
        field.isOptional = isOptional;
        if constexpr (Type::kKind == FieldInfo::Kind::kValue) {
            field.parse = &Type::Parse;
        } else if constexpr (Type::kKind != FieldInfo::Kind::kEvent) {
            field.bind = &Type::Bind;
        }
    }

    /// An enumeration field written by name; `names[i]` stands for the value i.
    template <class T, class E>
    void Enum(std::string_view name, E T::*member, std::vector<std::string_view> names) {
        FieldInfo& field = AddField(name, member);
        field.enumNames = std::move(names);
        field.parse = [](const FieldInfo& self, Component& target, std::string_view text) {
            self.In<E>(target) = static_cast<E>(self.EnumIndex(text));
        };
    }

    /// An attribute that calls a setter. What the setter stores passes to a copy only if it is declared too.
    template <class T, class Argument>
    void Attribute(std::string_view name, void (T::*setter)(Argument)) {
        FieldInfo& field = _fields.emplace_back();
        field.name = name;
        field.setter = detail::Erase(static_cast<void (Component::*)(Argument)>(setter));
        field.parse = [](const FieldInfo& self, Component& target, std::string_view text) {
            detail::Call<Argument>(self.setter, target, text, nullptr);
        };
    }

    /// An attribute that a function reads into a component of this class.
    void Attribute(std::string_view name, void (*read)(Component&, std::string_view));

    /// A member that a copy takes over but no layout sets.
    template <class T, class F>
    void State(F T::*member) {
        AddField({}, member);
    }

    /// A method that can be called by name. It takes nothing, a value read from the call's text, or the sender.
    template <class T, class... Arguments>
    void Method(std::string_view name, void (T::*method)(Arguments...)) {
        AddMethod(name, detail::Erase(static_cast<void (Component::*)(Arguments...)>(method)),
                  &detail::Call<Arguments...>);
    }

    /// Child elements with this tag are data for `read`, not objects.
    template <class T>
    void Element(std::string_view tag, void (T::*read)(const XmlNode&)) {
        _elements.emplace_back(tag, static_cast<ElementReader>(read));
    }

    /// The object gets a `T` too, unless it has one.
    template <class T>
    void Requires() {
        _required.push_back(&ClassOf<T>());
    }

    using ElementReader = void (Component::*)(const XmlNode&);

    std::string_view Name() const { return _name; }
    bool IsA(const ClassInfo& other) const { return this == &other || (_base && _base->IsA(other)); }
    bool Has(Callback callback) const { return _callbacks[callback]; }
    const std::vector<FieldInfo>& Fields() const { return _fields; }
    const std::vector<const ClassInfo*>& Required() const { return _required; }
    const FieldInfo* FindField(std::string_view name) const;
    const MethodInfo* FindMethod(std::string_view name) const;
    /// False when `CallByName` finds nothing in it, whatever the name.
    bool HasMethods() const { return !_methods.empty(); }
    ElementReader FindElement(std::string_view tag) const;
    Component* Construct() const;
    /// Makes the component the `Instance` of its class and bases, where they have one and it is empty.
    void OfferInstance(Component& component) const;

private:
    template <class T>
    friend ClassInfo Describe();

    ClassInfo(std::string_view name, const ClassInfo* base);
    FieldInfo& AddErasedField(std::string_view name, ErasedField member, FieldInfo::Kind kind);
    void AddMethod(std::string_view name, ErasedMethod method, decltype(MethodInfo::call) call);

    template <class T, class F>
    FieldInfo& AddField(std::string_view name, F T::*member) {
        const auto erased = reinterpret_cast<ErasedField>(static_cast<F Component::*>(member));
        FieldInfo& field = AddErasedField(name, erased, detail::FieldType<F>::kKind);
        field.copy = &detail::FieldType<F>::Copy;
        return field;
    }

    std::string_view _name;
    const ClassInfo* _base;
    Component* (*_construct)() = nullptr;
    RefBase* _instance = nullptr;
    bool _callbacks[kCallbackCount] = {};
    std::vector<FieldInfo> _fields;
    std::vector<MethodInfo> _methods;
    std::vector<std::pair<std::string_view, ElementReader>> _elements;
    std::vector<const ClassInfo*> _required;
};

template <class T>
ClassInfo Describe() {
    static_assert(std::is_same_v<typename T::Self, T>, "the class lacks VOSK_COMPONENT");
    const ClassInfo* base = nullptr;
    if constexpr (!std::is_same_v<T, Component>) base = &ClassOf<typename T::Base>();
    ClassInfo type(T::kClassName, base);
    if constexpr (std::is_default_constructible_v<T>) type._construct = []() -> Component* { return new T(); };
    if constexpr (requires { static_cast<Ref<T>*>(&T::Instance); }) type._instance = &T::Instance;
    // Only classes that override a per-frame callback are visited for it.
    type._callbacks[ClassInfo::kFixedUpdate] = !requires {
        { &T::OnFixedUpdate } -> std::same_as<void (Component::*)()>;
    };
    type._callbacks[ClassInfo::kUpdate] = !requires {
        { &T::OnUpdate } -> std::same_as<void (Component::*)()>;
    };
    type._callbacks[ClassInfo::kLateUpdate] = !requires {
        { &T::OnLateUpdate } -> std::same_as<void (Component::*)()>;
    };
    T::Declare(type);
    return type;
}

template <class T>
const ClassInfo& ClassOf() {
    static const ClassInfo type = Describe<T>();
    return type;
}

}  // namespace vosk

/// Opens a component class. The class defines `void Name::Declare(ClassInfo& type)` in its source.
#define VOSK_COMPONENT(Name, BaseName)                    \
public:                                                   \
    using Self = Name;                                    \
    using Base = BaseName;                                \
    static constexpr std::string_view kClassName = #Name; \
    static void Declare(::vosk::ClassInfo& type);         \
                                                          \
private:

// Inside `Declare`: declare members under their own names, up to 64 at a time.
#define VOSK_FIELDS(...) VOSK_FOR_EACH(VOSK_DECLARE_FIELD, __VA_ARGS__)
#define VOSK_OPTIONAL_FIELDS(...) VOSK_FOR_EACH(VOSK_DECLARE_OPTIONAL, __VA_ARGS__)
#define VOSK_METHODS(...) VOSK_FOR_EACH(VOSK_DECLARE_METHOD, __VA_ARGS__)

#define VOSK_DECLARE_FIELD(member) type.Field(#member, &Self::member);
#define VOSK_DECLARE_OPTIONAL(member) type.Field(#member, &Self::member, true);
#define VOSK_DECLARE_METHOD(member) type.Method(#member, &Self::member);
#define VOSK_FOR_EACH(macro, ...) VOSK_RESCAN(VOSK_FOR_EACH_STEP(macro, __VA_ARGS__)) static_assert(true)
#define VOSK_FOR_EACH_STEP(macro, first, ...) \
    macro(first) __VA_OPT__(VOSK_FOR_EACH_AGAIN VOSK_PARENS(macro, __VA_ARGS__))
#define VOSK_FOR_EACH_AGAIN() VOSK_FOR_EACH_STEP
#define VOSK_PARENS ()
#define VOSK_RESCAN(...) VOSK_RESCAN16(VOSK_RESCAN16(VOSK_RESCAN16(VOSK_RESCAN16(__VA_ARGS__))))
#define VOSK_RESCAN16(...) VOSK_RESCAN4(VOSK_RESCAN4(VOSK_RESCAN4(VOSK_RESCAN4(__VA_ARGS__))))
#define VOSK_RESCAN4(...) VOSK_RESCAN1(VOSK_RESCAN1(VOSK_RESCAN1(VOSK_RESCAN1(__VA_ARGS__))))
#define VOSK_RESCAN1(...) __VA_ARGS__
