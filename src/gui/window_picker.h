#pragma once
// The loader's Picker on the drawing window: each pick shows its prompt on the command line and
// runs a nested event loop (as a modal dialog does) until the user clicks the drawing (a point,
// snapped; a text entity for a text), types an answer ("x,y", "@dx,dy"; a text's string) and
// Enter, or cancels with Esc (an empty Enter ends a point pick too). The second point of a
// pair shows a rubber band from the first.
//
// Entities are selected as in a CAD host: a click on an entity adds it; a click beside any
// entity opens a window that the next click (or the release of a drag) closes: drawn from left
// to right it takes the entities wholly inside it (shown solid), from right to left every entity
// it touches (a crossing window, shown dashed). The chosen entities are highlighted; Enter ends
// the selection, Esc cancels it.
#include <QEventLoop>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "picking/picker.h"
#include "viewer/scene.h"

namespace bexel::gui {

class CommandLineWidget;
class DrawingView;

class WindowPicker : public picking::Picker {
 public:
  // The scene the view shows, brought up to date with the drawing.
  using SceneSource = std::function<const viewer::Scene&()>;
  WindowPicker(DrawingView& view, CommandLineWidget& line, SceneSource scene);

  std::optional<Point> PickPoint(std::string_view prompt) override;
  std::optional<std::string> PickText(std::string_view prompt) override;
  std::optional<picking::EntitySelection> PickEntities(std::string_view prompt) override;
  void Print(std::string_view message) override;

  // Input while a pick waits (the window forwards it); each returns whether the pick took it.
  bool Waiting() const { return wanted_ != Wanted::None; }
  void Clicked(Point at);
  void Typed(const std::string& line);
  void Cancel();
  // A new command begins: no rubber band from an earlier command's point.
  void CommandStarted();

  // Called when a pick begins waiting (tests answer from here).
  std::function<void()> onWaiting;

 private:
  enum class Wanted { None, Point, Text, Entities };
  struct Answer {
    std::optional<Point> point;
    std::optional<std::string> text;
    bool ended = false;  // Enter, not Esc
  };
  Answer Wait(Wanted wanted, std::string_view prompt);
  void Finish(Answer answer);
  // A click or a typed point while entities are selected.
  void Select(Point at);
  void Selected(const std::vector<std::uint32_t>& entities);

  DrawingView& view_;
  CommandLineWidget& line_;
  SceneSource scene_;
  Wanted wanted_ = Wanted::None;
  QEventLoop* loop_ = nullptr;
  Answer answer_;
  std::optional<Point> lastPoint_;
  std::string lastPrompt_;
  std::set<std::uint32_t> selection_;
  std::optional<Point> corner_;  // the first corner of a selection window
};

}  // namespace bexel::gui
