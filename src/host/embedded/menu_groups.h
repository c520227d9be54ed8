#pragma once
// The menu groups and tool bars the embedded host keeps (they are the application's, not the
// drawing's).
#include <memory>
#include <string>
#include <vector>

#include "host/interfaces/application.h"

namespace bexel::host::embedded {

class ToolbarImpl final : public host::Toolbar {
 public:
  ToolbarImpl(std::string name, std::string tag, bool visible)
      : name_(std::move(name)), tag_(std::move(tag)), visible_(visible) {}
  std::string Name() const override { return name_; }
  std::string TagString() const override { return tag_; }
  bool Visible() const override { return visible_; }
  void SetVisible(bool visible) override { visible_ = visible; }

 private:
  std::string name_, tag_;
  bool visible_;
};

class MenuGroupImpl final : public host::MenuGroup {
 public:
  explicit MenuGroupImpl(std::string name) : name_(std::move(name)) {}
  std::string Name() const override { return name_; }
  std::shared_ptr<host::Toolbars> Toolbars() const override;
  std::shared_ptr<ToolbarImpl> AddToolbar(std::string name, std::string tag, bool visible);

 private:
  std::string name_;
  std::vector<std::shared_ptr<ToolbarImpl>> toolbars_;
};

class MenuGroupsImpl final : public host::MenuGroups {
 public:
  long Count() const override { return static_cast<long>(groups_.size()); }
  std::shared_ptr<host::MenuGroup> Item(long index) const override;
  std::shared_ptr<MenuGroupImpl> Add(std::string name);
  // Unloads the groups of that name (in any case); false when there was none.
  bool Remove(const std::string& name);

 private:
  std::vector<std::shared_ptr<MenuGroupImpl>> groups_;
};

}  // namespace bexel::host::embedded
