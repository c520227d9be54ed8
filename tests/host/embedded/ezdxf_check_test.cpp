// The saved DXF as an independent reader sees it: ezdxf's audit finds nothing to report or fix,
// and every entity comes back with the values it was drawn with.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "host/embedded/block.h"
#include "host/embedded/sample_drawing.h"
#include "support/python_checker.h"
#include "support/temp_root.h"

namespace bexel::host::embedded {
namespace {

// Prints the audit result, one line per model space entity, and each block of its own with a
// line per entity (after "@<name> ").
constexpr const char* kDumpScript = R"PY(
import sys, math, ezdxf
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
print("AUDIT errors=%d fixes=%d" % (len(auditor.errors), len(auditor.fixes)))
for e in auditor.errors: print("ERROR", e.message)
for f in auditor.fixes: print("FIX", f.message)
print("CODEPAGE", doc.header.get("$DWGCODEPAGE"), doc.dxfversion)
def p(v): return "%.3f,%.3f,%.3f" % (v[0], v[1], v[2] if len(v) > 2 else 0)
def line(e):
    d = e.dxf
    t = e.dxftype()
    common = "%s|%s|%d|%s|%d" % (t, d.layer, d.get("color", 256), d.get("linetype", "BYLAYER").upper(), d.get("lineweight", -1))
    if t == "LINE":
        return " ".join([common, p(d.start), p(d.end)])
    if t == "LWPOLYLINE":
        return " ".join([common, ";".join(p(v[:2]) for v in e.get_points()), str(int(e.closed)), "%.3f" % d.const_width])
    if t == "TEXT":
        point = d.align_point if (d.halign or d.valign) else d.insert
        return " ".join([common, d.text, "%.3f" % d.height, "%.3f" % d.width, d.style, str(d.halign), str(d.valign), p(point), str(d.get("true_color", -1)), "%.6f" % math.radians(d.rotation)])
    if t == "POINT":
        return " ".join([common, p(d.location)])
    if t == "INSERT":
        return " ".join([common, d.name, p(d.insert), "%.3f,%.3f,%.3f" % (d.xscale, d.yscale, d.zscale), "%.3f" % math.radians(d.rotation)])
    if t == "DIMENSION":
        block = doc.blocks.get(d.geometry)
        override = e.override().get("dimscale")
        return " ".join([common, str(d.dimtype & 7), p(d.defpoint2), p(d.defpoint3), p(d.defpoint), d.dimstyle, "%.3f" % override,
              "%.3f" % math.radians(d.get("angle", 0)), "block=%d" % (len(block) if block is not None else -1)])
    return common
for e in doc.modelspace(): print(line(e))
for b in doc.blocks:
    if b.name.startswith("*"): continue
    print("BLOCK", b.name, p(b.block.dxf.base_point), len(b))
    for e in b: print("@%s %s" % (b.name, line(e)))
)PY";

// Formats like the script's p(): three decimals, with z printed as 0 when the vector has only two
// numbers.
std::string P(const host::Coordinates& v) {
  char buffer[100];
  std::snprintf(buffer, sizeof buffer, "%.3f,%.3f,%.3f", v[0], v[1], v.size() > 2 ? v[2] : 0.0);
  return buffer;
}

// Matches the script's "%.3f" fields.
std::string F(double v) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.3f", v);
  return buffer;
}

// Matches the script's "%.6f" rotation of a text.
std::string F6(double v) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.6f", v);
  return buffer;
}

