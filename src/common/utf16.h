#pragma once
// UTF-8 texts to and from the UTF-16 texts of the Windows interfaces (Windows builds only).
#include <string>
#include <string_view>

namespace bexel {

std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view wide);

}  // namespace bexel
