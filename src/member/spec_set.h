#pragma once
// The section list: the section texts the user keeps at hand, newest first, at most 20, no two equal when
// compared without regard to case. It is stored as one line of the data file, the entries
// joined by the field separator.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bexel::member {

inline constexpr std::size_t kSpecSetLimit = 20;
inline constexpr std::string_view kSpecAlreadyInSetMessage = "该规格已存在于规格集中。";
inline constexpr std::string_view kSelectSpecToDeleteMessage = "请在规格集中选择一个要删除的规格。";

enum class AddOutcome {
  Ignored,         // the text was empty
  AlreadyPresent,  // kSpecAlreadyInSetMessage is shown
  Added,           // now entry 0, to be selected
};

class SpecSet {
 public:
  const std::vector<std::string>& entries() const { return entries_; }
  bool empty() const { return entries_.empty(); }
  std::size_t size() const { return entries_.size(); }

  // True when an entry equals `text` without regard to case.
  bool Contains(std::string_view text) const;
  // Index of the first entry equal to `text` without regard to case, or -1.
  int IndexOf(std::string_view text) const;

  // The add button: `text` is trimmed (the field separator and line breaks dropped, as they
  // could not be stored); a new text becomes entry 0 and the oldest entry goes when there are
  // more than 20.
  AddOutcome Add(std::string_view text);

  // Specs read from the texts of a drawing, in the order found: each that normalises to a section text
  // not yet in the set becomes entry 0; afterwards the set is cut to 20. Returns how many were
  // inserted.
  std::size_t AddDrawingTexts(const std::vector<std::string>& texts);

  // Removes entry `index`; false (and nothing removed) when no such entry exists.
  bool Remove(int index);

  // Fills the set from a stored line: entries 0 to 19 of the line at most, in order, skipping
  // empty entries and any entry already in the set.
  void Load(std::string_view line);
  // The stored line: the entries joined by the field separator ("" when the set is empty).
  std::string Line() const;

 private:
  void InsertFirst(std::string text);
  void CutToLimit();

  std::vector<std::string> entries_;
};

// The buttons and the selection of the list after a redraw that found the current section text valid.
struct SpecListState {
  int selected = -1;               // list index to select, -1 for none
  bool addEnabled = true;          // cmdAdd
  std::optional<bool> delEnabled;  // cmdDel; nothing: leave it as it is (empty set)
};
SpecListState SyncSpecList(const SpecSet& set, std::string_view currentSpec);

// The delete button (and the list's context menu) with list index `selected`: the state of
// the list after removing that entry (nothing selected, cmdDel off, cmdAdd on), or nothing
// when no entry is selected (kSelectSpecToDeleteMessage is shown and the list focused).
std::optional<SpecListState> DeleteSelected(SpecSet& set, int selected);

}  // namespace bexel::member
