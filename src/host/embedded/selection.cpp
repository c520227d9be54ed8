/*
 * Selection sets hold shared pointers to entities of one drawing and are owned by name in
 * SelectionSetsImpl. A set that was deleted, or whose collection is gone, is orphaned and refuses
 * every public call. Select fills a set from model space through PassesFilter, which matches each
 * entity's DXF type and text against wildcard patterns.
 */
#include "host/embedded/selection.h"

#include <algorithm>

#include "host/embedded/block.h"
#include "host/embedded/drawing.h"
#include "host/embedded/entity_kinds.h"
#include "host/embedded/kit/wildcard.h"
#include "host/embedded/refusal.h"

namespace bexel::host::embedded {
namespace {

// The DXF type (group 0) and the text (group 1) of an entity.
class FilterValues final : public EntityVisitor {
 public:
  std::string type;
  std::string text;
  void Visit(const LineImpl&) override { type = "LINE"; }
  void Visit(const PolylineImpl&) override { type = "LWPOLYLINE"; }
  void Visit(const ImportedPolylineImpl&) override { type = "POLYLINE"; }
  void Visit(const DimensionEntity&) override { type = "DIMENSION"; }
  void Visit(const TextImpl& t) override {
    type = "TEXT";
    text = t.data.text;
  }
  void Visit(const PointImpl&) override { type = "POINT"; }
  void Visit(const BlockReferenceImpl&) override { type = "INSERT"; }
  void Visit(const ForeignEntity& e) override { type = e.type; }
};

}  // namespace

bool PassesFilter(const DrawingEntity& entity, const std::vector<int>& filterType,
                  const std::vector<std::string>& filterData) {
  FilterValues values;
  entity.Accept(values);
  // Every condition must hold, so an empty filter passes every entity and two code-0 patterns must
  // both match. filterData must be at least as long as filterType; Select checks that the two
  // sizes are equal.
  for (std::size_t i = 0; i < filterType.size(); ++i) {
    const std::string& pattern = filterData[i];
    if (filterType[i] == 0) {
      // Only the pattern is upper-cased, so "line" matches a LINE entity.
      if (!kit::WildcardMatch(values.type, UpperAscii(pattern))) return false;
    } else if (!kit::WildcardMatch(values.text, pattern) || values.type != "TEXT") {
      return false;
    }
  }
  return true;
}

SelectionSetImpl::SelectionSetImpl(std::shared_ptr<Drawing> drawing, SelectionSetsImpl* owner, std::string name)
    : drawing_(std::move(drawing)), owner_(owner), name_(std::move(name)) {}

void SelectionSetImpl::CheckAlive() const {
  if (owner_ == nullptr) Refuse("选择集已被删除");
}

// Members deleted from the drawing stay in members_ but are skipped here, so Count and Item count
// and index only the live ones.
std::vector<std::shared_ptr<DrawingEntity>> SelectionSetImpl::Members() const {
  std::vector<std::shared_ptr<DrawingEntity>> alive;
  for (const auto& member : members_) {
    if (member->Alive()) alive.push_back(member);
  }
  return alive;
}

std::string SelectionSetImpl::Name() const {
  CheckAlive();
  return name_;
}
long SelectionSetImpl::Count() const {
  CheckAlive();
  return static_cast<long>(Members().size());
}

std::shared_ptr<host::Entity> SelectionSetImpl::Item(long index) const {
  CheckAlive();
  auto members = Members();
  CheckIndex(index, members.size());
  return members[static_cast<std::size_t>(index)]->Share();
}

void SelectionSetImpl::Clear() {
  CheckAlive();
  members_.clear();
}

void SelectionSetImpl::AddItems(const std::vector<std::shared_ptr<host::Entity>>& entities) {
  CheckAlive();
  std::vector<std::shared_ptr<DrawingEntity>> adding;
  for (const auto& entity : entities) {
    auto member = std::dynamic_pointer_cast<DrawingEntity>(entity);
    // Every entity is checked before any is added, so one bad entity leaves the set unchanged.
    if (!member || !member->Alive() || &member->drawing() != drawing_.get()) Refuse("对象无效：不是本图形中的对象");
    adding.push_back(std::move(member));
  }
  for (auto& member : adding) {
    // Duplicates are found by pointer identity and skipped.
    if (std::find(members_.begin(), members_.end(), member) == members_.end()) members_.push_back(std::move(member));
  }
}

void SelectionSetImpl::Select(int mode, const std::vector<int>& filterType,
                              const std::vector<std::string>& filterData) {
  CheckAlive();
  if (mode != kSelectAll) Refuse("选择模式无效：只支持全部选择（5）");
  if (filterType.size() != filterData.size()) Refuse("过滤条件无效：组码与值的个数不同");
  for (int code : filterType) {
    if (code != 0 && code != 1) Refuse("过滤条件无效：不支持组码 " + std::to_string(code));
  }
  for (const auto& entity : drawing_->ModelSpace().Entities()) {
    if (PassesFilter(*entity, filterType, filterData) &&
        std::find(members_.begin(), members_.end(), entity) == members_.end()) {
      members_.push_back(entity);
    }
  }
}

void SelectionSetImpl::Delete() {
  CheckAlive();
  // Remove orphans this set, so the owner is copied into a local first. Remove looks the set up
  // through Name, which calls CheckAlive, and that still passes at this point.
  SelectionSetsImpl* owner = owner_;
  owner->Remove(*this);
}

SelectionSetsImpl::~SelectionSetsImpl() {
  // Callers may still hold sets after the collection is gone; orphaning makes those sets refuse
  // calls instead of reaching the collection.
  for (auto& [name, set] : sets_) set->Orphan();
}

std::shared_ptr<host::SelectionSet> SelectionSetsImpl::Item(const std::string& name) const {
  auto found = sets_.find(UpperAscii(name));
  if (found == sets_.end()) Refuse("选择集“" + name + "”不存在");
  return found->second;
}

std::shared_ptr<host::SelectionSet> SelectionSetsImpl::Add(const std::string& name) {
  if (name.empty()) Refuse("选择集名称无效");
  const std::string key = UpperAscii(name);
  // Names are unique without regard to ASCII case, so "Sel" is refused when "SEL" exists.
  if (sets_.count(key) != 0) Refuse("选择集“" + name + "”已存在");
  auto set = std::make_shared<SelectionSetImpl>(drawing_, this, name);
  sets_.emplace(key, set);
  return set;
}

void SelectionSetsImpl::Remove(const SelectionSetImpl& set) {
  auto found = sets_.find(UpperAscii(set.Name()));
  // The identity check stops a set from removing a different set that now has its name.
  if (found == sets_.end() || found->second.get() != &set) return;
  auto keep = found->second;
  sets_.erase(found);
  keep->Orphan();
}

}  // namespace bexel::host::embedded
