#pragma once
// Rules of the detail-drawing inputs that both the live checks and the confirm checks apply,
// with their messages.
#include <string_view>

namespace bexel::member {

inline constexpr std::string_view kNameStartsWithDigitMessage = "构件名称不能以数字开头。";
inline constexpr std::string_view kNameHasBlankMessage = "构件名称中不能含有空格。";
inline constexpr std::string_view kMemberCountMessage = "构件数量需要1～999之间的整数。";
inline constexpr std::string_view kDetailTextHeightMessage = "详图字高需要50～150之间的整数。";

// The member name (trimmed) may not begin with a digit 0-9 and may not contain a blank.
bool NameStartsWithDigit(std::string_view name);
bool NameHasBlank(std::string_view name);

}  // namespace bexel::member
