#include "loader/sheet_drawing.h"

#include "common/error.h"
#include "loader/drawing_layers.h"

namespace bexel::loader {

namespace {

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

void Dress(host::Entity& entity, const char* layer) {
  entity.SetLayer(layer);
  entity.SetColor(host::kColorByLayer);
  entity.SetLinetype("ByLayer");
  entity.SetLineweight(host::kLineweightByLayer);
}

void DrawEndMark(host::ModelSpace& modelSpace, Point at, DrawnSheet& drawn) {
  HostCall(drawn, "端点标记", [&] { Dress(*modelSpace.AddPoint(P3(at)), kAuxiliaryLayer); });
}

void DrawText(host::ModelSpace& modelSpace, const SheetText& label, const char* what, DrawnSheet& drawn) {
  HostCall(drawn, what, [&] {
    auto text = modelSpace.AddText(label.text, P3(label.at), label.height);
    Dress(*text, kTextLayer);
    text->SetStyleName(kTextStyle);
    text->SetAlignment(host::kAlignmentMiddle);
    text->SetTextAlignmentPoint(P3(label.at));
    text->SetRotation(label.rotation);
  });
}

}  // namespace

DrawnSheet DrawSheet(plugin::clsBexel& bexel, host::ModelSpace& modelSpace, const MemberSheet& sheet) {
  DrawnSheet drawn;
  for (const SheetLine& line : sheet.lines) {
    Count(drawn, bexel.lac3df(P3(line.a), P3(line.b), line.layer, static_cast<std::int16_t>(line.colour)));
  }
  for (Point mark : sheet.endMarks) DrawEndMark(modelSpace, mark, drawn);
  if (sheet.label) DrawText(modelSpace, *sheet.label, "截面标注", drawn);
  for (const SheetText& note : sheet.notes) DrawText(modelSpace, note, "标注文字", drawn);
  for (const SheetDimension& d : sheet.dimensions) {
    const bool made = d.aligned ? bexel.kauqmdh(P3(d.ext1), P3(d.ext2), P3(d.line))
                                : bexel.k1gjdfh(P3(d.ext1), P3(d.ext2), P3(d.line), d.rotation);
    Count(drawn, made);
  }
  return drawn;
}

}  // namespace bexel::loader
