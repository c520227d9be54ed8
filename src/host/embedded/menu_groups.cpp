/*
 * Keeps the application's menu groups, each with its tool bars, as shared objects in the order
 * they were added. Item hands out those same objects, so a change made through one handle is seen
 * through every other.
 */
#include "host/embedded/menu_groups.h"

#include "host/embedded/block.h"
#include "host/embedded/drawing.h"

namespace bexel::host::embedded {
namespace {

class ToolbarsImpl final : public host::Toolbars {
 public:
  explicit ToolbarsImpl(std::vector<std::shared_ptr<ToolbarImpl>> toolbars) : toolbars_(std::move(toolbars)) {}
  long Count() const override { return static_cast<long>(toolbars_.size()); }
  std::shared_ptr<host::Toolbar> Item(long index) const override {
    CheckIndex(index, toolbars_.size());
    return toolbars_[static_cast<std::size_t>(index)];
  }

 private:
  std::vector<std::shared_ptr<ToolbarImpl>> toolbars_;
};

}  // namespace

// The vector is copied into the collection, so the collection is a snapshot: a tool bar added
// later does not show in a collection taken before.
std::shared_ptr<host::Toolbars> MenuGroupImpl::Toolbars() const { return std::make_shared<ToolbarsImpl>(toolbars_); }

std::shared_ptr<ToolbarImpl> MenuGroupImpl::AddToolbar(std::string name, std::string tag, bool visible) {
  toolbars_.push_back(std::make_shared<ToolbarImpl>(std::move(name), std::move(tag), visible));
  return toolbars_.back();
}

std::shared_ptr<host::MenuGroup> MenuGroupsImpl::Item(long index) const {
  CheckIndex(index, groups_.size());
  return groups_[static_cast<std::size_t>(index)];
}

std::shared_ptr<MenuGroupImpl> MenuGroupsImpl::Add(std::string name) {
  groups_.push_back(std::make_shared<MenuGroupImpl>(std::move(name)));
  return groups_.back();
}

// Names are compared in ASCII upper case, so "acad" removes "ACAD", and every group of that name
// is removed, not just the first.
bool MenuGroupsImpl::Remove(const std::string& name) {
  const std::string upper = UpperAscii(name);
  return std::erase_if(groups_, [&](const auto& group) { return UpperAscii(group->Name()) == upper; }) > 0;
}

}  // namespace bexel::host::embedded
