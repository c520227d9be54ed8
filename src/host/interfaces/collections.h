#pragma once
// The entity containers of a drawing: model space, blocks and selection sets. Indexes count
// from 0; an index out of range is refused.
#include <memory>
#include <string>
#include <vector>

#include "host/interfaces/entities.h"

namespace bexel::host {

// Entities in the order they were created.
class EntityCollection {
 public:
  virtual ~EntityCollection();
  virtual long Count() const = 0;
  virtual std::shared_ptr<Entity> Item(long index) const = 0;
};

// Model space and every block make entities with the same methods; each new entity is the
// last item of the container that made it.
class EntityContainer : public EntityCollection {
 public:
  virtual std::shared_ptr<Line> AddLine(const Coordinates& startPoint, const Coordinates& endPoint) = 0;
  virtual std::shared_ptr<LightWeightPolyline> AddLightWeightPolyline(const Coordinates& vertices) = 0;
  virtual std::shared_ptr<DimRotated> AddDimRotated(const Coordinates& extLine1Point, const Coordinates& extLine2Point,
                                                    const Coordinates& dimLineLocation, double rotation) = 0;
  virtual std::shared_ptr<DimAligned> AddDimAligned(const Coordinates& extLine1Point, const Coordinates& extLine2Point,
                                                    const Coordinates& textPosition) = 0;
  virtual std::shared_ptr<Text> AddText(const std::string& textString, const Coordinates& insertionPoint,
                                        double height) = 0;
  virtual std::shared_ptr<PointEntity> AddPoint(const Coordinates& point) = 0;
  // Refused for a block that holds this container, directly or through other blocks.
  virtual std::shared_ptr<BlockReference> InsertBlock(const Coordinates& insertionPoint, const std::string& name,
                                                      double xScale, double yScale, double zScale, double rotation) = 0;
};

class ModelSpace : public EntityContainer {};

class Block : public EntityContainer {
 public:
  virtual std::string Name() const = 0;
  // The base point: a reference's insertion point puts it there.
  virtual Coordinates Origin() const = 0;
  // Refused for model and paper space and for a block that a reference still uses.
  virtual void Delete() = 0;
};

// The blocks of a drawing in order; a new block is the last one.
class Blocks {
 public:
  virtual ~Blocks();
  virtual long Count() const = 0;
  virtual std::shared_ptr<Block> Item(long index) const = 0;
  virtual std::shared_ptr<Block> Item(const std::string& name) const = 0;
  // A new, empty block with its base point at insertionPoint. Refused when a block of that name
  // (in any case) exists, or when the name is empty or holds a character a block name cannot.
  virtual std::shared_ptr<Block> Add(const Coordinates& insertionPoint, const std::string& name) = 0;
};

class SelectionSet {
 public:
  virtual ~SelectionSet();
  virtual std::string Name() const = 0;
  virtual long Count() const = 0;
  virtual std::shared_ptr<Entity> Item(long index) const = 0;
  virtual void Clear() = 0;
  virtual void AddItems(const std::vector<std::shared_ptr<Entity>>& entities) = 0;
  // Adds the entities that pass the filter: each group code with its value (mode 5 = all).
  virtual void Select(int mode, const std::vector<int>& filterType, const std::vector<std::string>& filterData) = 0;
  virtual void Delete() = 0;
};

inline constexpr int kSelectAll = 5;

class SelectionSets {
 public:
  virtual ~SelectionSets();
  virtual long Count() const = 0;
  virtual std::shared_ptr<SelectionSet> Item(const std::string& name) const = 0;  // refused when missing
  virtual std::shared_ptr<SelectionSet> Add(const std::string& name) = 0;         // refused when it exists
};

}  // namespace bexel::host
