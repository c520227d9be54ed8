/*
 * Drives one dialog with a seeded stream of random user actions and checks the adapter's
 * invariants after each one. A Driver opens the dialog through the adapter, draws an action kind
 * by weight, picks a reachable control the adapter does not exclude, notes the action and performs
 * it through a forms::User. After each action it calls Verify, or VerifyClosed and reopens when
 * the form hid; the first non-empty answer or escaped exception ends the run. RandomUi answers
 * questions and closes nested modal forms from its own engine.
 */
#include "support/random_user.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <exception>
#include <functional>
#include <sstream>
#include <typeinfo>

#include "forms/combo_box.h"
#include "forms/edit_control.h"
#include "forms/list_box.h"
#include "forms/picture_box.h"
#include "forms/scroll_bar.h"

namespace bexel::testing {
namespace {

using forms::ControlKind;

// Only this many recent actions are kept for the report; older ones are dropped from the front.
constexpr std::size_t kRecentActions = 40;
// Close attempts on a nested modal form before the closing user starts answering No.
constexpr int kNestedCloseTries = 8;

// Pieces of rubbish a user types: signs, separators, exponents, letters of section texts, a
// Chinese character, blanks, a backspace.
// clang-format off
constexpr std::array<const char*, 24> kPieces = {
    "0", "1", "5", "9", "-", "+", ".", ",", " ", "e", "E", "d", "x", "X", "~", "/",
    "H", "a", "中", "\b", "1e308", "99999999999", "&", "%",
};
// clang-format on

// One kind of action, with its weight in a run.
enum class Kind { Type, Paste, Key, Click, Check, Pick, Wheel, Drag, Scroll, Confirm, Cancel, Special };
struct Weighted {
  Kind kind;
  int weight;
};
// clang-format off
constexpr std::array<Weighted, 12> kKinds = {{
    {Kind::Type, 20},
    {Kind::Paste, 20},
    {Kind::Key, 8},
    {Kind::Click, 10},
    {Kind::Check, 12},
    {Kind::Pick, 10},
    {Kind::Wheel, 5},
    {Kind::Drag, 4},
    {Kind::Scroll, 3},
    {Kind::Confirm, 3},
    {Kind::Cancel, 1},
    {Kind::Special, 1},
}};
// clang-format on

int Below(RandomEngine& random, int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(random); }
double Unit(RandomEngine& random) { return std::uniform_real_distribution<double>(0.0, 1.0)(random); }

// Callers check that `items` is not empty first, since Below returns 0 for an empty range.
template <class T>
const T& OneOf(RandomEngine& random, const std::vector<T>& items) {
  return items[static_cast<std::size_t>(Below(random, static_cast<int>(items.size())))];
}

// The weights sum to 97, so `at` is 0..96 and each kind wins weight/97 of the draws; at 45, Type
// takes 20 (25 left), Paste 20 (5 left), and 5 < 8 picks Key.
Kind DrawKind(RandomEngine& random) {
  int total = 0;
  for (const Weighted& w : kKinds) total += w.weight;
  int at = Below(random, total);
  for (const Weighted& w : kKinds) {
    if (at < w.weight) return w.kind;
    at -= w.weight;
  }
  return Kind::Type;
}

bool Reachable(const forms::Control& control) { return control.Enabled() && control.Visible(); }

// One Driver serves one run: its engine, current form and RandomRun record live only for the call
// of RunRandomUser.
class Driver {
 public:
  Driver(RandomDialogAdapter& adapter, RandomUi& ui, std::uint64_t seed) : adapter_(adapter), ui_(ui), random_(seed) {
    // XOR with a fixed constant gives the Ui's engine a seed of its own, still set by `seed`, so a
    // rerun repeats its answers as well.
    ui_.Seed(seed ^ 0x9e3779b97f4a7c15ULL);
    run_.seed = seed;
  }

  RandomRun Run(long actions) {
    form_ = &adapter_.Open();
    // The count rises before the step, so after a failure `actions` names the failing action; the
    // loop ends at the first failure.
    for (run_.actions = 0; run_.actions < actions && run_.failure.empty();) {
      ++run_.actions;
      Step();
    }
    return run_;
  }

 private:
  void Note(std::string what) {
    run_.recent.push_back(std::move(what));
    if (run_.recent.size() > kRecentActions) run_.recent.pop_front();
  }

  void Step() {
    try {
      Act();
      // An action that hid the form ended the dialog: it is checked as closed, and a fresh one
      // opens only while no failure is recorded.
      if (!form_->Visible()) {
        bool withResult = false;
        Fail(adapter_.VerifyClosed(withResult));
        if (withResult) ++run_.confirmed;
        if (run_.failure.empty()) form_ = &adapter_.Open();
      } else {
        Fail(adapter_.Verify());
      }
    } catch (const std::exception& error) {
      // typeid of the caught reference gives the dynamic type's implementation-defined name, e.g.
      // std::bad_cast from a failed reference cast in an action.
      Fail(std::string("an exception escaped (") + typeid(error).name() + "): " + error.what());
    } catch (...) {
      Fail("an exception of an unknown type escaped");
    }
  }

