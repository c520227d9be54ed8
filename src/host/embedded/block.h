#pragma once
// Blocks of the drawing (model space is one of them) and the host's collections over them.
#include <memory>
#include <string>
#include <vector>

#include "dxf/tags.h"
#include "host/embedded/entity.h"
#include "host/embedded/point3.h"
#include "host/interfaces/collections.h"

namespace bexel::host::embedded {

class Drawing;

class BlockImpl final : public host::Block, public std::enable_shared_from_this<BlockImpl> {
 public:
  BlockImpl(Drawing& drawing, std::string name);

  // The DXF records of the block: its BLOCK_RECORD entry, its BLOCK and ENDBLK entities
  // (tags without the "0" tag).
  Handle recordHandle = 0;
  Tags recordTags;
  Tags beginTags;
  Tags endTags;
  Point3 basePoint;

  std::string Name() const override;
  Coordinates Origin() const override;
  long Count() const override;
  std::shared_ptr<host::Entity> Item(long index) const override;
  void Delete() override;

  // The entities a block makes (block_entities.cpp).
  std::shared_ptr<host::Line> AddLine(const Coordinates& startPoint, const Coordinates& endPoint) override;
  std::shared_ptr<host::LightWeightPolyline> AddLightWeightPolyline(const Coordinates& vertices) override;
  std::shared_ptr<host::DimRotated> AddDimRotated(const Coordinates& extLine1Point, const Coordinates& extLine2Point,
                                                  const Coordinates& dimLineLocation, double rotation) override;
  std::shared_ptr<host::DimAligned> AddDimAligned(const Coordinates& extLine1Point, const Coordinates& extLine2Point,
                                                  const Coordinates& textPosition) override;
  std::shared_ptr<host::Text> AddText(const std::string& textString, const Coordinates& insertionPoint,
                                      double height) override;
  std::shared_ptr<host::PointEntity> AddPoint(const Coordinates& point) override;
  std::shared_ptr<host::BlockReference> InsertBlock(const Coordinates& insertionPoint, const std::string& name,
                                                    double xScale, double yScale, double zScale,
                                                    double rotation) override;

  bool IsLayout() const;      // model space or paper space
  bool IsPaperSpace() const;  // a paper space layout: its entities carry the paper space flag
  const std::vector<std::shared_ptr<DrawingEntity>>& Entities() const { return entities_; }
  void Append(std::shared_ptr<DrawingEntity> entity);            // takes ownership, no checks
  void Reserve(std::size_t count) { entities_.reserve(count); }  // room for that many in all
  void Remove(DrawingEntity& entity);
  void Orphan();  // the drawing is gone
  Drawing& drawing() const;

 private:
  Drawing* drawing_;
  std::string name_;
  std::vector<std::shared_ptr<DrawingEntity>> entities_;
};

// Model space as the host hands it out: the drawing's first block.
class ModelSpaceImpl final : public host::ModelSpace {
 public:
  explicit ModelSpaceImpl(std::shared_ptr<BlockImpl> block) : block_(std::move(block)) {}
  const std::shared_ptr<BlockImpl>& block() const { return block_; }

  long Count() const override { return block_->Count(); }
  std::shared_ptr<host::Entity> Item(long index) const override { return block_->Item(index); }
  std::shared_ptr<host::Line> AddLine(const Coordinates& startPoint, const Coordinates& endPoint) override {
    return block_->AddLine(startPoint, endPoint);
  }
  std::shared_ptr<host::LightWeightPolyline> AddLightWeightPolyline(const Coordinates& vertices) override {
    return block_->AddLightWeightPolyline(vertices);
  }
  std::shared_ptr<host::DimRotated> AddDimRotated(const Coordinates& extLine1Point, const Coordinates& extLine2Point,
                                                  const Coordinates& dimLineLocation, double rotation) override {
    return block_->AddDimRotated(extLine1Point, extLine2Point, dimLineLocation, rotation);
  }
  std::shared_ptr<host::DimAligned> AddDimAligned(const Coordinates& extLine1Point, const Coordinates& extLine2Point,
                                                  const Coordinates& textPosition) override {
    return block_->AddDimAligned(extLine1Point, extLine2Point, textPosition);
  }
  std::shared_ptr<host::Text> AddText(const std::string& textString, const Coordinates& insertionPoint,
                                      double height) override {
    return block_->AddText(textString, insertionPoint, height);
  }
  std::shared_ptr<host::PointEntity> AddPoint(const Coordinates& point) override { return block_->AddPoint(point); }
  std::shared_ptr<host::BlockReference> InsertBlock(const Coordinates& insertionPoint, const std::string& name,
                                                    double xScale, double yScale, double zScale,
                                                    double rotation) override {
    return block_->InsertBlock(insertionPoint, name, xScale, yScale, zScale, rotation);
  }

 private:
  std::shared_ptr<BlockImpl> block_;
};

class BlocksImpl final : public host::Blocks {
 public:
  explicit BlocksImpl(std::shared_ptr<Drawing> drawing) : drawing_(std::move(drawing)) {}
  long Count() const override;
  std::shared_ptr<host::Block> Item(long index) const override;
  std::shared_ptr<host::Block> Item(const std::string& name) const override;
  std::shared_ptr<host::Block> Add(const Coordinates& insertionPoint, const std::string& name) override;

 private:
  std::shared_ptr<Drawing> drawing_;
};

// The block behind model space or a block the host handed out, when it is one of this drawing's;
// otherwise refused.
BlockImpl& ContainerBlock(const Drawing& drawing, host::EntityContainer& container);

// Refuses a name that a new block cannot have: empty, too long, with a character that DXF block
// names cannot hold or that the drawing's code page cannot write.
void CheckBlockName(const Drawing& drawing, const std::string& name);

// Refuses an index outside 0 .. count-1 ("下标越界").
void CheckIndex(long index, std::size_t count);

}  // namespace bexel::host::embedded
