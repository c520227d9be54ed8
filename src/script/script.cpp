/*
 * Turns an action script into a list of ScriptAction values, one line at a time. ParseScript
 * strips each line end, skips blank lines and comments, and checks that the line is valid UTF-8.
 * It then gives the text from the first non-blank character to a LineParser. LineParser splits the
 * text into Words, looks up the first word in the verb table and checks the argument count and
 * form for that kind. Control, Number and Integer check names and values. Every problem throws
 * ScriptError with the line's number, so parsing stops at the first bad line.
 */
#include "script/script.h"

#include <cmath>
#include <map>
#include <optional>

#include "common/numbers.h"
#include "common/utf8.h"

namespace bexel::script {

namespace {

// One line split into its words; `Rest(n)` is the line after the first n words and the one
// blank after them, as written.
class Words {
 public:
  // Stores the [start, end) offsets of each run of non-blank characters; only space and tab count
  // as blanks. For example, "type t a  b" gives (0,4), (5,6), (7,8) and (10,11).
  explicit Words(std::string line) : line_(std::move(line)) {
    std::size_t i = 0;
    while (i < line_.size()) {
      while (i < line_.size() && IsBlank(line_[i])) ++i;
      if (i == line_.size()) break;
      const std::size_t start = i;
      while (i < line_.size() && !IsBlank(line_[i])) ++i;
      words_.push_back({start, i});
    }
  }
  std::size_t Count() const { return words_.size(); }
  // There is no bounds check; callers call Arguments first, so the word always exists.
  std::string At(std::size_t n) const { return line_.substr(words_[n].first, words_[n].second - words_[n].first); }
  // n must be at least 1 because word n-1 is read. Rest(2) of "type t a  b" starts at 6+1=7 and
  // gives "a  b", with its inner blanks kept. "set t" gives "" because no third word exists.
  std::string Rest(std::size_t n) const {
    if (n >= words_.size()) return "";
    std::size_t from = words_[n - 1].second + 1;
    return from >= line_.size() ? "" : line_.substr(from);
  }

 private:
  static bool IsBlank(char c) { return c == ' ' || c == '\t'; }
  std::string line_;
  std::vector<std::pair<std::size_t, std::size_t>> words_;
};

class LineParser {
 public:
  // number_ is the script line number put into every error.
  LineParser(int number, std::string text) : number_(number), words_(std::move(text)) {}
  ScriptAction Parse();

 private:
  // [[noreturn]] lets a check end with Fail and lets the code after it use the value as valid.
  [[noreturn]] void Fail(const std::string& problem) const { throw ScriptError(number_, problem); }
  void Arguments(std::size_t least, std::size_t most) const;
  void Control(ScriptAction& a, std::size_t word) const;
  double Number(std::size_t word) const;
  int Integer(std::size_t word) const;
  void ClickLike(ScriptAction& a) const;
  void Key(ScriptAction& a) const;
  void Drag(ScriptAction& a) const;
  void PickPoint(ScriptAction& a) const;