  void Fail(std::string what) {
    // The first non-empty message wins; empty strings from Verify mean the invariants held and
    // change nothing.
    if (!what.empty() && run_.failure.empty()) run_.failure = std::move(what);
  }

  // The reachable controls of the kinds given, that the adapter leaves to the driver.
  std::vector<forms::Control*> Targets(std::initializer_list<ControlKind> kinds) const {
    std::vector<forms::Control*> found;
    for (forms::Control* control : form_->Controls()) {
      if (std::find(kinds.begin(), kinds.end(), control->Kind()) == kinds.end()) continue;
      if (Reachable(*control) && !adapter_.Excluded(*control)) found.push_back(control);
    }
    return found;
  }

  std::string Rubbish() {
    std::string text;
    for (int n = 1 + Below(random_, 6); n > 0; --n)
      text += kPieces[static_cast<std::size_t>(Below(random_, kPieces.size()))];
    return text;
  }

  // A text for `control`: mostly the adapter's, sometimes rubbish or a mix of both.
  std::string TextFor(const forms::Control& control) {
    const std::vector<std::string> texts = adapter_.Texts(control);
    // Of ten rolls, one gives rubbish (always, when the adapter offers no text), one an adapter
    // text with rubbish appended, one an empty text and seven a plain adapter text.
    const int roll = Below(random_, 10);
    if (texts.empty() || roll == 0) return Rubbish();
    if (roll == 1) return OneOf(random_, texts) + Rubbish();
    if (roll == 2) return "";
    return OneOf(random_, texts);
  }

  void Act() {
    forms::User user(*form_);
    switch (DrawKind(random_)) {
      case Kind::Type: return Type(user);
      case Kind::Paste: return Paste(user);
      case Kind::Key: return Key(user);
      case Kind::Click: return Click(user);
      case Kind::Check: return OnOne({ControlKind::CheckBox}, "check", [&](forms::Control& c) { user.Click(c); });
      case Kind::Pick: return Pick(user);
      case Kind::Wheel: return Wheel(user);
      case Kind::Drag: return Drag(user);
      case Kind::Scroll: return Scroll(user);
      // The exits are noted before the adapter acts, so they appear in the report even if the
      // adapter throws.
      case Kind::Confirm: Note("confirm"); return adapter_.Confirm(user, random_);
      case Kind::Cancel: Note("cancel"); return adapter_.Cancel(user, random_);
      case Kind::Special: Note("special"); return adapter_.Special(user, random_);
    }
  }

  void OnOne(std::initializer_list<ControlKind> kinds, const char* verb,
             const std::function<void(forms::Control&)>& act) {
    const std::vector<forms::Control*> targets = Targets(kinds);
    if (targets.empty()) return;
    forms::Control& target = *OneOf(random_, targets);
    Note(std::string(verb) + " " + target.Id());
    act(target);
  }

  static std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) out += c == '\b' ? std::string("\\b") : std::string(1, c);
    return out + "\"";
  }

  void Type(forms::User& user) {
    const std::vector<forms::Control*> targets = Targets({ControlKind::TextBox, ControlKind::ComboBox});
    if (targets.empty()) return;
    forms::Control& target = *OneOf(random_, targets);
    const std::string keys = TextFor(target);
    // If a target is not an EditControl, the reference cast throws std::bad_cast, which Step
    // records as a failure.
    auto& edit = dynamic_cast<forms::EditControl&>(target);
    const int length = static_cast<int>(edit.Text().size());
    // `start` runs 0..length so the caret may sit after the last character; one time in three a
    // selection follows, e.g. length 5 and start 3 allow 0 to 2 characters.
    const int start = Below(random_, length + 1);
    const int selected = Below(random_, 3) == 0 ? Below(random_, length - start + 1) : 0;
    Note("type " + target.Id() + " at " + std::to_string(start) + "+" + std::to_string(selected) + " " + Quoted(keys));
    // The selection is set only when the control took the focus; the keys are typed either way.
    if (user.Focus(target)) user.Select(target, start, selected);
    user.Type(target, keys);
  }

  void Paste(forms::User& user) {
    const std::vector<forms::Control*> targets = Targets({ControlKind::TextBox, ControlKind::ComboBox});
    if (targets.empty()) return;
    forms::Control& target = *OneOf(random_, targets);
    const std::string text = TextFor(target);
    Note("paste " + target.Id() + " " + Quoted(text));
    user.Paste(target, text);
  }

