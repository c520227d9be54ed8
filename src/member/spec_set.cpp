/*
 * `SpecSet` keeps section texts newest first and unique ignoring case. It holds at most
 * `kSpecSetLimit` entries: each new text goes to the front and the oldest entries past the limit
 * are cut. `Load` reads the stored line and `Line` writes it back. `SyncSpecList` and
 * `DeleteSelected` give the list state the dialog shows after a lookup or a removal.
 */
#include "member/spec_set.h"

#include <algorithm>

#include "common/numbers.h"
#include "common/text_ops.h"
#include "member/spec_text.h"

namespace bexel::member {

bool SpecSet::Contains(std::string_view text) const { return IndexOf(text) >= 0; }

int SpecSet::IndexOf(std::string_view text) const {
  const auto it = std::find_if(entries_.begin(), entries_.end(),
                               [text](const std::string& entry) { return EqualsIgnoreCase(entry, text); });
  // Returns the position of the first entry equal ignoring case, or -1.
  return it == entries_.end() ? -1 : static_cast<int>(it - entries_.begin());
}

AddOutcome SpecSet::Add(std::string_view text) {
  // The text is cleaned before the duplicate check, so " H300 " matches a stored "H300".
  std::string t = Trim(WithoutRecordBreaks(text));
  if (t.empty()) return AddOutcome::Ignored;
  if (Contains(t)) return AddOutcome::AlreadyPresent;
  InsertFirst(std::move(t));
  CutToLimit();
  return AddOutcome::Added;
}

std::size_t SpecSet::AddDrawingTexts(const std::vector<std::string>& texts) {
  std::size_t added = 0;
  for (const std::string& text : texts) {
    std::string spec = NormalizeSpecText(text);
    // Each text is inserted at the front, so the last new text of `texts` ends up first. The count
    // is of insertions and can exceed what survives the single cut below.
    if (spec.empty() || Contains(spec)) continue;
    InsertFirst(std::move(spec));
    ++added;
  }
  CutToLimit();
  return added;
}

bool SpecSet::Remove(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= entries_.size()) return false;
  entries_.erase(entries_.begin() + index);
  return true;
}

void SpecSet::Load(std::string_view line) {
  if (line.empty()) return;
  const std::vector<std::string> stored = SplitText(line, kFieldSeparator);
  // Only the first `kSpecSetLimit` stored fields are read. Empty and repeated ones are skipped,
  // and the rest are appended in stored order behind any entries already held.
  const std::size_t count = std::min(stored.size(), kSpecSetLimit);
  for (std::size_t i = 0; i < count; ++i) {
    if (!stored[i].empty() && !Contains(stored[i])) entries_.push_back(stored[i]);
  }
}

std::string SpecSet::Line() const { return JoinText(entries_, kFieldSeparator); }

void SpecSet::InsertFirst(std::string text) { entries_.insert(entries_.begin(), std::move(text)); }

void SpecSet::CutToLimit() {
  if (entries_.size() > kSpecSetLimit) entries_.resize(kSpecSetLimit);
}

SpecListState SyncSpecList(const SpecSet& set, std::string_view currentSpec) {
  if (set.empty()) return {};
  const int index = set.IndexOf(currentSpec);
  // The state holds the index, then true when the text is absent, then true when it is present. An
  // empty set gives the default state.
  return {index, index < 0, index >= 0};
}

std::optional<SpecListState> DeleteSelected(SpecSet& set, int selected) {
  if (!set.Remove(selected)) return std::nullopt;
  // After a removal nothing is selected: the index is -1, with the flags true and false.
  return SpecListState{-1, true, false};
}

}  // namespace bexel::member
