#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace vosk {

class Referable;

/// Base of everything that a `Ref` can point to. Each one holds a cell, which outlives it and is then reused under a
/// new generation, which is how a `Ref` notices. A cell is no more than its generation, so that the cells of a crowd
/// that a frame tests take few cache lines; a `Ref` keeps its target's address itself.
class Referable {
public:
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;
    virtual ~Referable();

    /// True from destruction until the memory is freed at the end of the frame.
    bool IsDestroyed() const { return _cell == kNoCell; }

protected:
    Referable();
    void EmptyReferences();

private:
    friend class RefBase;
    static constexpr uint32_t kNoCell = UINT32_MAX;
    uint32_t _cell;
};

class RefBase {
public:
    RefBase() = default;
    explicit RefBase(const Referable* target) {
        if (!target || target->IsDestroyed()) return;
        _target = const_cast<Referable*>(target);
        _cell = target->_cell;
        _generation = sGenerations[_cell];
    }

    explicit operator bool() const { return IsCurrent(); }
    Referable* Target() const { return IsCurrent() ? _target : nullptr; }
    /// Asks for the memory that a test of the handle reads, while other work goes on; a hint only.
    void FetchCell() const { __builtin_prefetch(sGenerations + _cell); }

protected:
    Referable* TargetOrThrow(const std::type_info& type) const {
        if (IsCurrent()) [[likely]]
            return _target;
        ThrowEmpty(type);
    }

private:
    friend class Referable;

    bool IsCurrent() const { return _target && sGenerations[_cell] == _generation; }
    [[noreturn]] static void ThrowEmpty(const std::type_info& type);

    /// By cell, its generation. It moves when the cells grow in number, and is never freed: static handles may be
    /// tested until the process ends.
    static inline uint32_t* sGenerations = nullptr;

    Referable* _target = nullptr;
    uint32_t _cell = 0;
    uint32_t _generation = 0;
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
