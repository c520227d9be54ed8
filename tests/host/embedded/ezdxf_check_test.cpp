// The saved DXF as an independent reader sees it: ezdxf's audit finds nothing to report or fix,
// and every entity comes back with the values it was drawn with.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "host/embedded/block.h"
#include "host/embedded/python_checker.h"
#include "host/embedded/sample_drawing.h"
#include "support/temp_root.h"

namespace bexel::host::embedded {
namespace {

// Prints the audit result and one line per model space entity.
constexpr const char* kDumpScript = R"PY(
import sys, math, ezdxf
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
print("AUDIT errors=%d fixes=%d" % (len(auditor.errors), len(auditor.fixes)))
for e in auditor.errors: print("ERROR", e.message)
for f in auditor.fixes: print("FIX", f.message)
print("CODEPAGE", doc.header.get("$DWGCODEPAGE"), doc.dxfversion)
def p(v): return "%.3f,%.3f,%.3f" % (v[0], v[1], v[2] if len(v) > 2 else 0)
for e in doc.modelspace():
    d = e.dxf
    t = e.dxftype()
    common = "%s|%s|%d|%s|%d" % (t, d.layer, d.get("color", 256), d.get("linetype", "BYLAYER").upper(), d.get("lineweight", -1))
    if t == "LINE":
        print(common, p(d.start), p(d.end))
    elif t == "LWPOLYLINE":
        print(common, ";".join(p(v[:2]) for v in e.get_points()), int(e.closed), "%.3f" % d.const_width)
    elif t == "TEXT":
        point = d.align_point if (d.halign or d.valign) else d.insert
        print(common, d.text, "%.3f" % d.height, "%.3f" % d.width, d.style, d.halign, d.valign, p(point), d.get("true_color", -1))
    elif t == "INSERT":
        print(common, d.name, p(d.insert), "%.3f,%.3f,%.3f" % (d.xscale, d.yscale, d.zscale), "%.3f" % math.radians(d.rotation))
    elif t == "DIMENSION":
        block = doc.blocks.get(d.geometry)
        override = e.override().get("dimscale")
        print(common, d.dimtype & 7, p(d.defpoint2), p(d.defpoint3), p(d.defpoint), d.dimstyle, "%.3f" % override,
              "%.3f" % math.radians(d.get("angle", 0)), "block=%d" % (len(block) if block is not None else -1))
for b in doc.blocks:
    if not b.name.startswith("*"): print("BLOCK", b.name, len(b))
)PY";

std::string P(const host::Coordinates& v) {
  char buffer[100];
  std::snprintf(buffer, sizeof buffer, "%.3f,%.3f,%.3f", v[0], v[1], v.size() > 2 ? v[2] : 0.0);
  return buffer;
}

std::string F(double v) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.3f", v);
  return buffer;
}

// The dump line ezdxf should print for an entity of the sample.
std::string Expected(const std::shared_ptr<host::Entity>& entity) {
  std::ostringstream line;
  const char* type = nullptr;
  if (std::dynamic_pointer_cast<host::Line>(entity)) type = "LINE";
  else if (std::dynamic_pointer_cast<host::LightWeightPolyline>(entity)) type = "LWPOLYLINE";
  else if (std::dynamic_pointer_cast<host::Text>(entity)) type = "TEXT";
  else if (std::dynamic_pointer_cast<host::BlockReference>(entity)) type = "INSERT";
  else type = "DIMENSION";
  line << type << "|" << entity->Layer() << "|" << entity->Color() << "|BYLAYER|" << entity->Lineweight() << " ";
  if (auto l = std::dynamic_pointer_cast<host::Line>(entity)) {
    line << P(l->StartPoint()) << " " << P(l->EndPoint());
  } else if (auto pl = std::dynamic_pointer_cast<host::LightWeightPolyline>(entity)) {
    auto c = pl->Coordinates();
    for (std::size_t i = 0; i < c.size(); i += 2) line << (i ? ";" : "") << P({c[i], c[i + 1], 0});
    line << " " << (pl->Closed() ? 1 : 0) << " " << F(pl->ConstantWidth());
  } else if (auto t = std::dynamic_pointer_cast<host::Text>(entity)) {
    int h = t->Alignment() == kAlignmentMiddle ? 4 : 0;
    int tc = t->TrueColor() ? (t->TrueColor()->red << 16 | t->TrueColor()->green << 8 | t->TrueColor()->blue) : -1;
    line << t->TextString() << " " << F(t->Height()) << " " << F(t->ScaleFactor()) << " " << t->StyleName() << " " << h
         << " 0 " << P(t->TextAlignmentPoint()) << " " << tc;
  } else if (auto r = std::dynamic_pointer_cast<host::BlockReference>(entity)) {
    line << r->Name() << " " << P(r->InsertionPoint()) << " " << F(r->XScaleFactor()) << "," << F(r->YScaleFactor())
         << "," << F(r->ZScaleFactor()) << " " << F(r->Rotation());
  } else {
    auto d = std::dynamic_pointer_cast<host::Dimension>(entity);
    auto rd = std::dynamic_pointer_cast<host::DimRotated>(entity);
    line << (rd ? 0 : 1) << " " << P(d->ExtLine1Point()) << " " << P(d->ExtLine2Point()) << " "
         << P(d->DimLinePoint()) << " " << d->StyleName() << " " << F(d->ScaleFactor()) << " "
         << F(rd ? rd->Rotation() : 0) << " block=";
  }
  return line.str();
}

TEST(EzdxfCheck, SavedDrawingPassesTheAuditAndKeepsEveryValue) {
  if (std::string missing = testing::PythonCheckerMissing(); !missing.empty()) GTEST_SKIP() << missing;
  bexel::testing::TempRoot root;
  auto document = testing::SampleDocument();
  const auto file = root.path() / "样图.dxf";
  document->SaveAs(file);

  auto output = testing::RunPython(kDumpScript, "'" + file.string() + "'");
  ASSERT_TRUE(output.has_value());
  EXPECT_NE(output->find("AUDIT errors=0 fixes=0\n"), std::string::npos) << *output;
  EXPECT_NE(output->find("CODEPAGE ANSI_936 AC1015\n"), std::string::npos) << *output;

  auto space = document->ModelSpace();
  for (long i = 0; i < space->Count(); ++i) {
    std::string expected = Expected(space->Item(i));
    EXPECT_NE(output->find(expected), std::string::npos) << "missing: " << expected << "\nin:\n" << *output;
  }
  EXPECT_EQ(output->find("block=-1"), std::string::npos) << "a dimension without its geometry block";
  EXPECT_EQ(output->find("block=0"), std::string::npos) << "an empty dimension block";
  for (const char* block : {"BLOCK H-C型钢200 1\n", "BLOCK H-Z型钢200 1\n", "BLOCK H-T节板 1\n"}) {
    EXPECT_NE(output->find(block), std::string::npos) << block;
  }
}

}  // namespace
}  // namespace bexel::host::embedded
