#pragma once
// The end-plate and section texts of the bolt-hole dialog ("20x240x900", "700x180x6x8"):
// how a typed text is normalised and split, and the list of recently used section texts kept for each
// combo box.
#include <string>
#include <string_view>
#include <vector>

namespace bexel::boltholes {

// Trimmed, lower case, every "*" replaced by "x": "20X240*900" reads "20x240x900".
std::string NormaliseSpec(std::string_view text);
// The normalised text split at "x".
std::vector<std::string> SpecParts(std::string_view text);

// The most recently used size texts, newest first: a text goes in front unless an item equals it
// exactly (then the list stays as it is), and only the first `kRecentSpecs` are kept.
inline constexpr std::size_t kRecentSpecs = 10;
std::vector<std::string> RecentSpecs(const std::vector<std::string>& items, const std::string& spec);

}  // namespace bexel::boltholes
