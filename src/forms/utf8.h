#pragma once
// Texts are UTF-8; positions inside a text (caret, selection, length limits) count characters,
// that is code points.
#include <string>
#include <string_view>

namespace bexel::forms {

// The characters of a UTF-8 text. Malformed UTF-8 (bad sequences, overlong forms, surrogates)
// raises the invalid-call error.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace bexel::forms