  int number_;
  Words words_;
};

// Built once. confirm and cancel share Click with click itself, and Parse tells them apart by the
// verb text.
const std::map<std::string, ActionKind>& Verbs() {
  // clang-format off
  static const std::map<std::string, ActionKind> verbs = {
      {"type", ActionKind::Type},           {"set", ActionKind::Set},
      {"key", ActionKind::Key},             {"select", ActionKind::Select},
      {"focus", ActionKind::Focus},         {"click", ActionKind::Click},
      {"check", ActionKind::Check},
      {"dblclick", ActionKind::DblClick},   {"rightclick", ActionKind::RightClick},
      {"pick", ActionKind::Pick},           {"scroll", ActionKind::Scroll},
      {"wheel", ActionKind::Wheel},         {"drag", ActionKind::Drag},
      {"close", ActionKind::Close},         {"confirm", ActionKind::Click},
      {"screenshot", ActionKind::Screenshot},
      {"cancel", ActionKind::Click},        {"answer", ActionKind::Answer},
      {"menu", ActionKind::Menu},           {"pickpoint", ActionKind::PickPoint},
      {"picktext", ActionKind::PickText},   {"pickcancel", ActionKind::PickCancel},
  };
  // clang-format on
  return verbs;
}

// The player's Key maps these same nine names; any other text must be exactly one character.
const char* const kKeyNames[] = {"backspace", "copy", "paste", "cut", "left", "right", "home", "end", "delete"};
// AnswerOf in the player maps each of these words and treats everything else as Ok.
const char* const kAnswers[] = {"yes", "no", "cancel", "ok", "abort", "retry", "ignore"};

template <std::size_t N>
bool OneOf(const std::string& word, const char* const (&names)[N]) {
  for (const char* name : names) {
    if (word == name) return true;
  }
  return false;
}

// Counts the words after the verb. Count() is at least 1 because only non-blank lines get here, so
// the subtraction cannot wrap. For example, "drag p 1 2 3" has 4 arguments, fewer than 5.
void LineParser::Arguments(std::size_t least, std::size_t most) const {
  const std::size_t given = words_.Count() - 1;
  if (given < least) Fail("“" + words_.At(0) + "”缺少参数");
  if (given > most) Fail("“" + words_.At(0) + "”的参数太多");
}

// Accepts NAME or NAME(DIGITS). For "a()" the size is 3 and open is 1, so 3 > 2 rejects the empty
// index, while "a(1)" passes because 3 > 3 is false. At most four digits keep stoi within 9999,
// and "(1)" fails because its name is empty.
void LineParser::Control(ScriptAction& a, std::size_t word) const {
  const std::string token = words_.At(word);
  std::string name = token;
  const std::size_t open = token.find('(');
  if (open != std::string::npos) {
    if (token.back() != ')' || open + 2 > token.size() - 1) Fail("控件名写法不对：" + token);
    name = token.substr(0, open);
    const std::string index = token.substr(open + 1, token.size() - open - 2);
    for (char c : index) {
      if (c < '0' || c > '9') Fail("控件下标应为整数：" + token);
    }
    if (index.size() > 4) Fail("控件下标太大：" + token);
    // The index is set only for the parenthesised form; otherwise it keeps its default of -1.
    a.index = std::stoi(index);
  }
  if (name.empty()) Fail("缺少控件名");
  for (char c : name) {
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    if (!ok) Fail("控件名写法不对：" + token);
  }
  a.control = name;
}

double LineParser::Number(std::size_t word) const {
  const auto value = ParseNumber(words_.At(word));
  // Rejects text that is not a number as well as infinite and NaN values.
  if (!value || !std::isfinite(*value)) Fail("应为数值：" + words_.At(word));
  return *value;
}

int LineParser::Integer(std::size_t word) const {
  const double value = Number(word);
  // Requires a whole value within ±1e6, so the cast always fits an int; "2.5" fails.
  if (value != std::floor(value) || std::fabs(value) > 1e6) Fail("应为整数：" + words_.At(word));
  return static_cast<int>(value);
}

// "click lst 3" sets index 3. "click lst(2) 3" fails because the index would be given twice, a
// check that relies on the default -1. "click lst -1" fails because the index is negative.
void LineParser::ClickLike(ScriptAction& a) const {
  Arguments(1, 2);
  Control(a, 1);
  if (words_.Count() == 3) {
    if (a.index >= 0) Fail("控件下标给了两次");
    a.index = Integer(2);
    if (a.index < 0) Fail("控件下标不能为负");
  }
}

// The key must be a listed name or exactly one code point; "ab" fails, but "é" (two bytes, one
// code point) passes.
void LineParser::Key(ScriptAction& a) const {
  Arguments(2, 2);
  Control(a, 1);
  a.text = words_.At(2);
  if (OneOf(a.text, kKeyNames)) return;
  if (DecodeUtf8(a.text).size() != 1) Fail("按键应为一个字符或按键名：" + a.text);
}

// Words 2 to 5 are X1 Y1 X2 Y2. Without a sixth argument the button is "left".
void LineParser::Drag(ScriptAction& a) const {
  Arguments(5, 6);
  Control(a, 1);
  for (std::size_t w = 2; w <= 5; ++w) a.numbers.push_back(Number(w));
  a.text = words_.Count() == 7 ? words_.At(6) : "left";
  if (a.text != "left" && a.text != "right" && a.text != "middle") Fail("鼠标键应为 left、right 或 middle");
}

// Takes either two words "X Y" or one word "X,Y". The split is at the first comma, so "3,4" gives
// {3, 4}, and in "1,2,3" the part "2,3" must parse as a number.
void LineParser::PickPoint(ScriptAction& a) const {
  Arguments(1, 2);
  if (words_.Count() == 3) {
    a.numbers = {Number(1), Number(2)};
    return;
  }
  const std::string pair = words_.At(1);
  const std::size_t comma = pair.find(',');
  if (comma == std::string::npos) Fail("点应写作 X Y 或 X,Y");
  for (const std::string& part : {pair.substr(0, comma), pair.substr(comma + 1)}) {
    const auto value = ParseNumber(part);
    if (!value || !std::isfinite(*value)) Fail("应为数值：" + part);
    a.numbers.push_back(*value);
  }
}

ScriptAction LineParser::Parse() {
  const std::string verb = words_.At(0);
  const auto known = Verbs().find(verb);
  if (known == Verbs().end()) Fail("不认识的操作“" + verb + "”");
  ScriptAction a;
  a.line = number_;
  a.kind = known->second;
  switch (a.kind) {
    case ActionKind::Type:
    case ActionKind::Set:
      // type needs text, while set allows an empty text. The 1000 limit is only a bound, because
      // every word after the control becomes part of the text through Rest(2).
      Arguments(a.kind == ActionKind::Type ? 2 : 1, 1000);
      Control(a, 1);
      a.text = words_.Rest(2);
      break;
    case ActionKind::Key: Key(a); break;
    case ActionKind::Select:
      Arguments(3, 3);
      Control(a, 1);
      // Both values are checked as integers and stored as doubles.
      a.numbers = {static_cast<double>(Integer(2)), static_cast<double>(Integer(3))};
      if (a.numbers[0] < 0 || a.numbers[1] < 0) Fail("选择的位置和长度不能为负");
      break;
    case ActionKind::Focus:
      Arguments(1, 1);
      Control(a, 1);
      break;
    case ActionKind::Click:
      if (verb == "confirm" || verb == "cancel") {
        Arguments(0, 0);
        // confirm and cancel take no arguments and click the fixed cmdOk or cmdCancel control.
        a.control = verb == "confirm" ? "cmdOk" : "cmdCancel";
      } else {
        ClickLike(a);
      }
      break;
    case ActionKind::DblClick:
    case ActionKind::RightClick: ClickLike(a); break;
    case ActionKind::Check:
      Arguments(2, 2);
      Control(a, 1);
      if (words_.At(2) != "0" && words_.At(2) != "1") Fail("check 的值应为 0 或 1");
      a.numbers = {words_.At(2) == "1" ? 1.0 : 0.0};
      break;
    case ActionKind::Pick:
      Arguments(2, 1000);
      Control(a, 1);
      a.text = words_.Rest(2);
      // "#3" picks item 3 and clears the text. A lone "#" (size 1) is treated as an item name, and
      // "#x" or "#-1" fails.
      if (a.text.size() > 1 && a.text[0] == '#') {
        const auto position = ParseNumber(a.text.substr(1));
        if (!position || *position < 0 || *position != std::floor(*position) || *position > 1e6) {
          Fail("列表位置应为 #0、#1……：" + a.text);
        }
        a.item = static_cast<int>(*position);
        a.text.clear();
      }
      break;
    case ActionKind::Scroll:
      Arguments(2, 2);
      Control(a, 1);
      a.numbers = {static_cast<double>(Integer(2))};
      break;
    case ActionKind::Wheel:
      Arguments(4, 4);
      Control(a, 1);
      // X and Y may be any finite numbers; DELTA must be an integer.
      a.numbers = {Number(2), Number(3), static_cast<double>(Integer(4))};
      break;
    case ActionKind::Drag: Drag(a); break;
    case ActionKind::Close:
    case ActionKind::PickCancel: Arguments(0, 0); break;
    case ActionKind::Answer:
      Arguments(1, 1);
      a.text = words_.At(1);
      if (!OneOf(a.text, kAnswers)) Fail("回答应为 yes、no、cancel、ok、abort、retry 或 ignore");
      break;
    case ActionKind::Menu:
      Arguments(0, 1000);
      // May be empty, which gives "" as the menu choice.
      a.text = words_.Rest(1);
      break;
    case ActionKind::PickPoint: PickPoint(a); break;
    case ActionKind::PickText:
    case ActionKind::Screenshot:
      Arguments(1, 1000);
      a.text = words_.Rest(1);
      break;
  }
  return a;
}

// Without the line end and the blanks at the end.
std::string Stripped(std::string line) {
  // Also removes the '\r' left by CRLF files, so it never reaches the last word.
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == ' ' || line.back() == '\t')) {
    line.pop_back();
  }
  return line;
}

}  // namespace

