/*
 * Reads picks from a text stream. PickPoint asks again until a line parses as a point or is empty.
 * PickText lists the texts from the TextSource and takes either a list number or the typed text
 * itself. ReadLine trims each line and reports the end of input, which InputEnded treats as a
 * cancel only when the input is a terminal.
 */
#include "loader/terminal_picker.h"

#include <algorithm>
#include <cmath>
#include <istream>
#include <ostream>

#include "common/error.h"
#include "common/numbers.h"
#include "common/text_ops.h"
#include "host/interfaces/entities.h"

namespace bexel::loader {

namespace {

constexpr std::string_view kFullWidthComma = "，";

// Letters, digits or "(" first, then at least three "x" each between digits: "H400x200x6x8".
bool LooksLikeSpec(const std::string& text) {
  if (text.empty()) return false;
  const char first = text[0];
  const bool letterOrDigit = (first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z') ||
                             (first >= '0' && first <= '9') || first == '(';
  if (!letterOrDigit) return false;
  int separators = 0;
  // Only inner characters are tested, each needing a digit on both sides: "H400x200x6x8" has three
  // such x and passes, while "H400x200x6" does not.
  for (std::size_t i = 1; i + 1 < text.size(); ++i) {
    const bool between = text[i - 1] >= '0' && text[i - 1] <= '9' && text[i + 1] >= '0' && text[i + 1] <= '9';
    if ((text[i] == 'x' || text[i] == 'X') && between) ++separators;
  }
  return separators >= 3;
}

}  // namespace

std::optional<Point> ParsePointText(std::string_view text) {
  std::string s = ReplaceAll(text, kFullWidthComma, " ");
  // Once both kinds of comma become blanks, "3, 4" splits into "3" and "4"; "1,2,3" gives three
  // parts and so no point.
  std::replace(s.begin(), s.end(), ',', ' ');
  std::vector<std::string> parts;
  std::string part;
  // The appended blank flushes the last part.
  for (char c : s + ' ') {
    if (c == ' ' || c == '\t') {
      if (!part.empty()) parts.push_back(std::move(part));
      part.clear();
    } else {
      part += c;
    }
  }
  if (parts.size() != 2) return std::nullopt;
  const auto x = ParseNumber(parts[0]);
  const auto y = ParseNumber(parts[1]);
  // Numbers that are not finite are refused as well.
  if (!x || !y || !std::isfinite(*x) || !std::isfinite(*y)) return std::nullopt;
  return Point{*x, *y};
}

std::vector<std::string> SpecTextsInDrawing(host::Document& document) {
  std::vector<std::string> texts;
  auto space = document.ModelSpace();
  for (long i = 0; i < space->Count(); ++i) {
    auto text = std::dynamic_pointer_cast<host::Text>(space->Item(i));
    if (!text) continue;
    const std::string value = text->TextString();
    // The linear search keeps only the first occurrence of each text, in model-space order.
    if (LooksLikeSpec(value) && std::find(texts.begin(), texts.end(), value) == texts.end()) texts.push_back(value);
  }
  return texts;
}

TerminalPicker::TerminalPicker(std::istream& in, std::ostream& out, TextSource texts, bool inputIsTerminal)
    : in_(in), out_(out), texts_(std::move(texts)), inputIsTerminal_(inputIsTerminal) {}

std::optional<std::string> TerminalPicker::ReadLine() {
  std::string line;
  if (!std::getline(in_, line)) return std::nullopt;
  const std::size_t first = line.find_first_not_of(" \t\r");
  // A blank line gives an empty string (a cancel), unlike the end of input, which gives nothing.
  if (first == std::string::npos) return std::string();
  return line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
}

void TerminalPicker::InputEnded() const {
  if (inputIsTerminal_) return;
  // The newline ends the unanswered prompt line before the error is thrown.
  out_ << "\n";
  throw RuntimeError(ErrorNumber::InvalidCall,
                     "标准输入不是终端，无法询问点或规格文字；请用 --pick X,Y 事先给出各点，或用 --script");
}

std::optional<Point> TerminalPicker::PickPoint(std::string_view prompt) {
  while (true) {
    out_ << prompt << " (x,y；直接回车取消): " << std::flush;
    const auto line = ReadLine();
    if (!line) InputEnded();
    // On a terminal InputEnded returns, so the end of input cancels here.
    if (!line || line->empty()) return std::nullopt;
    if (auto point = ParsePointText(*line)) return point;
    out_ << "需要一个点，例如 0,0\n";
  }
}

std::optional<std::string> TerminalPicker::PickText(std::string_view prompt) {
  const std::vector<std::string> texts = texts_ ? texts_() : std::vector<std::string>{};
  if (texts.empty()) out_ << "图中没有规格文字，可以直接输入规格。\n";
  for (std::size_t i = 0; i < texts.size(); ++i) out_ << "  " << i + 1 << ". " << texts[i] << "\n";
  out_ << prompt << " (序号或规格；直接回车取消): " << std::flush;
  const auto line = ReadLine();
  if (!line) InputEnded();
  if (!line || line->empty()) return std::nullopt;
  const auto number = ParseNumber(*line);
  // Only a whole number within the list picks an entry: with three texts, "2" returns the second,
  // while "5" or "2.5" is returned as the text itself.
  if (number && *number >= 1 && *number <= static_cast<double>(texts.size()) && *number == std::floor(*number)) {
    return texts[static_cast<std::size_t>(*number) - 1];
  }
  return *line;
}

void TerminalPicker::Print(std::string_view message) { out_ << message << "\n" << std::flush; }

}  // namespace bexel::loader
