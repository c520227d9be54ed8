/*
 * Builds a new drawing from built-in data: the header variables, the symbol tables with the tool's
 * linetypes, layers, text styles and dimension styles, three outline blocks, and an objects
 * section of dictionaries, a multiline style and two layouts. Every handle comes from the
 * drawing's allocator. The objects section is built last because it needs the record handles of
 * the two space blocks.
 */
#include "host/embedded/template_drawing.h"

#include <filesystem>

#include "host/embedded/block.h"
#include "host/embedded/dxf_records.h"
#include "host/embedded/entity_kinds.h"
#include "host/embedded/entity_memory.h"
#include "host/embedded/kit/glyph_outlines.h"

namespace bexel::host::embedded {
namespace {

// Short builders of a tag from a string, a number, an integer or a handle, each turning the value
// into the tag's text.
Tag T(int code, std::string value) { return {code, std::move(value)}; }
Tag N(int code, double value) { return {code, dxf::NumberText(value)}; }
Tag I(int code, long value) { return {code, std::to_string(value)}; }
Tag H(int code, Handle handle) { return {code, dxf::HandleText(handle)}; }

struct LayerRow {
  const char* name;
  int color;
};

// The layers the tool draws on.
// clang-format off
constexpr LayerRow kLayers[] = {
    {"0", 7},         {"Defpoints", 7}, {"H_标注详", 3},   {"H-0墙檩", 4}, {"H-标注QL", 3},
    {"H-构件", 7},    {"H-构件细线", 3}, {"H-辅助线", 8},  {"H-文字", 2},
    {"H-螺栓孔", 1},
};
// clang-format on

// Layers of hidden lines: the outline of a section behind an end plate, its stiffeners.
struct HiddenLayerRow {
  const char* name;
  int color;
};
// Hidden layers get the HIDDEN linetype, which TemplateDrawing defines before it adds them.
constexpr HiddenLayerRow kHiddenLayers[] = {{"H-端板虚线", 3}};
constexpr const char* kHiddenLinetype = "HIDDEN";

// Purlin sections and the gusset plate, as closed outlines around the base point (0, 0):
// the section stands on the base point, its depth along +y.
constexpr double kT = 2.5;  // purlin wall thickness
// Pairs of x, y giving twelve vertices of a C section 70 wide and 200 deep, with lips 20 long and
// walls kT thick; the web lies on the left, from x 0 to kT.
const std::vector<double> kCPurlin = {0,       0,   70, 0,   70, 20,       70 - kT, 20,
                                      70 - kT, kT,  kT, kT,  kT, 200 - kT, 70 - kT, 200 - kT,
                                      70 - kT, 180, 70, 180, 70, 200,      0,       200};
// The bottom flange runs from x 0 to 70 with an upward lip. The top flange runs the other way,
// from the web to kT - 70 = -67.5, with a lip down to y 180.
const std::vector<double> kZPurlin = {0,       0,   70,          0,   70,          20,       70 - kT, 20,
                                      70 - kT, kT,  kT,          kT,  kT,          200,      kT - 70, 200,
                                      kT - 70, 180, 2 * kT - 70, 180, 2 * kT - 70, 200 - kT, 0,       200 - kT};
// Eight vertices of an inverted T: a base 120 wide (x -60 to 60) and 8 thick, with a stem 8 wide
// rising to y 100.
const std::vector<double> kTPlate = {-60, 0, 60, 0, 60, 8, 4, 8, 4, 100, -4, 100, -4, 8, -60, 8};

void AddOutlineBlock(Drawing& drawing, const std::string& name, const std::vector<double>& outline) {
  std::shared_ptr<BlockImpl> block = NewBlock(drawing, name);
  PolylineData data;
  // The i + 1 < size test reads whole pairs only, so an odd trailing value would be left out.
  for (std::size_t i = 0; i + 1 < outline.size(); i += 2) data.vertices.push_back({outline[i], outline[i + 1], 0});
  data.closed = true;
  auto polyline = MakeEntity<PolylineImpl>(drawing, std::move(data));
  polyline->handle = drawing.AllocateHandle();
  // Colour ByBlock, so each reference draws the outline in its own colour.
  polyline->common.color = kColorByBlock;
  block->Append(polyline);
}

// Each header variable is a name tag (code 9) followed by its value tags; extents and limits run
// from 0,0 to 42000,29700.
Tags Header() {
  return {T(9, "$ACADVER"),
          T(1, "AC1015"),
          T(9, "$ACADMAINTVER"),
          I(70, 6),
          T(9, "$DWGCODEPAGE"),
          T(3, "ANSI_936"),
          T(9, "$INSBASE"),
          N(10, 0),
          N(20, 0),
          N(30, 0),
          T(9, "$EXTMIN"),
          N(10, 0),
          N(20, 0),
          N(30, 0),
          T(9, "$EXTMAX"),
          N(10, 42000),
          N(20, 29700),
          N(30, 0),
          T(9, "$LIMMIN"),
          N(10, 0),
          N(20, 0),
          T(9, "$LIMMAX"),
          N(10, 42000),
          N(20, 29700),
          T(9, "$TEXTSTYLE"),
          T(7, "Standard"),
          T(9, "$CLAYER"),
          T(8, "0"),
          T(9, "$CELTYPE"),
          T(6, "ByLayer"),
          T(9, "$LTSCALE"),
          N(40, 100),
          T(9, "$DIMSTYLE"),
          T(2, "DIMN-H100"),
          T(9, "$INSUNITS"),
          I(70, 4),
          T(9, "$MEASUREMENT"),
          I(70, 1),
          T(9, "$HANDSEED"),
          T(5, "0")};
}

// Each entry adds a name tag (code 3) and the handle of the object it names (code 350).
Tags Dictionary(Handle handle, Handle owner, std::initializer_list<std::pair<const char*, Handle>> entries) {
  Tags tags{T(0, "DICTIONARY"), H(5, handle), H(330, owner), T(100, "AcDbDictionary"), I(281, 1)};
  for (const auto& [name, entry] : entries) {
    tags.push_back(T(3, name));
    tags.push_back(H(350, entry));
  }
  return tags;
}

// The plot settings name a 420 by 297 sheet, and order 0 marks the model layout. The block handle
// goes in the last 330 tag, which ties the layout to its block record.
Tags Layout(Handle handle, Handle owner, const char* name, int order, Handle block) {
  return {T(0, "LAYOUT"),
          H(5, handle),
          H(330, owner),
          T(100, "AcDbPlotSettings"),
          T(1, ""),
          T(2, "none_device"),
          T(4, "ISO_A3_(420.00_x_297.00_MM)"),
          T(6, ""),
          N(40, 7.5),
          N(41, 20),
          N(42, 7.5),
          N(43, 20),
          N(44, 420),
          N(45, 297),
          N(46, 0),
          N(47, 0),
          N(48, 0),
          N(49, 0),
          N(140, 0),
          N(141, 0),
          N(142, 1),
          N(143, 1),
          I(70, order == 0 ? 1024 : 0),
          I(72, 1),
          I(73, 1),
          I(74, 5),
          T(7, ""),
          I(75, 16),
          N(147, 1),
          N(148, 0),
          N(149, 0),
          T(100, "AcDbLayout"),
          T(1, name),
          I(70, 1),
          I(71, order),
          N(10, 0),
          N(20, 0),
          N(11, 420),
          N(21, 297),
          N(12, 0),
          N(22, 0),
          N(32, 0),
          N(14, 0),
          N(24, 0),
          N(34, 0),
          N(15, 0),
          N(25, 0),
          N(35, 0),
          N(146, 0),
          N(13, 0),
          N(23, 0),
          N(33, 0),
          N(16, 1),
          N(26, 0),
          N(36, 0),
          N(17, 0),
          N(27, 1),
          N(37, 0),
          I(76, 1),
          H(330, block)};
}

struct ObjectHandles {
  Handle root, groups, layouts, mlineStyles, plotStyles, placeholder, mlineStandard, modelLayout, paperLayout;
};

// The root dictionary has owner 0 and names the group, layout, multiline style and plot style
// dictionaries. Each of these follows with the root as its owner, and the objects they name come
// after them.
Tags Objects(const ObjectHandles& h, Handle modelRecord, Handle paperRecord) {
  Tags tags = Dictionary(h.root, 0,
                         {{"ACAD_GROUP", h.groups},
                          {"ACAD_LAYOUT", h.layouts},
                          {"ACAD_MLINESTYLE", h.mlineStyles},
                          {"ACAD_PLOTSTYLENAME", h.plotStyles}});
  auto append = [&](const Tags& more) { tags.insert(tags.end(), more.begin(), more.end()); };
  append(Dictionary(h.groups, h.root, {}));
  append(Dictionary(h.layouts, h.root, {{"Model", h.modelLayout}, {"Layout1", h.paperLayout}}));
  append(Dictionary(h.mlineStyles, h.root, {{"Standard", h.mlineStandard}}));
  // The plot style dictionary's only entry, the placeholder, is also its default (code 340).
  append({T(0, "ACDBDICTIONARYWDFLT"), H(5, h.plotStyles), H(330, h.root), T(100, "AcDbDictionary"), I(281, 1),
          T(3, "Normal"), H(350, h.placeholder), T(100, "AcDbDictionaryWithDefault"), H(340, h.placeholder)});
  append({T(0, "ACDBPLACEHOLDER"), H(5, h.placeholder), H(330, h.plotStyles)});
  append({T(0, "MLINESTYLE"),
          H(5, h.mlineStandard),
          T(102, "{ACAD_REACTORS"),
          H(330, h.mlineStyles),
          T(102, "}"),
          H(330, h.mlineStyles),
          T(100, "AcDbMlineStyle"),
          T(2, "Standard"),
          I(70, 0),
          T(3, ""),
          I(62, 256),
          N(51, 90),
          N(52, 90),
          I(71, 2),
          N(49, 0.5),
          I(62, 256),
          T(6, "BYLAYER"),
          N(49, -0.5),
          I(62, 256),
          T(6, "BYLAYER")});
  append(Layout(h.modelLayout, h.layouts, "Model", 0, modelRecord));
  append(Layout(h.paperLayout, h.layouts, "Layout1", 1, paperRecord));
  return tags;
}

// Only the file name of the default font is kept, and any std::exception raised while looking it
// up falls back to a fixed name.
std::string FontFileName() {
  try {
    return std::filesystem::path(kit::DefaultFontFile()).filename().string();
  } catch (const std::exception&) {
    return "wqy-microhei.ttc";
  }
}

}  // namespace

std::shared_ptr<Drawing> TemplateDrawing() {
  auto drawing = std::make_shared<Drawing>();
  Drawing& d = *drawing;
  // 21000 and 14850 are half of the 42000 by 29700 extents given in the header, so the view is
  // centred on the sheet.
  d.view = View{21000, 14850, 29700, 1024, 768};
  d.header = Header();
  for (const char* type : {"VPORT", "LTYPE", "LAYER", "STYLE", "VIEW", "UCS", "APPID", "DIMSTYLE", "BLOCK_RECORD"}) {
    d.tables.push_back({type, TableHead(d, type), {}});
  }
  // The nine object handles are taken up front because the dictionaries refer to each other and
  // the space blocks need the layout handles.
  ObjectHandles h{};
  for (Handle* handle : {&h.root, &h.groups, &h.layouts, &h.mlineStyles, &h.plotStyles, &h.placeholder,
                         &h.mlineStandard, &h.modelLayout, &h.paperLayout}) {
    *handle = d.AllocateHandle();
  }
  AddActiveViewport(d);
  AddLinetype(d, "ByBlock", "");
  AddLinetype(d, "ByLayer", "");
  AddLinetype(d, "Continuous", "Solid line");
  // The pattern is one dash and one gap, with the gap given as a negative length.
  AddLinetype(d, kHiddenLinetype, "Hidden __ __ __ __", {12.7, -6.35});
  for (const LayerRow& layer : kLayers) AddLayer(d, layer.name, layer.color);
  for (const HiddenLayerRow& layer : kHiddenLayers) AddLayer(d, layer.name, layer.color, kHiddenLinetype);
  AddTextStyle(d, "Standard", "txt", 1);
  AddTextStyle(d, "DIM-FONT", FontFileName(), 1);
  AddAppId(d, "ACAD");
  AddDimStyle(d, "Standard", DimStyleValues{});
  DimStyleValues h100;
  h100.scale = 100;
  h100.arrowSize = 2.5;
  h100.tickSize = 1.25;
  h100.extOffset = 2;
  h100.extExtension = 1.25;
  h100.textHeight = 2.5;
  h100.textGap = 0.8;
  h100.textAbove = 1;
  h100.decimals = 0;
  // This is read right after DIM-FONT is added, so the order of the two AddTextStyle calls decides
  // which style DIMN-H100 uses.
  h100.textStyle = d.Table("STYLE")->records.back().handle;
  AddDimStyle(d, "DIMN-H100", h100);
  // Each space block is tied to its layout by handle, and Objects writes the blocks' record
  // handles back into the layouts.
  auto model = NewBlock(d, "*Model_Space", h.modelLayout);
  auto paper = NewBlock(d, "*Paper_Space", h.paperLayout);
  AddOutlineBlock(d, "H-C型钢200", kCPurlin);
  AddOutlineBlock(d, "H-Z型钢200", kZPurlin);
  AddOutlineBlock(d, "H-T节板", kTPlate);
  d.objects = Objects(h, model->recordHandle, paper->recordHandle);
  return drawing;
}

}  // namespace bexel::host::embedded
