/*
 * Turns text into one LispValue by recursive descent, with a cursor at_ into the text. ReadAll
 * skips blanks and ";" comments, reads one expression and rejects anything left over. Lists and
 * the quote shorthand recurse with a depth that kMaxNesting caps. Strings handle backslash
 * escapes. Any other token is tried as a number first and otherwise becomes a symbol, with "nil"
 * in any case giving nil.
 */
#include <charconv>
#include <cmath>
#include <optional>

#include "common/error.h"
#include "host/embedded/kit/lisp.h"

namespace bexel::host::kit {
namespace {

// Each list or quote level adds one; going deeper than 100 is a syntax error rather than deep
// recursion.
constexpr int kMaxNesting = 100;

[[noreturn]] void SyntaxError(const std::string& what) {
  throw RuntimeError(ErrorNumber::InvalidCall, "LISP 表达式语法错误：" + what);
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
bool IsDelimiter(char c) { return IsBlank(c) || c == '(' || c == ')' || c == '"' || c == '\'' || c == ';'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// An integer ("-12") or a real ("1.5", ".5", "1.", "2e3") as the whole token, else nothing.
std::optional<LispValue> ReadNumber(std::string_view token) {
  // The token is never empty: ReadAtom starts on a character that is not a delimiter.
  std::size_t i = (token.front() == '+' || token.front() == '-') ? 1 : 0;
  std::size_t digits = 0, point = 0;
  // Counts digits and points up to the first other character. "+" alone has no digit and "1.2.3"
  // has two points, so both become symbols.
  for (; i < token.size() && (IsDigit(token[i]) || token[i] == '.'); ++i) (token[i] == '.' ? point : digits)++;
  if (digits == 0 || point > 1) return std::nullopt;
  // "2e3" is a real. "2e" or "2e+" returns nothing and is read as a symbol.
  if (i < token.size() && (token[i] == 'e' || token[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < token.size() && (token[j] == '+' || token[j] == '-')) ++j;
    if (j == token.size()) return std::nullopt;
    for (; j < token.size(); ++j) {
      if (!IsDigit(token[j])) return std::nullopt;
    }
    ++point;  // an exponent makes a real
  } else if (i != token.size()) {
    return std::nullopt;
  }
  // std::from_chars does not accept a leading '+', so it is dropped.
  const std::string_view text = token.front() == '+' ? token.substr(1) : token;
  // An integer outside 32 bits fails here and falls through to the real path: "3000000000" becomes
  // the real 3e9.
  if (point == 0) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc() && end == text.data() + text.size()) return LispValue::Integer(value);
  }
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A real too large for a double, such as "1e999", is an error rather than a symbol.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) SyntaxError("数值超出范围");
  return LispValue::Real(value);
}

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  LispValue ReadAll() {
    SkipBlanks();
    if (AtEnd()) SyntaxError("没有表达式");
    LispValue value = ReadExpression(0);
    SkipBlanks();
    if (!AtEnd()) SyntaxError("表达式之后还有多余的内容");
    return value;
  }

 private:
  bool AtEnd() const { return at_ >= text_.size(); }

  void SkipBlanks() {
    while (!AtEnd()) {
      // A comment runs to the end of the line; the newline is then skipped as a blank.
      if (text_[at_] == ';') {
        while (!AtEnd() && text_[at_] != '\n') ++at_;
      } else if (IsBlank(text_[at_])) {
        ++at_;
      } else {
        return;
      }
    }
  }

  LispValue ReadExpression(int depth) {
    if (depth > kMaxNesting) SyntaxError("嵌套过深");
    SkipBlanks();
    if (AtEnd()) SyntaxError("表达式不完整");
    switch (text_[at_]) {
      case '(': ++at_; return ReadList(depth);
      // SyntaxError does not return, so there is no fall-through.
      case ')': SyntaxError("多余的右括号");
      // 'x reads as (QUOTE x).
      case '\'': ++at_; return LispValue::MakeList({LispValue::MakeSymbol("QUOTE"), ReadExpression(depth + 1)});
      case '"': ++at_; return ReadString();
      default: return ReadAtom();
    }
  }

  LispValue ReadList(int depth) {
    LispValue::List items;
    while (true) {
      SkipBlanks();
      if (AtEnd()) SyntaxError("缺少右括号");
      if (text_[at_] == ')') {
        ++at_;
        return LispValue::MakeList(std::move(items));
      }
      items.push_back(ReadExpression(depth + 1));
    }
  }

  LispValue ReadString() {
    std::string value;
    while (!AtEnd() && text_[at_] != '"') {
      char c = text_[at_++];
      if (c == '\\') {
        // A backslash at the very end leaves the loop at the end of text, which the check below
        // reports as an unclosed string.
        if (AtEnd()) break;
        c = Escaped(text_[at_++]);
      }
      value.push_back(c);
    }
    if (AtEnd()) SyntaxError("字符串缺少结尾的引号");
    ++at_;
    return LispValue::String(std::move(value));
  }

  static char Escaped(char c) {
    switch (c) {
      case 'n': return '\n';
      case 'r': return '\r';
      case 't': return '\t';
      case 'e': return '\x1B';
      default: return c;
    }
  }

  LispValue ReadAtom() {
    const std::size_t start = at_;
    while (!AtEnd() && !IsDelimiter(text_[at_])) ++at_;
    const std::string_view token = text_.substr(start, at_ - start);
    // A lone dot would otherwise become a symbol.
    if (token == ".") SyntaxError("不支持点对");
    if (auto number = ReadNumber(token)) return *number;
    LispValue symbol = LispValue::MakeSymbol(token);
    // NIL in any case is nil, not a symbol.
    return symbol.SymbolName() == "NIL" ? LispValue() : symbol;
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace

LispValue LispMachine::Read(std::string_view text) const { return Reader(text).ReadAll(); }

}  // namespace bexel::host::kit
