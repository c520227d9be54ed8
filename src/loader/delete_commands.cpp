/*
 * Two commands that remove member entities, sharing one picking step. PickMembers turns a
 * selection into a set of member numbers, and MemberEntities lists a container's entities that
 * carry those numbers, last first. RunDeleteMembers deletes everything of the picked members and
 * then tries to delete the block definitions their references named. RunDeleteMarks deletes only
 * auxiliary-layer entities, in model space and inside the members' blocks, and treats an empty
 * pick as every member. Finished derives the status from the number deleted.
 */
#include "loader/delete_commands.h"

#include <set>
#include <string>

#include "common/error.h"
#include "common/text_ops.h"
#include "loader/drawing_layers.h"
#include "loader/member_marks.h"

namespace bexel::loader {
namespace {

constexpr const char* kPickMemberPrompt = "选择H钢构件（回车结束）";
constexpr const char* kPickMarksPrompt = "选择要删除辅助线的H钢构件（直接回车：全部构件）";

// The members of the entities the user selects (a point on any entity of each, or a window in
// the drawing window), until the selection ends; nothing when the user cancels it.
std::optional<std::set<long>> PickMembers(host::Document& document, picking::Picker& picker, const char* prompt) {
  const std::optional<picking::EntitySelection> selection = picker.PickEntities(prompt);
  if (!selection) return std::nullopt;
  std::set<long> members;
  auto space = document.ModelSpace();
  for (long index : selection->entities) {
    // Indexes outside model space are skipped, and an entity without a member number adds nothing.
    if (index < 0 || index >= space->Count()) continue;
    if (const auto number = MemberNumber(*space->Item(index))) members.insert(*number);
  }
  for (const Point& at : selection->points) {
    // A picked point adds the member found there; a point with no member only prints a message.
    if (const auto number = MemberAt(document, at)) {
      members.insert(*number);
    } else {
      picker.Print("此处没有H钢构件");
    }
  }
  // A selection without members gives an empty set rather than a cancel; RunDeleteMarks reads that
  // as all members.
  if (!selection->entities.empty() && members.empty()) picker.Print("所选对象中没有H钢构件");
  return members;
}

CommandResult Cancelled(CommandContext& context) {
  CommandResult result;
  result.status = CommandStatus::Cancelled;
  result.summary = "已取消";
  context.picker.Print("已取消");
  return result;
}

// An entity without a member number is never chosen, even when all is set.
bool Chosen(const std::set<long>& members, const std::optional<long>& number, bool all) {
  return number && (all || members.contains(*number));
}

// The entities of a container that belong to the chosen members, last first (so that deleting
// them keeps the indexes of the rest).
std::vector<std::shared_ptr<host::Entity>> MemberEntities(const host::EntityCollection& container,
                                                          const std::set<long>& members, bool all) {
  std::vector<std::shared_ptr<host::Entity>> found;
  for (long i = container.Count() - 1; i >= 0; --i) {
    auto entity = container.Item(i);
    if (Chosen(members, MemberNumber(*entity), all)) found.push_back(entity);
  }
  return found;
}

CommandResult Finished(int deleted, std::string summary, std::string section) {
  CommandResult result;
  // Deleting nothing ends as Done, so the drawing counts as changed only when at least one entity
  // was removed.
  result.status = deleted > 0 ? CommandStatus::Drawn : CommandStatus::Done;
  result.summary = std::move(summary);
  result.section = std::move(section);
  result.details = {{"deleted", static_cast<long long>(deleted)}};
  return result;
}

}  // namespace

CommandResult RunDeleteMembers(CommandContext& context) {
  auto document = context.application->ActiveDocument();
  const std::optional<std::set<long>> picked = PickMembers(*document, context.picker, kPickMemberPrompt);
  if (!picked) return Cancelled(context);
  const std::set<long>& members = *picked;
  // An empty pick deletes nothing, and the status stays at its default, Cancelled.
  if (members.empty()) {
    CommandResult result;
    result.summary = "未选中H钢构件";
    context.picker.Print("已取消");
    return result;
  }
  std::set<std::string> blocks;
  int deleted = 0;
  // Block names are collected while deleting, so each definition is tried once, after all the
  // picked members' references are gone.
  for (const auto& entity : MemberEntities(*document->ModelSpace(), members, false)) {
    if (const auto reference = std::dynamic_pointer_cast<host::BlockReference>(entity))
      blocks.insert(reference->Name());
    entity->Delete();
    ++deleted;
  }
  auto drawingBlocks = document->Blocks();
  for (const std::string& name : blocks) {
    try {
      // A definition the host refuses to delete stays in the drawing.
      drawingBlocks->Item(name)->Delete();
    } catch (const RuntimeError&) {
      // still referenced elsewhere (a copy of the reference): the block stays
    }
  }
  // The summary counts members, while the deleted detail counts entities.
  CommandResult result = Finished(deleted, "已删除" + std::to_string(members.size()) + "个H钢构件", "deleteMembers");
  result.details.push_back({"members", static_cast<long long>(members.size())});
  return result;
}

CommandResult RunDeleteMarks(CommandContext& context) {
  auto document = context.application->ActiveDocument();
  const std::optional<std::set<long>> picked = PickMembers(*document, context.picker, kPickMarksPrompt);
  if (!picked) return Cancelled(context);
  const std::set<long>& members = *picked;
  // An empty pick means every member, because Chosen then needs only a member number.
  const bool all = members.empty();
  int deleted = 0;
  auto deleteMarks = [&](const host::EntityCollection& container) {
    for (const auto& entity : MemberEntities(container, members, all)) {
      // Only entities on the auxiliary layer are deleted; the rest of the member stays.
      if (!EqualsIgnoreCase(entity->Layer(), kAuxiliaryLayer)) continue;
      entity->Delete();
      ++deleted;
    }
  };
  auto space = document->ModelSpace();
  deleteMarks(*space);
  // A member drawn as a block keeps its marks in its own block.
  std::set<std::string> blocks;
  for (const auto& entity : MemberEntities(*space, members, all)) {
    if (const auto reference = std::dynamic_pointer_cast<host::BlockReference>(entity))
      blocks.insert(reference->Name());
  }
  auto drawingBlocks = document->Blocks();
  // Inside a block, an entity is deleted only when it carries a chosen member number and lies on
  // the auxiliary layer.
  for (const std::string& name : blocks) deleteMarks(*drawingBlocks->Item(name));
  // The message is printed only when nothing was deleted anywhere, in model space or in any block.
  if (deleted == 0) context.picker.Print("没有可删除的辅助线");
  return Finished(deleted, all ? "已删除全部构件的辅助线" : "已删除所选构件的辅助线", "deleteMarks");
}

}  // namespace bexel::loader
