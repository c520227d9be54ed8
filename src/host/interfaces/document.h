#pragma once
// A drawing open in the host.
#include <memory>
#include <string>
#include <vector>

#include "host/interfaces/collections.h"

namespace bexel::host {

class Document {
 public:
  virtual ~Document();
  virtual std::string Name() const = 0;
  virtual std::shared_ptr<host::ModelSpace> ModelSpace() = 0;
  virtual std::shared_ptr<host::SelectionSets> SelectionSets() = 0;
  virtual std::shared_ptr<host::Blocks> Blocks() = 0;
  // "viewctr" (point), "viewsize" (number), "screensize" (two numbers, pixels).
  virtual Variable GetVariable(const std::string& name) const = 0;
  // Writes the selection to fileName plus "." and the extension; only "wmf" is known.
  virtual void Export(const std::string& fileName, const std::string& extension, const SelectionSet& selection) = 0;
  // Copies of the entities, in their order, each the last item of `owner` (model space or a
  // block of this drawing; without an owner each copy goes beside its original). The copies keep
  // every property; the originals stay. Refused as a whole, before anything is copied, when one
  // of the entities cannot be copied there.
  virtual std::vector<std::shared_ptr<Entity>> CopyObjects(const std::vector<std::shared_ptr<Entity>>& entities,
                                                           const std::shared_ptr<EntityContainer>& owner) = 0;
  // Reads a metafile into a new block and inserts a reference to it.
  virtual std::shared_ptr<BlockReference> Import(const std::string& fileName, const Coordinates& insertionPoint,
                                                 double scaleFactor) = 0;
};

// The open drawings, counted from 0.
class Documents {
 public:
  virtual ~Documents();
  virtual long Count() const = 0;
  virtual std::shared_ptr<Document> Item(long index) const = 0;
};

}  // namespace bexel::host
