/*
 * Draws a Sheet in a fixed order: lines, marks, texts, dimensions, polylines, blocks. Each entity
 * counts as one call in the returned DrawnSheet. Lines and dimensions go through the clsBexel
 * primitives, and their bool result is counted. The rest go through the model space inside
 * HostCall, where a RuntimeError from creating or dressing an entity is counted as a failure and
 * its description is kept in messages.
 */
#include "loader/sheet_drawing.h"

#include "common/error.h"
#include "loader/drawing_layers.h"

namespace bexel::loader {

namespace {

// Sheet points are planar, so the host gets them with z = 0.
host::Coordinates P3(Point p) { return {p.x, p.y, 0}; }

void Count(DrawnSheet& drawn, bool made) {
  ++drawn.calls;
  if (!made) ++drawn.failures;
}

// Runs one host call of the loader's own (the primitives have no points or texts); a refusal
// is counted and its description kept.
template <class Body>
void HostCall(DrawnSheet& drawn, const char* what, Body&& body) {
  ++drawn.calls;
  try {
    body();
  } catch (const RuntimeError& error) {
    ++drawn.failures;
    drawn.messages.push_back(std::string(what) + "未能绘制：" + error.description());
  }
}

// Linetype and lineweight always follow the layer; only the colour can be set, and it defaults to
// ByLayer (256).
void Dress(host::Entity& entity, const std::string& layer, int colour = kByLayer) {
  entity.SetLayer(layer);
  entity.SetColor(colour);
  entity.SetLinetype("ByLayer");
  entity.SetLineweight(host::kLineweightByLayer);
}

void DrawMark(host::ModelSpace& modelSpace, const SheetMark& mark, DrawnSheet& drawn) {
  HostCall(drawn, "端点标记", [&] { Dress(*modelSpace.AddPoint(P3(mark.at)), mark.layer); });
}

void DrawText(host::ModelSpace& modelSpace, const SheetText& text, DrawnSheet& drawn) {
  HostCall(drawn, "文字", [&] {
    auto entity = modelSpace.AddText(text.text, P3(text.at), text.height);
    Dress(*entity, text.layer);
    entity->SetStyleName(kTextStyle);
    // The alignment point is also set to the anchor, so the middle of the text stays on it.
    entity->SetAlignment(host::kAlignmentMiddle);
    entity->SetTextAlignmentPoint(P3(text.at));
    entity->SetRotation(text.rotation);
  });
}

void DrawPolyline(host::ModelSpace& modelSpace, const SheetPolyline& polyline, DrawnSheet& drawn) {
  HostCall(drawn, "多段线", [&] {
    host::Coordinates vertices;
    // Vertices are flattened to x,y pairs: the points (0,0) and (5,0) give {0,0,5,0}.
    for (Point p : polyline.points) vertices.insert(vertices.end(), {p.x, p.y});
    auto entity = modelSpace.AddLightWeightPolyline(vertices);
    Dress(*entity, polyline.layer, polyline.colour);
    entity->SetClosed(polyline.closed);
    // A width of 0 or less leaves the polyline's width untouched.
    if (polyline.width > 0) entity->SetConstantWidth(polyline.width);
  });
}

void DrawBlock(host::ModelSpace& modelSpace, const SheetBlock& block, DrawnSheet& drawn) {
  HostCall(drawn, "图块", [&] {
    auto entity =
        modelSpace.InsertBlock(P3(block.at), block.name, block.scale, block.scale, block.scale, block.rotation);
    Dress(*entity, block.layer);
  });
}

}  // namespace

DrawnSheet DrawSheet(plugin::clsBexel& bexel, host::ModelSpace& modelSpace, const Sheet& sheet) {
  DrawnSheet drawn;
  for (const SheetLine& line : sheet.lines) {
    Count(drawn, bexel.lac3df(P3(line.a), P3(line.b), line.layer, static_cast<std::int16_t>(line.colour)));
  }
  for (const SheetMark& mark : sheet.marks) DrawMark(modelSpace, mark, drawn);
  for (const SheetText& text : sheet.texts) DrawText(modelSpace, text, drawn);
  for (const SheetDimension& d : sheet.dimensions) {
    // When aligned is set, kauqmdh is called and takes no rotation; otherwise k1gjdfh gets the
    // dimension's rotation.
    const bool made = d.aligned ? bexel.kauqmdh(P3(d.ext1), P3(d.ext2), P3(d.line))
                                : bexel.k1gjdfh(P3(d.ext1), P3(d.ext2), P3(d.line), d.rotation);
    Count(drawn, made);
  }
  for (const SheetPolyline& polyline : sheet.polylines) DrawPolyline(modelSpace, polyline, drawn);
  for (const SheetBlock& block : sheet.blocks) DrawBlock(modelSpace, block, drawn);
  return drawn;
}

}  // namespace bexel::loader
