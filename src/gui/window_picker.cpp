/*
 * Carries out the picker's waits. Each Pick* call prepares the view (pick mode, snap, rubber
 * band), then Wait sets wanted_ and runs a local QEventLoop. Clicked, Typed and Cancel, forwarded
 * from the window's events, read the input according to wanted_ and call Finish, which stores
 * answer_ and quits the loop. An entity pick collects clicks into selection_ until an empty Enter
 * ends it. lastPoint_ and lastPrompt_ carry over between picks of one command, and CommandStarted
 * clears them.
 */
#include "gui/window_picker.h"

#include "gui/command_line_widget.h"
#include "gui/drawing_view.h"
#include "viewer/command_input.h"

namespace bexel::gui {
namespace {

std::string Prompted(std::string_view prompt) { return std::string(prompt) + ":"; }

}  // namespace

WindowPicker::WindowPicker(DrawingView& view, CommandLineWidget& line, SceneSource scene)
    : view_(view), line_(line), scene_(std::move(scene)) {}

void WindowPicker::Print(std::string_view message) { line_.Append(message); }

void WindowPicker::CommandStarted() {
  lastPoint_.reset();
  lastPrompt_.clear();
}

std::optional<Point> WindowPicker::PickPoint(std::string_view prompt) {
  // A rubber band only to the second point of a pair, not from one pick of a repeated prompt.
  const bool pair = lastPoint_ && lastPrompt_ != prompt;
  view_.StartPick(pair ? lastPoint_ : std::nullopt);
  const Answer answer = Wait(Wanted::Point, prompt);
  view_.EndPick();
  lastPrompt_ = prompt;
  // A cancelled or empty pick keeps the earlier point, so a later "@dx,dy" in the same command
  // stays relative to the last point that was actually answered.
  if (answer.point) lastPoint_ = answer.point;
  return answer.point;
}

std::optional<std::string> WindowPicker::PickText(std::string_view prompt) {
  view_.StartPick(std::nullopt);
  // Snap is off while a text is picked and restored afterwards, so the clicked position is not
  // moved to a snap point before the hit test in Clicked.
  const bool snap = view_.Snap();
  view_.SetSnap(false);
  const Answer answer = Wait(Wanted::Text, prompt);
  view_.SetSnap(snap);
  view_.EndPick();
  return answer.text;
}

std::optional<picking::EntitySelection> WindowPicker::PickEntities(std::string_view prompt) {
  view_.StartPick(std::nullopt);
  const bool snap = view_.Snap();
  view_.SetSnap(false);
  // Both are cleared before waiting so that no entity or half-open window from an earlier
  // selection carries into this one.
  selection_.clear();
  corner_.reset();
  const Answer answer = Wait(Wanted::Entities, prompt);
  view_.SetSnap(snap);
  view_.SetSelectionWindow(std::nullopt);
  view_.SetHighlighted({});
  view_.EndPick();
  // Only an Enter (ended) returns the set, so an empty Enter with nothing chosen gives an empty
  // selection, not nullopt. Esc gives nullopt.
  if (!answer.ended) return std::nullopt;
  picking::EntitySelection chosen;
  chosen.entities.assign(selection_.begin(), selection_.end());
  selection_.clear();
  return chosen;
}

// With no corner open, a hit adds that entity and a miss opens a window at `at`. With a corner
// open, `at` closes the window. For example, corner (10,0) and at (0,5) give at.x < corner.x, so
// the crossing test is used.
void WindowPicker::Select(Point at) {
  const viewer::Scene& scene = scene_();
  if (corner_) {
    viewer::Box window;
    window.Add(*corner_);
    window.Add(at);
    // Left to right: wholly inside; right to left: crossing.
    Selected(at.x >= corner_->x ? scene.EntitiesInside(window) : scene.EntitiesCrossing(window));
    corner_.reset();
    view_.SetSelectionWindow(std::nullopt);
    return;
  }
  // The view's aperture divided by its scale gives the hit tolerance in drawing units. For
  // example, an aperture of 5 at scale 2 gives 2.5.
  const double tolerance = DrawingView::kAperture / view_.transform().scale();
  if (const auto hit = scene.HitEntity(at, tolerance)) {
    Selected({*hit});
    return;
  }
  corner_ = at;
  view_.SetSelectionWindow(at);
}

// Counts the entities that were new to the set. For example, 3 found with 1 already chosen prints
// "找到 3 个（1 个重复），总计 N 个". The highlight is redrawn from the whole set each time.
void WindowPicker::Selected(const std::vector<std::uint32_t>& entities) {
  std::size_t added = 0;
  for (std::uint32_t entity : entities) added += selection_.insert(entity).second ? 1 : 0;
  line_.Append("找到 " + std::to_string(entities.size()) + " 个" +
               (added < entities.size() ? "（" + std::to_string(entities.size() - added) + " 个重复）" : "") +
               "，总计 " + std::to_string(selection_.size()) + " 个");
  view_.SetHighlighted(std::vector<std::uint32_t>(selection_.begin(), selection_.end()));
}

WindowPicker::Answer WindowPicker::Wait(Wanted wanted, std::string_view prompt) {
  line_.SetPrompt(Prompted(prompt));
  scene_();  // the drawing as the command left it, before the user picks in it
  QEventLoop loop;
  wanted_ = wanted;
  loop_ = &loop;
  // answer_ is reset so that a Cancel, which finishes with an empty Answer, never returns an
  // earlier pick's values.
  answer_ = {};
  if (onWaiting) onWaiting();
  // onWaiting may already have answered. Finish then set wanted_ to None, so the loop is skipped
  // and answer_ already holds the answer.
  if (wanted_ != Wanted::None) loop.exec();
  loop_ = nullptr;
  wanted_ = Wanted::None;
  line_.SetPrompt(kCommandPrompt);
  return answer_;
}

// Clearing wanted_ here means that input arriving before the loop unwinds is ignored: Typed and
// Cancel return on None, and Clicked matches none of its cases.
void WindowPicker::Finish(Answer answer) {
  answer_ = std::move(answer);
  wanted_ = Wanted::None;
  if (loop_ != nullptr) loop_->quit();
}

// For a text pick, only a text entity within the aperture answers. Any other click prints a
// message and leaves the pick waiting.
void WindowPicker::Clicked(Point at) {
  if (wanted_ == Wanted::Entities) {
    Select(at);
    return;
  }
  if (wanted_ == Wanted::Point) {
    line_.Append(line_.Prompt() + " " + viewer::FormatPoint(at));
    Finish({at, std::nullopt, false});
    return;
  }
  if (wanted_ != Wanted::Text) return;
  const viewer::Scene& scene = scene_();
  const double tolerance = DrawingView::kAperture / view_.transform().scale();
  const auto hit = scene.HitEntity(at, tolerance);
  if (!hit || scene.entities[*hit].kind != viewer::EntityKind::Text) {
    line_.Append("所选对象不是文字");
    return;
  }
  line_.Append(line_.Prompt() + " " + scene.entities[*hit].text);
  Finish({std::nullopt, scene.entities[*hit].text, false});
}

// A blank or whitespace-only line ends any pick with ended set: a point or text pick then returns
// nullopt, and an entity pick returns its selection. Otherwise a text pick takes the line as
// typed, and points are parsed with lastPoint_ as the base for "@dx,dy".
void WindowPicker::Typed(const std::string& line) {
  if (wanted_ == Wanted::None) return;
  line_.Append(line_.Prompt() + " " + line);
  if (line.find_first_not_of(" \t") == std::string::npos) {
    Finish({std::nullopt, std::nullopt, true});
    return;
  }
  if (wanted_ == Wanted::Text) {
    Finish({std::nullopt, line, false});
    return;
  }
  const auto point = viewer::ParseTypedPoint(line, lastPoint_);
  if (wanted_ == Wanted::Entities) {
    if (point)
      Select(*point);
    else
      line_.Append("需要选择对象：在图中点取或开窗口，或输入 x,y，回车结束");
    return;
  }
  if (point) {
    Finish({point, std::nullopt, false});
    return;
  }
  line_.Append("需要点：输入 x,y 或 @dx,dy，或在图中点取");
}

void WindowPicker::Cancel() {
  if (wanted_ == Wanted::None) return;
  line_.Append("*取消*");
  Finish({});
}

}  // namespace bexel::gui