  void Key(forms::User& user) {
    const std::vector<forms::Control*> targets = Targets({ControlKind::TextBox, ControlKind::ComboBox});
    if (targets.empty()) return;
    forms::Control& target = *OneOf(random_, targets);
    // clang-format off
    static const std::vector<int> downs = {forms::kKeyHome, forms::kKeyEnd, forms::kKeyLeft, forms::kKeyRight, forms::kKeyDelete};
    static const std::vector<int> presses = {forms::kKeyCopy, forms::kKeyPaste, forms::kKeyCut, forms::kKeyBackspace};
    // clang-format on
    if (Below(random_, 4) == 0) ui_.SetClipboardText(TextFor(target));
    // Half the actions are key downs among caret and delete keys, with shift on half of them; the
    // rest are presses of clipboard keys and backspace.
    if (Below(random_, 2) == 0) {
      const int key = OneOf(random_, downs);
      const int shift = Below(random_, 2);
      Note("key down " + std::to_string(key) + " shift " + std::to_string(shift) + " on " + target.Id());
      user.KeyDown(target, key, shift);
    } else {
      const int key = OneOf(random_, presses);
      Note("key press " + std::to_string(key) + " on " + target.Id() + " clipboard " + Quoted(ui_.ClipboardText()));
      user.KeyPress(target, key);
    }
  }

  void Click(forms::User& user) {
    const std::vector<forms::Control*> targets =
        Targets({ControlKind::CommandButton, ControlKind::OptionButton, ControlKind::Label, ControlKind::Image,
                 ControlKind::Frame, ControlKind::Timer});
    if (targets.empty()) return;
    forms::Control& target = *OneOf(random_, targets);
    if (target.Kind() == ControlKind::Timer) {
      Note("tick " + target.Id());
      user.Tick(target);
      return;
    }
    const bool twice = Below(random_, 8) == 0;
    Note(std::string(twice ? "double click " : "click ") + target.Id());
    twice ? user.DoubleClick(target) : user.Click(target);
  }

  void Pick(forms::User& user) {
    const std::vector<forms::Control*> targets = Targets({ControlKind::ComboBox, ControlKind::ListBox});
    if (targets.empty()) return;
    forms::Control& target = *OneOf(random_, targets);
    const auto* combo = dynamic_cast<const forms::ComboBox*>(&target);
    const auto* list = dynamic_cast<const forms::ListBox*>(&target);
    const int count = combo != nullptr ? combo->ListCount() : list->ListCount();
    // An empty list is skipped, since Below(0) would yield index 0, which does not exist.
    if (count == 0) return;
    const int index = Below(random_, count);
    Note("pick " + target.Id() + " " + std::to_string(index));
    user.Pick(target, index);
    // Only list boxes get the double click after a pick, one time in four.
    if (list != nullptr && Below(random_, 4) == 0) {
      Note("double click " + target.Id());
      user.DoubleClick(target);
    }
  }

  forms::PictureBox* Picture() const {
    const std::vector<forms::Control*> targets = Targets({ControlKind::PictureBox});
    return targets.empty() ? nullptr : dynamic_cast<forms::PictureBox*>(targets.front());
  }

  // A point of the picture in its user units, now and then outside it.
  Point PointIn(const forms::PictureBox& picture) {
    // u and v fall in [-0.1, 1.1), so about one point in six per axis lies outside; with ScaleLeft
    // 0 and ScaleWidth 1000, u = -0.05 gives x = -50.
    const double u = Unit(random_) * 1.2 - 0.1;
    const double v = Unit(random_) * 1.2 - 0.1;
    return {picture.ScaleLeft() + u * picture.ScaleWidth(), picture.ScaleTop() + v * picture.ScaleHeight()};
  }

  static std::string Text(Point p) { return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")"; }

  void Wheel(forms::User& user) {
    forms::PictureBox* picture = Picture();
    // Below(7) - 3 spans -3..3, so the delta is one of -360..360 in steps of 120, zero included.
    const int delta = 120 * (Below(random_, 7) - 3);
    // Without a picture, and one time in six otherwise, the wheel turns at a random pixel of the
    // form: twips divided into pixels, at least one, offset from the client origin.
    if (picture == nullptr || Below(random_, 6) == 0) {
      const int x = form_->ClientOrigin().x + Below(random_, std::max(form_->Width() / forms::kTwipsPerPixel, 1));
      const int y = form_->ClientOrigin().y + Below(random_, std::max(form_->Height() / forms::kTwipsPerPixel, 1));
      Note("wheel at " + std::to_string(x) + "," + std::to_string(y) + " by " + std::to_string(delta));
      user.WheelAt(x, y, delta);
      return;
    }
    const Point at = PointIn(*picture);
    Note("wheel " + picture->Id() + " at " + Text(at) + " by " + std::to_string(delta));
    user.Wheel(*picture, at, delta);
  }

