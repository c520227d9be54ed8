#pragma once
// Named selection sets of a document, and the group-code filter of Select.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/interfaces/collections.h"

namespace bexel::host::embedded {

class Drawing;
class DrawingEntity;
class SelectionSetsImpl;

class SelectionSetImpl final : public host::SelectionSet {
 public:
  SelectionSetImpl(std::shared_ptr<Drawing> drawing, SelectionSetsImpl* owner, std::string name);
  std::string Name() const override;
  long Count() const override;
  std::shared_ptr<host::Entity> Item(long index) const override;
  void Clear() override;
  void AddItems(const std::vector<std::shared_ptr<host::Entity>>& entities) override;
  void Select(int mode, const std::vector<int>& filterType, const std::vector<std::string>& filterData) override;
  void Delete() override;

  // The entities still in the drawing, in the order they were added.
  std::vector<std::shared_ptr<DrawingEntity>> Members() const;
  void Orphan() { owner_ = nullptr; }

 private:
  void CheckAlive() const;
  std::shared_ptr<Drawing> drawing_;
  SelectionSetsImpl* owner_;
  std::string name_;
  std::vector<std::shared_ptr<DrawingEntity>> members_;
};

class SelectionSetsImpl final : public host::SelectionSets {
 public:
  explicit SelectionSetsImpl(std::shared_ptr<Drawing> drawing) : drawing_(std::move(drawing)) {}
  ~SelectionSetsImpl() override;
  long Count() const override { return static_cast<long>(sets_.size()); }
  std::shared_ptr<host::SelectionSet> Item(const std::string& name) const override;
  std::shared_ptr<host::SelectionSet> Add(const std::string& name) override;
  void Remove(const SelectionSetImpl& set);

 private:
  std::shared_ptr<Drawing> drawing_;
  std::map<std::string, std::shared_ptr<SelectionSetImpl>> sets_;  // by upper-case name
};

// Whether the entity passes a filter of group codes 0 (entity type) and 1 (text).
bool PassesFilter(const DrawingEntity& entity, const std::vector<int>& filterType,
                  const std::vector<std::string>& filterData);

}  // namespace bexel::host::embedded
