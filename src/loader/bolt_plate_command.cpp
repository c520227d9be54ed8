/*
 * Runs the bolt-hole command: the dialog's answer becomes a BoltPlateOrder, the drawing is checked
 * for the plate's layers, and the user picks the origin. LayOutBoltPlate then computes every
 * entity, and the three Draw helpers add them to model space. The helpers share one Drawn tally,
 * so an entity that fails does not stop the rest; RunBoltHoles turns the tally into problems
 * afterwards. A RuntimeError raised after the dialog ends as a Failed result instead of leaving
 * the function.
 */
#include "loader/bolt_plate_command.h"

#include "common/error.h"
#include "loader/drawing_layers.h"
#include "loader/session_guard.h"

namespace bexel::loader {
namespace {

constexpr const char* kOriginPrompt = "指定端板上端中点";
constexpr const char* kSection = "boltPlate";
constexpr const char* kDimensionLayer = "H_标注详";
constexpr const char* kPlateLayers[] = {kPlateLayer, kHoleLayer, kHiddenLayer, kTextLayer, kDimensionLayer};

host::Coordinates P3(Point p) { return {p.x, p.y, 0}; }

// Called once per problem: the summary is overwritten each time, but every problem is kept and
// printed.
void Fail(CommandResult& result, picking::Picker& picker, const std::string& problem) {
  result.status = CommandStatus::Failed;
  result.summary = "端板未能绘制";
  result.problems.push_back(problem);
  picker.Print(problem);
}

// The layers the drawing lacks: a layer the host refuses for a probe line.
std::vector<std::string> MissingLayers(host::ModelSpace& space) {
  std::vector<std::string> missing;
  for (const char* layer : kPlateLayers) {
    // A new probe line is made for each layer and deleted after each attempt, whether the layer
    // was accepted or refused.
    auto probe = space.AddLine({0, 0, 0}, {1, 0, 0});
    try {
      probe->SetLayer(layer);
    } catch (const RuntimeError&) {
      missing.push_back(layer);
    }
    probe->Delete();
  }
  return missing;
}

std::shared_ptr<host::Entity> Last(host::ModelSpace& space) { return space.Item(space.Count() - 1); }

// Failures shared by the Draw helpers: the count of entities not drawn and, for texts, the host's
// message.
struct Drawn {
  int failures = 0;
  std::vector<std::string> messages;
};

void DrawPolylines(plugin::clsBexel& bexel, host::ModelSpace& space, const BoltPlateSheet& sheet, Drawn& drawn) {
  for (const SheetPolyline& p : sheet.polylines) {
    host::Coordinates points;
    for (Point q : p.points) {
      points.push_back(q.x);
      points.push_back(q.y);
    }
    // Points are passed flat as x, y pairs; the last argument is -1 for a closed outline and 0 for
    // an open one. A false return counts as a failure and skips setting the width.
    if (!bexel.j1hkqlk(points, p.layer, static_cast<std::int16_t>(p.colour), p.closed ? -1 : 0)) {
      ++drawn.failures;
      continue;
    }
    // Only solid holes carry a width; it is set on the last item of model space when that item is
    // a lightweight polyline.
    if (p.width > 0) {
      if (auto polyline = std::dynamic_pointer_cast<host::LightWeightPolyline>(Last(space))) {
        polyline->SetConstantWidth(p.width);
      }
    }
  }
}

void DrawDimensions(plugin::clsBexel& bexel, host::ModelSpace& space, const BoltPlateSheet& sheet, Drawn& drawn) {
  for (const SheetDimension& d : sheet.dimensions) {
    if (!bexel.k1gjdfh(P3(d.ext1), P3(d.ext2), P3(d.line), d.rotation)) {
      ++drawn.failures;
      continue;
    }
    if (auto dimension = std::dynamic_pointer_cast<host::Dimension>(Last(space))) {
      // Dimensions read in plate millimetres: at magnification 0.2 a 100 mm distance is drawn 20
      // long, and the factor 5 makes it read 100.
      dimension->SetLinearScaleFactor(sheet.linearScale);
    }
  }
}

void DrawTexts(host::ModelSpace& space, const BoltPlateSheet& sheet, Drawn& drawn) {
  for (const SheetText& t : sheet.texts) {
    // Each text has its own try, so a refused text is recorded and the next one is still drawn.
    try {
      auto text = space.AddText(t.text, P3(t.at), t.height);
      text->SetLayer(kTextLayer);
      text->SetColor(host::kColorByLayer);
      text->SetLinetype("ByLayer");
      text->SetLineweight(host::kLineweightByLayer);
      text->SetStyleName(kTextStyle);
      text->SetAlignment(host::kAlignmentMiddle);
      text->SetTextAlignmentPoint(P3(t.at));
      text->SetRotation(t.rotation);
    } catch (const RuntimeError& error) {
      ++drawn.failures;
      drawn.messages.push_back("端板标题未能绘制：" + error.description());
    }
  }
}

void Describe(CommandResult& result, const BoltPlateSheet& sheet, Point origin, const BoltPlateOrder& order) {
  std::vector<std::string> texts;
  for (const SheetText& t : sheet.texts) texts.push_back(t.text);
  result.details = {{"origin", origin},
                    {"angle", order.angle},
                    {"magnification", order.magnification},
                    {"holes", static_cast<long long>(sheet.holes.size())},
                    {"polylines", static_cast<long long>(sheet.polylines.size())},
                    {"dimensions", static_cast<long long>(sheet.dimensions.size())},
                    {"texts", texts}};
}

}  // namespace

CommandResult RunBoltHoles(CommandContext& context) {
  CommandResult result;
  result.section = kSection;
  plugin::clsBexel& bexel = context.bexel;
  picking::Picker& picker = context.picker;
  // Held to the end of the function, so its destructor runs on every return and on any exception.
  SessionGuard release(bexel);
  bexel.shouhg38(context.application, 0, {0, 0, 0}, 0);
  result.fields = bexel.DaKong();
  // An empty answer means the dialog was cancelled; the status stays at its default, Cancelled.
  if (result.fields.empty()) {
    result.summary = "已取消";
    picker.Print("已取消");
    return result;
  }
  try {
    const BoltPlateOrder order = BoltPlateFromResult(result.fields);
    auto space = context.application->ActiveDocument()->ModelSpace();
    // Checked before the pick, so the user is not asked for a point when the plate cannot be
    // drawn.
    if (const auto missing = MissingLayers(*space); !missing.empty()) {
      std::string names;
      for (const std::string& layer : missing) names += (names.empty() ? "“" : "、“") + layer + "”";
      Fail(result, picker, "图形缺少图层" + names + "，请用 trabex new 按样板生成图形");
      return result;
    }
    const std::optional<Point> origin = picker.PickPoint(kOriginPrompt);
    if (!origin) {
      result.summary = "已取消，未绘制端板";
      picker.Print(result.summary);
      return result;
    }
    const BoltPlateSheet sheet = LayOutBoltPlate(order, *origin);
    bexel.gh6ds3g5(static_cast<float>(sheet.dimensionScale));
    // entities is the growth of model space over all three helpers, so it counts only what was
    // actually added.
    const long before = space->Count();
    Drawn drawn;
    DrawPolylines(bexel, *space, sheet, drawn);
    DrawDimensions(bexel, *space, sheet, drawn);
    DrawTexts(*space, sheet, drawn);
    result.entities = static_cast<int>(space->Count() - before);
    // Details are filled before the failure check, so a partly drawn plate still reports its
    // layout.
    Describe(result, sheet, *origin, order);
    // Each text error becomes a problem, then one more problem gives the count; any failure makes
    // the result Failed, while the entities already drawn stay.
    for (const std::string& message : drawn.messages) Fail(result, picker, message);
    if (drawn.failures > 0) {
      Fail(result, picker, "端板有" + std::to_string(drawn.failures) + "个图元未能绘制");
      return result;
    }
    result.status = CommandStatus::Drawn;
    result.summary = "端板已绘制";
  } catch (const RuntimeError& error) {
    Fail(result, picker, error.description());
  }
  return result;
}

}  // namespace bexel::loader
