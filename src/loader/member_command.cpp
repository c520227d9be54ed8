/*
 * Runs the member command from the dialog to the finished drawing. The dialog is asked, and asked
 * again after each on-screen spec pick. Its fields become a MemberOrder, the start and end are
 * picked, and the member is laid out as a sheet. The sheet is drawn into model space, numbered,
 * optionally made a block, and its bill of materials is written. Every outcome collects in a
 * MemberCommandResult, which ToCommandResult turns into the table's neutral CommandResult.
 * Problems go through Fail, so what is printed and what is reported are the same text.
 */
#include "loader/member_command.h"

#include "common/error.h"
#include "common/numbers.h"
#include "loader/bill_of_materials.h"
#include "loader/drawing_layers.h"
#include "loader/member_block.h"
#include "loader/member_marks.h"
#include "loader/member_order.h"
#include "loader/session_guard.h"
#include "loader/sheet_drawing.h"

namespace bexel::loader {

namespace {

constexpr const char* kPickSpecPrompt = "选择规格文字";
constexpr const char* kStartPrompt = "指定构件起点";
constexpr const char* kEndPrompt = "指定构件终点";

std::vector<std::string> AskDialog(plugin::clsBexel& bexel, picking::Picker& picker,
                                   const MemberCommandOptions& options) {
  std::vector<std::string> fields = bexel.jkdf4u(options.textColour, options.textScale, options.textLayer, "");
  // A single field "2" is the dialog's request for an on-screen pick; any other answer, an empty
  // one included, ends the loop.
  while (fields.size() == 1 && fields[0] == "2") {
    const std::optional<std::string> spec = picker.PickText(kPickSpecPrompt);
    fields = bexel.jkdf4u(options.textColour, options.textScale, options.textLayer, spec.value_or(""));
  }
  return fields;
}

// The start point, and the end point when the length is not fixed; an end point that leaves the
// member shorter than the least length is asked for again. Nothing when a pick is cancelled.
std::optional<MemberPlacement> PlaceByPicks(const MemberOrder& order, picking::Picker& picker) {
  const std::optional<Point> start = picker.PickPoint(kStartPrompt);
  if (!start) return std::nullopt;
  if (order.lengthFixed) return PlaceMember(order, *start, std::nullopt);
  while (true) {
    const std::optional<Point> end = picker.PickPoint(kEndPrompt);
    if (!end) return std::nullopt;
    const MemberPlacement placement = PlacementOf(order, *start, end);
    // A placement that is too short prints its length rounded to a whole number and asks for the
    // end again, keeping the same start.
    if (placement.length >= kLeastMemberLength) return placement;
    picker.Print("终点离起点太近：构件长度" + FormatFixed(placement.length, 0) + "小于200，请重新指定终点");
  }
}

void Fail(MemberCommandResult& result, picking::Picker& picker, const std::string& problem) {
  result.status = CommandStatus::Failed;
  result.problems.push_back(problem);
  picker.Print(problem);
}

// The bill of materials of the drawn member. A bill that cannot be written fails the command,
// so that the drawing is not saved without the bill asked for.
void WriteBill(MemberCommandResult& result, picking::Picker& picker, const MemberOrder& order,
               const std::filesystem::path& file) {
  const PartsList parts = ListParts(result.sheet->params, order.detail.numbering, order.detail.firstNumber);
  // With the detail off, the bill is named after the spec text and counts one member.
  const std::string name = order.detail.on ? order.detail.memberName : order.specText;
  const int count = order.detail.on ? order.detail.count : 1;
  try {
    WriteBillOfMaterials(file, parts, name, count);
    picker.Print("材料表已写入：" + file.string());
  } catch (const RuntimeError& error) {
    // A bill that cannot be written turns the result to Failed, although the member stays drawn.
    Fail(result, picker, "材料表未能写入" + file.string() + "：" + error.description());
  }
}

std::vector<std::shared_ptr<host::Entity>> EntitiesFrom(host::ModelSpace& space, long first) {
  std::vector<std::shared_ptr<host::Entity>> entities;
  // Relies on the new entities following index `first`, which is the model-space count taken
  // before drawing.
  for (long i = first; i < space.Count(); ++i) entities.push_back(space.Item(i));
  return entities;
}

void Draw(MemberCommandResult& result, plugin::clsBexel& bexel, host::Document& document, picking::Picker& picker,
          const MemberOrder& order, const MemberSheet& sheet) {
  auto space = document.ModelSpace();
  const long before = space->Count();
  const DrawnSheet drawn = DrawSheet(bexel, *space, sheet);
  // Counted before the failure check, so a partly drawn member still reports the entities it left.
  result.entities = static_cast<int>(space->Count() - before);
  for (const std::string& message : drawn.messages) Fail(result, picker, message);
  // Every message is recorded and printed, but only drawn.failures stops the member from being
  // numbered.
  if (drawn.failures > 0) {
    Fail(result, picker, "构件有" + std::to_string(drawn.failures) + "个图元未能绘制");
    return;
  }
  const long number = NextMemberNumber(document);
  // Every entity the member added gets the same number; the block reference receives it again
  // below.
  MarkMember(EntitiesFrom(*space, before), number);
  if (order.block) {
    try {
      result.blockName = GatherIntoBlock(document, EntitiesFrom(*space, before), sheet.start, kOutlineLayer);
      // Recounted because GatherIntoBlock removed the drawn entities and added one reference.
      result.entities = static_cast<int>(space->Count() - before);
      MarkMember(EntitiesFrom(*space, before), number);  // the block reference
    } catch (const RuntimeError& error) {
      // The drawn entities are still in place and numbered; they are only not gathered.
      Fail(result, picker, "构件未能制成图块：" + error.description());
      return;
    }
  }
  result.status = CommandStatus::Drawn;
}

}  // namespace

MemberCommandResult RunMemberCommand(plugin::clsBexel& bexel, const std::shared_ptr<host::Application>& application,
                                     picking::Picker& picker, const MemberCommandOptions& options) {
  MemberCommandResult result;
  // Constructed before the session call, so its lifetime spans every return and exception below.
  SessionGuard release(bexel);
  bexel.shouhg38(application, 0, {0, 0, 0}, 0);
  bexel.gh6ds3g5(options.dimensionScale);
  result.fields = AskDialog(bexel, picker, options);
  // An empty answer is the dialog's cancel, and the status stays Cancelled.
  if (result.fields.empty()) {
    picker.Print("已取消");
    return result;
  }
  try {
    const MemberOrder order = MemberFromResult(result.fields);
    const std::optional<MemberPlacement> placement = PlaceByPicks(order, picker);
    if (!placement) {
      picker.Print("已取消，未绘制构件");
      return result;
    }
    // Stored before drawing, so the report still has the sheet when drawing fails.
    result.sheet = LayOutMember(order, *placement, options.dimensionGap);
    auto document = application->ActiveDocument();
    Draw(result, bexel, *document, picker, order, *result.sheet);
    // A bill is written only for a fully drawn member, and only when a file was named.
    if (result.status == CommandStatus::Drawn && !options.billOfMaterials.empty()) {
      WriteBill(result, picker, order, options.billOfMaterials);
    }
  } catch (const RuntimeError& error) {
    // This catches the errors from reading fields, placing, laying out and drawing.
    Fail(result, picker, error.description());
  }
  return result;
}

CommandResult ToCommandResult(const MemberCommandResult& member) {
  CommandResult result;
  result.status = member.status;
  result.summary = member.status == CommandStatus::Drawn ? "构件已绘制" : "构件未能绘制";
  result.fields = member.fields;
  result.entities = member.entities;
  result.problems = member.problems;
  result.section = "member";
  auto& details = result.details;
  details = {{"entities", static_cast<long long>(member.entities)},
             {"block", member.blockName},
             {"problems", member.problems}};
  // The geometry details appear only once a sheet was laid out, even if drawing it then failed.
  if (const auto& sheet = member.sheet) {
    details.push_back({"start", sheet->start});
    details.push_back({"end", sheet->end});
    details.push_back({"length", sheet->params.length});
    details.push_back({"angle", sheet->params.angle});
    details.push_back({"lines", static_cast<long long>(sheet->lines.size())});
    details.push_back({"dimensions", static_cast<long long>(sheet->dimensions.size())});
    details.push_back({"label", sheet->Label() ? DetailValue(sheet->Label()->text) : DetailValue(nullptr)});
  }
  return result;
}

CommandResult RunMember(CommandContext& context) {
  MemberCommandOptions options;
  // Only the bill path comes from the context; every other option keeps its default.
  options.billOfMaterials = context.billOfMaterials;
  return ToCommandResult(RunMemberCommand(context.bexel, context.application, context.picker, options));
}

}  // namespace bexel::loader
