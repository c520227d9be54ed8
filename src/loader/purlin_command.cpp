/*
 * Runs the purlin dialog loop. It reads remembered settings, takes model space's count as the
 * base, then calls QiangLin again and again, feeding back the settings from each answer. A pick
 * code adds two picked points, a preview code simply repeats, and a confirm code records what was
 * drawn and saves the settings. Every answer is logged with the entity count after it. Any
 * RuntimeError turns the result into Failed with its message printed. RunPurlin wraps the loop and
 * its log into the command table's report.
 */
#include "loader/purlin_command.h"

#include "common/error.h"
#include "common/numbers.h"
#include "common/text_ops.h"
#include "loader/commands.h"
#include "purlin/settings_record.h"

namespace bexel::loader {

namespace {

constexpr const char* kStartPrompt = "指定起点(檩条:屋脊端;墙梁:下端)";
constexpr const char* kEndPrompt = "指定终点";

long ModelSpaceCount(host::Application& application) { return application.ActiveDocument()->ModelSpace()->Count(); }

// One decimal for each coordinate, for example "12.0,34.5".
std::string PointText(const host::Coordinates& p) { return FormatFixed(p.at(0), 1) + "," + FormatFixed(p.at(1), 1); }

// "INSERT name x,y xScale,yScale rotation" or "DIMENSION p1 p2 line rotation", entities from `first` on.
std::vector<std::string> Described(host::ModelSpace& space, long first) {
  std::vector<std::string> lines;
  // Every entity from `first` to the end gets one line; entities that are neither block references
  // nor rotated dimensions get only their object name.
  for (long i = first; i < space.Count(); ++i) {
    const auto entity = space.Item(i);
    if (const auto block = std::dynamic_pointer_cast<host::BlockReference>(entity)) {
      lines.push_back("INSERT " + block->Name() + " " + PointText(block->InsertionPoint()) + " " +
                      FormatFixed(block->XScaleFactor(), 3) + "," + FormatFixed(block->YScaleFactor(), 3) + " " +
                      FormatFixed(block->Rotation(), 4));
    } else if (const auto dim = std::dynamic_pointer_cast<host::DimRotated>(entity)) {
      lines.push_back("DIMENSION " + PointText(dim->ExtLine1Point()) + " " + PointText(dim->ExtLine2Point()) + " " +
                      PointText(dim->DimLinePoint()) + " " + FormatFixed(dim->Rotation(), 4));
    } else {
      lines.push_back(entity->ObjectName());
    }
  }
  return lines;
}

}  // namespace

PurlinCommandResult RunPurlinCommand(plugin::clsBexel& bexel, const std::shared_ptr<host::Application>& application,
                                     host::Registry* registry, picking::Picker& picker,
                                     const PurlinCommandOptions& options) {
  PurlinCommandResult result;
  try {
    // A null registry, or a missing value, starts the dialog with empty settings.
    std::string settings =
        registry != nullptr ? registry->ReadString(kShortNamesKey, kPurlinSettingsValue).value_or("") : "";
    // Taken once before the loop and passed unchanged to every call.
    result.baseCount = ModelSpaceCount(*application);
    for (;;) {
      const std::string answer =
          bexel.QiangLin(application, options.textHeight, settings, static_cast<std::int32_t>(result.baseCount));
      // Every answer is logged, including the cancel that ends the loop.
      result.calls.push_back({answer, ModelSpaceCount(*application)});
      const auto split = purlin::SplitPurlinResult(answer);
      // An answer that does not split counts as a cancel, and the status keeps its default of
      // Cancelled.
      if (!split) {
        picker.Print("已取消");
        return result;
      }
      // Each call starts from the settings the previous answer returned.
      settings = split->settings;
      if (split->code == purlin::kPickPointsCode) {
        const std::optional<Point> start = picker.PickPoint(kStartPrompt);
        // The end point is asked for only after a start point; cancelling either one ends the
        // command.
        const std::optional<Point> end = start ? picker.PickPoint(kEndPrompt) : std::nullopt;
        if (!end) {
          picker.Print("已取消，未布置节板");
          return result;
        }
        // The picked points go into the settings, and the loop calls QiangLin again.
        settings = purlin::WithPoints(settings, *start, *end);
      } else if (split->code != purlin::kPreviewCode && split->code != purlin::kConfirmCode) {
        throw RuntimeError(ErrorNumber::InvalidCall, "节板对话框返回了未知的结果“" + split->code + "”");
      } else if (split->code == purlin::kConfirmCode) {
        result.settings = settings;
        // Counts the entities added since the base count.
        result.entities = static_cast<int>(ModelSpaceCount(*application) - result.baseCount);
        result.layout = Described(*application->ActiveDocument()->ModelSpace(), result.baseCount);
        result.status = CommandStatus::Drawn;
        // A failure to save leaves the status Drawn and is reported only as a problem.
        try {
          if (registry != nullptr) registry->WriteString(kShortNamesKey, kPurlinSettingsValue, settings);
        } catch (const RuntimeError& error) {
          // The layout stands; only the next dialog starts without these settings.
          result.problems.push_back("节板设置未能保存：" + error.description());
          picker.Print(result.problems.back());
        }
        return result;
      }
    }
  } catch (const RuntimeError& error) {
    // Covers throws from the registry read, the dialog calls and unknown codes.
    result.status = CommandStatus::Failed;
    result.problems.push_back(error.description());
    picker.Print(error.description());
  }
  // Reached only after the catch, since every other path returns inside the loop.
  return result;
}

CommandResult RunPurlin(CommandContext& context) {
  // Runs with the default options, so the text height is 100.
  const PurlinCommandResult purlin =
      RunPurlinCommand(context.bexel, context.application, context.registry, context.picker);
  CommandResult result;
  result.status = purlin.status;
  // Any status other than Drawn, Cancelled included, gets the failure summary.
  result.summary = purlin.status == CommandStatus::Drawn ? "节板已布置" : "节板未能布置";
  result.entities = purlin.entities;
  result.problems = purlin.problems;
  if (!purlin.calls.empty()) {
    // Fields are the last call's code followed by its settings split on the separator, and stay
    // empty when that last answer was a cancel.
    if (const auto split = purlin::SplitPurlinResult(purlin.calls.back().result)) {
      result.fields = SplitText(split->settings, purlin::kPurlinSeparator);
      result.fields.insert(result.fields.begin(), split->code);
    }
  }
  result.section = "purlin";
  std::vector<std::string> codes;
  std::vector<std::string> results;
  std::vector<std::string> counts;
  for (const PurlinCall& call : purlin.calls) {
    const auto split = purlin::SplitPurlinResult(call.result);
    // An answer that does not split logs an empty code.
    codes.push_back(split ? split->code : "");
    results.push_back(call.result);
    // Counts are relative to the base: a base of 120 and 135 entities after the call give "15".
    counts.push_back(std::to_string(call.entitiesAfter - purlin.baseCount));
  }
  result.details = {{"baseCount", static_cast<long long>(purlin.baseCount)},
                    {"codes", codes},
                    {"results", results},
                    {"entitiesAboveBase", counts},
                    {"settings", purlin.settings},
                    {"layout", purlin.layout},
                    {"entities", static_cast<long long>(purlin.entities)},
                    {"problems", purlin.problems}};
  return result;
}

}  // namespace bexel::loader