// The dump line ezdxf should print for an entity of the sample.
std::string Expected(const std::shared_ptr<host::Entity>& entity) {
  std::ostringstream line;
  const char* type = nullptr;
  // The first matching cast picks the type, and anything that is not one of the five listed kinds
  // is taken as a dimension.
  if (std::dynamic_pointer_cast<host::Line>(entity))
    type = "LINE";
  else if (std::dynamic_pointer_cast<host::LightWeightPolyline>(entity))
    type = "LWPOLYLINE";
  else if (std::dynamic_pointer_cast<host::Text>(entity))
    type = "TEXT";
  else if (std::dynamic_pointer_cast<host::BlockReference>(entity))
    type = "INSERT";
  else if (std::dynamic_pointer_cast<host::PointEntity>(entity))
    type = "POINT";
  else
    type = "DIMENSION";
  // The linetype is written as BYLAYER for every entity, matching the script's upper-cased value,
  // so the sample's entities must all use ByLayer; the trailing space separates the fields that
  // follow, as the script's join does.
  line << type << "|" << entity->Layer() << "|" << entity->Color() << "|BYLAYER|" << entity->Lineweight() << " ";
  if (auto l = std::dynamic_pointer_cast<host::Line>(entity)) {
    line << P(l->StartPoint()) << " " << P(l->EndPoint());
  } else if (auto pl = std::dynamic_pointer_cast<host::LightWeightPolyline>(entity)) {
    auto c = pl->Coordinates();
    // Coordinates are read in x,y pairs, and z is padded with 0 as the script does for v[:2].
    for (std::size_t i = 0; i < c.size(); i += 2) line << (i ? ";" : "") << P({c[i], c[i + 1], 0});
    line << " " << (pl->Closed() ? 1 : 0) << " " << F(pl->ConstantWidth());
  } else if (auto t = std::dynamic_pointer_cast<host::Text>(entity)) {
    // Middle alignment is expected as halign 4 and every other one as 0; valign is always written
    // as 0.
    int h = t->Alignment() == kAlignmentMiddle ? 4 : 0;
    // The channels are packed as red<<16 | green<<8 | blue, which is the integer the script
    // prints; -1 when there is no true colour.
    int tc = t->TrueColor() ? (t->TrueColor()->red << 16 | t->TrueColor()->green << 8 | t->TrueColor()->blue) : -1;
    // The script turns degrees back into radians, so the text's rotation is compared in radians
    // with six decimals.
    line << t->TextString() << " " << F(t->Height()) << " " << F(t->ScaleFactor()) << " " << t->StyleName() << " " << h
         << " 0 " << P(t->TextAlignmentPoint()) << " " << tc << " " << F6(t->Rotation());
  } else if (auto pt = std::dynamic_pointer_cast<host::PointEntity>(entity)) {
    line << P(pt->Coordinates());
  } else if (auto r = std::dynamic_pointer_cast<host::BlockReference>(entity)) {
    line << r->Name() << " " << P(r->InsertionPoint()) << " " << F(r->XScaleFactor()) << "," << F(r->YScaleFactor())
         << "," << F(r->ZScaleFactor()) << " " << F(r->Rotation());
  } else {
    auto d = std::dynamic_pointer_cast<host::Dimension>(entity);
    auto rd = std::dynamic_pointer_cast<host::DimRotated>(entity);
    // dimtype & 7 is 0 for a rotated dimension and 1 otherwise; the line stops at "block=" because
    // the block's entity count is not known here, and the checks below rule out -1 and 0.
    line << (rd ? 0 : 1) << " " << P(d->ExtLine1Point()) << " " << P(d->ExtLine2Point()) << " " << P(d->DimLinePoint())
         << " " << d->StyleName() << " " << F(d->ScaleFactor()) << " " << F(rd ? rd->Rotation() : 0) << " block=";
  }
  return line.str();
}

TEST(EzdxfCheck, SavedDrawingPassesTheAuditAndKeepsEveryValue) {
  // Without a usable Python checker the test is skipped, with the reason shown.
  if (std::string missing = bexel::testing::PythonCheckerMissing(); !missing.empty()) GTEST_SKIP() << missing;
  bexel::testing::TempRoot root;
  auto document = testing::SampleDocument();
  // The non-ASCII file name carries the path through the save and the script's argument.
  const auto file = root.path() / "样图.dxf";
  document->SaveAs(file);

  auto output = bexel::testing::RunPython(kDumpScript, "'" + file.string() + "'");
  ASSERT_TRUE(output.has_value());
  EXPECT_NE(output->find("AUDIT errors=0 fixes=0\n"), std::string::npos) << *output;
  // The header must carry code page ANSI_936 and version AC1015.
  EXPECT_NE(output->find("CODEPAGE ANSI_936 AC1015\n"), std::string::npos) << *output;

  auto expectAll = [&](const host::EntityCollection& entities, const std::string& prefix) {
    for (long i = 0; i < entities.Count(); ++i) {
      std::string expected = prefix + Expected(entities.Item(i));
      EXPECT_NE(output->find(expected), std::string::npos) << "missing: " << expected << "\nin:\n" << *output;
    }
  };
  // The "\n" prefix makes each expected text start a line; the first printed line is the AUDIT
  // line, so every entity line follows a newline.
  expectAll(*document->ModelSpace(), "\n");
  auto block = document->Blocks()->Item(testing::kSampleBlock);
  // Block entities are looked for after "@<name> ", as the script prints them.
  expectAll(*block, "\n@" + block->Name() + " ");
  EXPECT_EQ(output->find("block=-1"), std::string::npos) << "a dimension without its geometry block";
  EXPECT_EQ(output->find("block=0"), std::string::npos) << "an empty dimension block";
  // Each block line must give its base point and entity count; the sample's own block is based at
  // (1000,500,0).
  for (const std::string& listed : std::vector<std::string>{
           "BLOCK H-C型钢200 0.000,0.000,0.000 1\n", "BLOCK H-Z型钢200 0.000,0.000,0.000 1\n",
           "BLOCK H-T节板 0.000,0.000,0.000 1\n",
           "BLOCK " + block->Name() + " 1000.000,500.000,0.000 " + std::to_string(block->Count()) + "\n"}) {
    EXPECT_NE(output->find(listed), std::string::npos) << listed;
  }
}

}  // namespace
}  // namespace bexel::host::embedded