// These five kinds are queued for the UI or the picker up front and are never performed on the
// form.
bool ScriptAction::IsDialogAction() const {
  switch (kind) {
    case ActionKind::Answer:
    case ActionKind::Menu:
    case ActionKind::PickPoint:
    case ActionKind::PickText:
    case ActionKind::PickCancel: return false;
    default: return true;
  }
}

// The message starts with "第N行：", the same prefix that the player's LinePrefix uses.
ScriptError::ScriptError(int line, const std::string& problem)
    : std::runtime_error("第" + std::to_string(line) + "行：" + problem), line_(line) {}

std::vector<ScriptAction> ParseScript(std::istream& in) {
  std::vector<ScriptAction> actions;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    line = Stripped(std::move(line));
    const std::size_t first = line.find_first_not_of(" \t");
    // Only a '#' as the first non-blank character makes a comment; a '#' later in the line is kept
    // as text. Skipped lines still count, so errors give file line numbers.
    if (first == std::string::npos || line[first] == '#') continue;
    try {
      // Decoded only to check the line; a decode failure becomes a ScriptError for this line.
      DecodeUtf8(line);
    } catch (const std::exception&) {
      throw ScriptError(number, "不是有效的 UTF-8 文字");
    }
    actions.push_back(LineParser(number, line.substr(first)).Parse());
  }
  return actions;
}

}  // namespace bexel::script
