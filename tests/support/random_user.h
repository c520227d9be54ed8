#pragma once
// A random user for any dialog: seeded, reproducible runs of legal actions through the scripted
// user (typing, pasting, keys, clicks, check boxes, list picks, the wheel and drags on pictures,
// scroll bars, confirm, cancel, answers to questions), with the dialog's invariants checked
// after every action. No exception may escape an action.
//
// One adapter per dialog knows how to open it, its exits, the texts worth typing into it and
// what must hold while it is shown and after it closed:
//
//   RandomUi ui;
//   MyAdapter adapter(ui);
//   const RandomRun run = RunRandomUser(adapter, ui, /*seed=*/7, /*actions=*/5000);
//   EXPECT_TRUE(run.failure.empty()) << run.Report();
//
// A failure names the seed and the number of the action; the same seed repeats the run.
#include <cstdint>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "forms/scripted_ui.h"
#include "forms/user.h"

namespace bexel::testing {

using RandomEngine = std::mt19937_64;

// The scripted Ui of a random run: a question is answered with one of the answers its box
// offers, at random, and a dialog shown modally over the one under test (a help window) is
// closed by its close box, as a user who did not mean to open it would (answering its
// questions at random a few times, then with No).
class RandomUi : public forms::ScriptedUi {
 public:
  void Seed(std::uint64_t seed) { random_.seed(seed); }

  forms::MessageResult MessageBox(std::string_view text, std::string_view title, forms::MessageIcon icon,
                                  forms::MessageButtons buttons) override;
  void ShowModal(forms::Form& form) override;

 private:
  RandomEngine random_;
  bool leaving_ = false;
};

class RandomDialogAdapter {
 public:
  virtual ~RandomDialogAdapter() = default;

  // The dialog, loaded and shown for the user: a new one after the last one closed.
  virtual forms::Form& Open() = 0;
  // Controls the driver leaves to the adapter (exits, buttons that hide the dialog).
  virtual bool Excluded(const forms::Control& control) const = 0;
  // Texts a user may enter into `control`, good and bad; the driver adds rubbish of its own.
  virtual std::vector<std::string> Texts(const forms::Control& control) const = 0;

  // The exits, as a user takes them. The driver checks VerifyClosed when the dialog closed.
  virtual void Confirm(forms::User& user, RandomEngine& random) = 0;
  virtual void Cancel(forms::User& user, RandomEngine& random) = 0;
  // An action of the dialog's own (a pick on screen); none by default.
  virtual void Special(forms::User& /*user*/, RandomEngine& /*random*/) {}

  // What must hold while the dialog is shown, after every action: empty when it holds,
  // otherwise what does not.
  virtual std::string Verify() = 0;
  // What must hold after the dialog closed or hid itself (its result reads back into a new
  // dialog); `withResult` tells whether it closed with a result.
  virtual std::string VerifyClosed(bool& withResult) = 0;
};

struct RandomRun {
  std::uint64_t seed = 0;
  long actions = 0;                // actions taken (the failing one included)
  long confirmed = 0;              // dialogs closed with a result
  std::string failure;             // empty: every invariant held
  std::deque<std::string> recent;  // the last actions, oldest first

  std::string Report() const;
};

RandomRun RunRandomUser(RandomDialogAdapter& adapter, RandomUi& ui, std::uint64_t seed, long actions);

// The number of actions a test runs from each seed: the environment variable
// BEXEL_RANDOM_ACTIONS when set (for a long run), otherwise `fallback`.
long RandomActionCount(long fallback);
// The seeds a test runs: the one in BEXEL_RANDOM_SEED when set (to repeat a reported run, or to
// share a long run out among processes), otherwise `fallback`.
std::vector<std::uint64_t> RandomSeeds(std::vector<std::uint64_t> fallback);

}  // namespace bexel::testing