  void Drag(forms::User& user) {
    forms::PictureBox* picture = Picture();
    if (picture == nullptr) return;
    // clang-format off
    static const std::vector<int> buttons = {forms::kLeftButton, forms::kMiddleButton, forms::kRightButton};
    // clang-format on
    const Point from = PointIn(*picture);
    const Point to = PointIn(*picture);
    const int button = OneOf(random_, buttons);
    const int moves = 1 + Below(random_, 5);
    Note("drag " + picture->Id() + " " + Text(from) + " to " + Text(to) + " button " + std::to_string(button));
    user.Drag(*picture, from, to, button, moves);
  }

  void Scroll(forms::User& user) {
    const std::vector<forms::Control*> targets = Targets({ControlKind::HScrollBar});
    if (targets.empty()) return;
    auto& bar = dynamic_cast<forms::HScrollBar&>(*OneOf(random_, targets));
    switch (Below(random_, 3)) {
      case 0: {
        // min and abs make the range work whichever bound is larger: Min 10 and Max 0 give 0 +
        // Below(11), a value 0..10.
        const int value = std::min(bar.Min(), bar.Max()) + Below(random_, std::abs(bar.Max() - bar.Min()) + 1);
        Note("scroll " + bar.Id() + " to " + std::to_string(value));
        user.Scroll(bar, value);
        return;
      }
      case 1: {
        const int direction = Below(random_, 2) == 0 ? -1 : 1;
        Note("scroll arrow " + bar.Id() + " " + std::to_string(direction));
        user.ScrollArrow(bar, direction);
        return;
      }
      default: {
        const int direction = Below(random_, 2) == 0 ? -1 : 1;
        Note("scroll page " + bar.Id() + " " + std::to_string(direction));
        user.ScrollPage(bar, direction);
        return;
      }
    }
  }

  RandomDialogAdapter& adapter_;
  RandomUi& ui_;
  RandomEngine random_;
  forms::Form* form_ = nullptr;
  RandomRun run_;
};

}  // namespace

// A random answer is queued only when the box offers a choice and the test queued none itself;
// while leaving_ is set and No is offered, it is No.
forms::MessageResult RandomUi::MessageBox(std::string_view text, std::string_view title, forms::MessageIcon icon,
                                          forms::MessageButtons buttons) {
  const std::vector<forms::MessageResult> offered = forms::OfferedAnswers(buttons);
  if (offered.size() > 1 && PendingAnswers() == 0) {
    const bool no = std::find(offered.begin(), offered.end(), forms::MessageResult::No) != offered.end();
    AddAnswer(leaving_ && no ? forms::MessageResult::No : OneOf(random_, offered));
  }
  return ScriptedUi::MessageBox(text, title, icon, buttons);
}

void RandomUi::ShowModal(forms::Form& form) {
  // A nested modal form gets this closing script only when the test has not scripted one.
  if (PendingScripts() == 0) {
    AddScript([this](forms::User& user) {
      // Up to eight close attempts with random answers; a last one runs with leaving_ set so any
      // offered No is taken, and the flag is then cleared for later questions.
      for (int tries = 0; tries < kNestedCloseTries && user.form().Visible(); ++tries) user.Close();
      // A user who keeps answering at random may keep it open; one who means to leave says No.
      leaving_ = true;
      if (user.form().Visible()) user.Close();
      leaving_ = false;
    });
  }
  ScriptedUi::ShowModal(form);
}

std::string RandomRun::Report() const {
  std::ostringstream out;
  out << "seed " << seed << ", action " << actions << ": " << failure << "\nthe last actions:\n";
  for (const std::string& action : recent) out << "  " << action << "\n";
  return out.str();
}

RandomRun RunRandomUser(RandomDialogAdapter& adapter, RandomUi& ui, std::uint64_t seed, long actions) {
  return Driver(adapter, ui, seed).Run(actions);
}

long RandomActionCount(long fallback) {
  const char* set = std::getenv("BEXEL_RANDOM_ACTIONS");
  if (set == nullptr || *set == '\0') return fallback;
  // Values below one, including text that strtol reads as 0, become a single action.
  return std::max(std::strtol(set, nullptr, 10), 1L);
}

std::vector<std::uint64_t> RandomSeeds(std::vector<std::uint64_t> fallback) {
  const char* set = std::getenv("BEXEL_RANDOM_SEED");
  if (set == nullptr || *set == '\0') return fallback;
  // A set seed replaces the whole fallback list with that one seed.
  return {std::strtoull(set, nullptr, 10)};
}

}  // namespace bexel::testing
