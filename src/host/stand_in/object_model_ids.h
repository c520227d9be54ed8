#pragma once
// The object numbers the host server hands out: the application is always object 1.
#include <cstdint>

namespace bexel::host::stand_in {

inline constexpr std::uint32_t kApplicationObject = 1;

}  // namespace bexel::host::stand_in
