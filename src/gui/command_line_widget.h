#pragma once
// The command line under the drawing: the lines the commands printed, the prompt, and the
// line the user types (Enter hands it on, Esc cancels).
#include <QWidget>
#include <functional>
#include <string>
#include <string_view>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace bexel::gui {

class CommandLineWidget : public QWidget {
 public:
  explicit CommandLineWidget(QWidget* parent = nullptr);

  void Append(std::string_view line);
  // The prompt before the input ("命令:" when no command asks).
  void SetPrompt(std::string_view prompt);
  std::string Prompt() const;
  // Everything printed so far, one line each.
  std::string History() const;
  QLineEdit& input() { return *input_; }

  std::function<void(std::string)> onEnter;
  std::function<void()> onEscape;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPlainTextEdit* history_;
  QLabel* prompt_;
  QLineEdit* input_;
};

// The prompt while no command runs.
inline constexpr const char* kCommandPrompt = "命令:";

}  // namespace bexel::gui
