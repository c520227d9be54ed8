#pragma once
// The Picker of interactive runs on a terminal: a point is typed as "x,y" (or "x y", "x，y"), a
// text is chosen by its number from the drawing's section texts or typed out; an empty line or end
// of input cancels. When the input is no terminal and ends before a point was given, the user
// could not be asked: that is an error (a RuntimeError naming --pick), not a cancel.
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "host/interfaces/document.h"
#include "picking/picker.h"

namespace bexel::loader {

class TerminalPicker : public picking::Picker {
 public:
  using TextSource = std::function<std::vector<std::string>()>;
  TerminalPicker(std::istream& in, std::ostream& out, TextSource texts, bool inputIsTerminal = true);

  std::optional<Point> PickPoint(std::string_view prompt) override;
  std::optional<std::string> PickText(std::string_view prompt) override;
  void Print(std::string_view message) override;

 private:
  // The trimmed line; nothing at the end of the input.
  std::optional<std::string> ReadLine();
  // The end of the input: on a terminal the user's cancel, otherwise no user to ask.
  void InputEnded() const;

  std::istream& in_;
  std::ostream& out_;
  TextSource texts_;
  bool inputIsTerminal_;
};

// A point typed as "x,y", "x，y" (the full-width comma) or "x y", blanks around the numbers
// allowed; nothing otherwise.
std::optional<Point> ParsePointText(std::string_view text);

// The texts of the drawing's model space that look like section texts (a letter, digit or "("
// first, then at least three "x" or "X" between digits), in drawing order, each once.
std::vector<std::string> SpecTextsInDrawing(host::Document& document);

}  // namespace bexel::loader
