/*
 * Builds the DXF tag lists for symbol table heads, table records (linetypes, layers, text styles,
 * application ids, dimension styles and the active viewport) and block definitions, and registers
 * them with a Drawing. Each record builder takes a fresh handle from the drawing, sets its owner
 * tag 330 to the head handle that TableHandle finds, and then appends the tags of its type.
 * TableHead's tags must therefore already be the stored head of that table before its records are
 * added, or the owner handle comes out 0. Names are written through drawing.Encode, while the
 * record is registered under the name as passed.
 */
#include "host/embedded/dxf_records.h"

#include <cmath>

#include "host/embedded/block.h"

namespace bexel::host::embedded {

// The readers and writers of the drawing speak the format's own terms.
using namespace dxf;
namespace {

Tag T(int code, std::string value) { return {code, std::move(value)}; }
Tag N(int code, double value) { return {code, NumberText(value)}; }
Tag I(int code, long value) { return {code, std::to_string(value)}; }
Tag H(int code, Handle handle) { return {code, HandleText(handle)}; }

// The tags every table record starts with.
Tags RecordStart(Drawing& drawing, const std::string& type, const std::string& subclass, Handle& handle,
                 int handleCode = 5) {
  // The handle is returned through the reference so the caller can register the record under the
  // same handle it wrote; handleCode lets DIMSTYLE place it under 105 instead of 5.
  handle = drawing.AllocateHandle();
  return {H(handleCode, handle), H(330, TableHandle(drawing, type)), T(100, "AcDbSymbolTableRecord"), T(100, subclass)};
}

void Add(Drawing& drawing, const std::string& type, const std::string& name, Handle handle, Tags tags) {
  drawing.AddTableRecord(type, TableRecord{name, handle, std::move(tags)});
}

}  // namespace

// Allocates the table's own handle, which TableHandle later reads back as the owner of every
// record; the head's owner is written as the literal "0" and its entry count 70 as 0.
Tags TableHead(Drawing& drawing, const std::string& type) {
  Tags head{T(2, type), H(5, drawing.AllocateHandle()), T(330, "0"), T(100, "AcDbSymbolTable"), I(70, 0)};
  if (type == "DIMSTYLE") head.push_back(T(100, "AcDbDimStyleTable"));
  return head;
}

// Yields 0 when the drawing has no such table or its head lacks a 5 tag, so records added before
// their head get owner 0.
Handle TableHandle(const Drawing& drawing, const std::string& type) {
  const SymbolTable* table = drawing.Table(type);
  const std::string* handle = table != nullptr ? FindTag(table->head, 5) : nullptr;
  return handle != nullptr ? ParseHandle(*handle) : 0;
}

void AddLinetype(Drawing& drawing, const std::string& name, const std::string& description,
                 const std::vector<double>& pattern) {
  Handle handle = 0;
  Tags tags = RecordStart(drawing, "LTYPE", "AcDbLinetypeTableRecord", handle);
  // Tag 40 is the total pattern length, the sum of absolute element lengths: for a pattern {0.5,
  // -0.25, 0} it is 0.75, and 73 is written as 3.
  double total = 0;
  for (double element : pattern) total += std::abs(element);
  tags.insert(tags.end(), {T(2, drawing.Encode(name)), I(70, 0), T(3, drawing.Encode(description)), I(72, 65),
                           I(73, static_cast<long>(pattern.size())), N(40, total)});
  // Every element is written as its length under 49, each followed by its own 74 tag set to 0.
  for (double element : pattern) {
    tags.push_back(N(49, element));
    tags.push_back(I(74, 0));
  }
  Add(drawing, "LTYPE", name, handle, std::move(tags));
}

void AddLayer(Drawing& drawing, const std::string& name, int color, const std::string& linetype) {
  Handle handle = 0;
  Tags tags = RecordStart(drawing, "LAYER", "AcDbLayerTableRecord", handle);
  // Lineweight 370 of -3 gives the layer the default lineweight.
  tags.insert(tags.end(),
              {T(2, drawing.Encode(name)), I(70, 0), I(62, color), T(6, drawing.Encode(linetype)), I(370, -3)});
  if (name == "Defpoints") tags.push_back(I(290, 0));  // never plotted
  Add(drawing, "LAYER", name, handle, std::move(tags));
}

void AddTextStyle(Drawing& drawing, const std::string& name, const std::string& fontFile, double widthFactor) {
  Handle handle = 0;
  Tags tags = RecordStart(drawing, "STYLE", "AcDbTextStyleTableRecord", handle);
  // A fixed height of 0 under 40 leaves text height free per entity, and 2.5 under 42 is stored as
  // the last height used.
  tags.insert(tags.end(), {T(2, drawing.Encode(name)), I(70, 0), N(40, 0), N(41, widthFactor), N(50, 0), I(71, 0),
                           N(42, 2.5), T(3, drawing.Encode(fontFile)), T(4, "")});
  Add(drawing, "STYLE", name, handle, std::move(tags));
}

void AddAppId(Drawing& drawing, const std::string& name) {
  Handle handle = 0;
  Tags tags = RecordStart(drawing, "APPID", "AcDbRegAppTableRecord", handle);
  tags.insert(tags.end(), {T(2, drawing.Encode(name)), I(70, 0)});
  Add(drawing, "APPID", name, handle, std::move(tags));
}

void AddDimStyle(Drawing& drawing, const std::string& name, const DimStyleValues& v) {
  Handle handle = 0;
  // Dimension style records carry their handle under 105, so RecordStart is told to use that code.
  Tags tags = RecordStart(drawing, "DIMSTYLE", "AcDbDimStyleTableRecord", handle, 105);
  tags.insert(tags.end(), {T(2, drawing.Encode(name)), I(70, 0), N(40, v.scale), N(41, v.arrowSize), N(42, v.extOffset),
                           N(44, v.extExtension), N(140, v.textHeight), N(142, v.tickSize), N(147, v.textGap), I(73, 0),
                           I(74, 0), I(77, v.textAbove), I(271, v.decimals), I(279, 0)});
  // The text style reference 340 is written only for a nonzero handle; handle 0 means no style is
  // linked.
  if (v.textStyle != 0) tags.push_back(H(340, v.textStyle));
  Add(drawing, "DIMSTYLE", name, handle, std::move(tags));
}

// Only the centre, view height and aspect come from drawing.view; every other value is fixed.
void AddActiveViewport(Drawing& drawing) {
  Handle handle = 0;
  const View& view = drawing.view;
  Tags tags = RecordStart(drawing, "VPORT", "AcDbViewportTableRecord", handle);
  tags.insert(tags.end(), {T(2, "*Active"),
                           I(70, 0),
                           N(10, 0),
                           N(20, 0),
                           N(11, 1),
                           N(21, 1),
                           N(12, view.centerX),
                           N(22, view.centerY),
                           N(13, 0),
                           N(23, 0),
                           N(14, 10),
                           N(24, 10),
                           N(15, 10),
                           N(25, 10),
                           N(16, 0),
                           N(26, 0),
                           N(36, 1),
                           N(17, 0),
                           N(27, 0),
                           N(37, 0),
                           N(40, view.height),
                           N(41, view.screenWidth / view.screenHeight),
                           N(42, 50),
                           N(43, 0),
                           N(44, 0),
                           N(50, 0),
                           N(51, 0),
                           I(71, 0),
                           I(72, 1000),
                           I(73, 1),
                           I(74, 3),
                           I(75, 0),
                           I(76, 0),
                           I(77, 0),
                           I(78, 0),
                           I(281, 0),
                           I(65, 1),
                           N(146, 0)});
  Add(drawing, "VPORT", "*Active", handle, std::move(tags));
}

// Allocates three handles in order, for the block record, its BLOCK entity and its ENDBLK entity;
// both entities name the record as owner under 330 before the block is registered with AddBlock.
std::shared_ptr<BlockImpl> NewBlock(Drawing& drawing, const std::string& name, Handle layout, const Point3& basePoint) {
  auto block = std::make_shared<BlockImpl>(drawing, name);
  block->basePoint = basePoint;
  const std::string encoded = drawing.Encode(name);
  block->recordHandle = drawing.AllocateHandle();
  block->recordTags = {H(5, block->recordHandle), H(330, TableHandle(drawing, "BLOCK_RECORD")),
                       T(100, "AcDbSymbolTableRecord"), T(100, "AcDbBlockTableRecord"), T(2, encoded)};
  // A nonzero layout handle is linked from the record under 340.
  if (layout != 0) block->recordTags.push_back(H(340, layout));
  const bool paper = name == "*Paper_Space";
  // Flag 70 becomes 1 only for a name starting with '*' and no layout, so "*Paper_Space" with a
  // layout stays 0 while one without a layout gets 1.
  const bool anonymous = layout == 0 && !name.empty() && name[0] == '*';
  block->beginTags = {H(5, drawing.AllocateHandle()), H(330, block->recordHandle), T(100, "AcDbEntity")};
  // Paper space entities carry 67 set to 1 in both the begin and end tags.
  if (paper) block->beginTags.push_back(I(67, 1));
  block->beginTags.insert(block->beginTags.end(),
                          {T(8, "0"), T(100, "AcDbBlockBegin"), T(2, encoded), I(70, anonymous ? 1 : 0),
                           N(10, basePoint.x), N(20, basePoint.y), N(30, basePoint.z), T(3, encoded), T(1, "")});
  block->endTags = {H(5, drawing.AllocateHandle()), H(330, block->recordHandle), T(100, "AcDbEntity")};
  if (paper) block->endTags.push_back(I(67, 1));
  block->endTags.insert(block->endTags.end(), {T(8, "0"), T(100, "AcDbBlockEnd")});
  drawing.AddBlock(block);
  return block;
}

}  // namespace bexel::host::embedded
