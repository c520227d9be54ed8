/*
 * Builds the command line panel: a read-only history above a prompt label and a frameless input
 * line. Entered text is read and cleared before onEnter runs, so the callback finds an empty field
 * and may print or change the prompt. Esc in the input is caught by the event filter, which clears
 * the field and calls onEscape.
 */
#include "gui/command_line_widget.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "gui/qt_convert.h"

namespace bexel::gui {
namespace {

constexpr int kHistoryLines = 4;

}  // namespace

CommandLineWidget::CommandLineWidget(QWidget* parent)
    : QWidget(parent), history_(new QPlainTextEdit(this)), prompt_(new QLabel(this)), input_(new QLineEdit(this)) {
  history_->setReadOnly(true);
  // The history never takes the focus, so clicking it leaves the keyboard in the input.
  history_->setFocusPolicy(Qt::NoFocus);
  // Past 2000 blocks the oldest lines are dropped, which bounds the memory the history uses.
  history_->setMaximumBlockCount(2000);
  // Tall enough for kHistoryLines lines plus a 10-pixel allowance.
  history_->setFixedHeight(history_->fontMetrics().lineSpacing() * kHistoryLines + 10);
  input_->setFrame(false);
  input_->installEventFilter(this);
  auto* line = new QHBoxLayout;
  line->setContentsMargins(4, 0, 4, 2);
  line->addWidget(prompt_);
  line->addWidget(input_, 1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(history_);
  layout->addLayout(line);
  SetPrompt(kCommandPrompt);
  QObject::connect(input_, &QLineEdit::returnPressed, this, [this] {
    const std::string text = ToUtf8(input_->text());
    input_->clear();
    if (onEnter) onEnter(text);
  });
}

void CommandLineWidget::Append(std::string_view line) {
  history_->appendPlainText(ToQString(line));
  history_->ensureCursorVisible();
}

void CommandLineWidget::SetPrompt(std::string_view prompt) { prompt_->setText(ToQString(prompt)); }

std::string CommandLineWidget::Prompt() const { return ToUtf8(prompt_->text()); }

std::string CommandLineWidget::History() const { return ToUtf8(history_->toPlainText()); }

bool CommandLineWidget::eventFilter(QObject* watched, QEvent* event) {
  if (watched == input_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    input_->clear();
    if (onEscape) onEscape();
    // Returning true keeps Escape from reaching the line edit or its parents.
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace bexel::gui
