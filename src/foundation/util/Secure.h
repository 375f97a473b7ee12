#pragma once

#include <cstdint>
#include <type_traits>

#include "engine/Math.h"
#include "platform/Random.h"

namespace vosk {

/// A number kept as its sum with a key that changes at every write, so that a memory editor does not find it.
/// An integer reads back exactly. A float reads back rounded to the spacing of floats at the sum: 1/128 to 1/8.
template <class T>
class Secure {
public:
    Secure() = default;

    template <class Number>
        requires std::is_arithmetic_v<Number>
    Secure(Number value) {
        if constexpr (std::is_integral_v<T> && !std::is_integral_v<Number>) {
            Set(SaturatingCast<T>(value));
        } else {
            Set(static_cast<T>(value));
        }
    }

    void Set(T value) {
        _randomKey = Random::Range(100'000, 999'999);
        _value = static_cast<T>(static_cast<Sum>(value) + static_cast<Sum>(_randomKey));
    }

    T Get() const { return static_cast<T>(static_cast<Sum>(_value) - static_cast<Sum>(_randomKey)); }
    T GetSecureValue() const { return _value; }

    explicit operator int32_t() const { return SaturatingCast(Get()); }
    explicit operator float() const { return static_cast<float>(Get()); }
    explicit operator double() const { return Get(); }

private:
    using Sum = std::conditional_t<std::is_integral_v<T>, uint32_t, T>;

    T _value = 0;
    int32_t _randomKey = 0;
};

using SecureInt = Secure<int32_t>;
using SecureFloat = Secure<float>;

}  // namespace vosk
