#pragma once

#include <type_traits>

namespace vosk::sandbox {

/// A rule's result as it travels in a reply.
template <class Result>
constexpr auto Code(Result result) {
    return static_cast<std::underlying_type_t<Result>>(result);
}

}  // namespace vosk::sandbox
