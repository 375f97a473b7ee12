#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace vosk {

class Referable;

/// Outlives its target and is then reused under a new generation, which is how a `Ref` notices.
struct RefCell {
    Referable* target = nullptr;
    uint64_t generation = 0;
};

/// Base of everything that a `Ref` can point to.
class Referable {
public:
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;
    virtual ~Referable();

    /// True from destruction until the memory is freed at the end of the frame.
    bool IsDestroyed() const { return _cell == nullptr; }

protected:
    Referable();
    void EmptyReferences();

private:
    friend class RefBase;
    RefCell* _cell;
};

class RefBase {
public:
    RefBase() = default;
    explicit RefBase(const Referable* target)
        : _cell(target ? target->_cell : nullptr), _generation(_cell ? _cell->generation : 0) {}

    explicit operator bool() const { return _cell && _cell->generation == _generation; }
    Referable* Target() const { return _cell && _cell->generation == _generation ? _cell->target : nullptr; }
    /// Asks for the memory that a test of the handle reads, while other work goes on; a hint only.
    void FetchCell() const { __builtin_prefetch(_cell); }

protected:
    Referable* TargetOrThrow(const std::type_info& type) const {
        if (_cell && _cell->generation == _generation) [[likely]]
            return _cell->target;
        ThrowEmpty(type);
    }

private:
    [[noreturn]] static void ThrowEmpty(const std::type_info& type);

    RefCell* _cell = nullptr;
    uint64_t _generation = 0;
};

/// A weak handle: it tests false once its target is destroyed, and using it then throws.
/// `T` may be only forward-declared where the handle is declared or tested.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : RefBase(target) {}
    Ref(T& target) : RefBase(&target) {}
    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : RefBase(other) {}

    T* Get() const { return static_cast<T*>(Target()); }
    operator T*() const { return Get(); }
    T* operator->() const { return static_cast<T*>(TargetOrThrow(typeid(T))); }
    T& operator*() const { return *operator->(); }
};

}  // namespace vosk
