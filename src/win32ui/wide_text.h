#pragma once
// UTF-8 texts of the models and the UTF-16 texts of the Windows controls, and character
// positions between the two (the models count code points, the controls UTF-16 units).
#include <string>
#include <string_view>

#include "common/utf16.h"

namespace bexel::win32ui {

using bexel::Narrow;
using bexel::Widen;

int CodePointIndex(std::wstring_view text, int utf16Index);
int Utf16Index(std::wstring_view text, int codePointIndex);

}  // namespace bexel::win32ui
