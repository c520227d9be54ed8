// Saving and loading DXF files: our own files come back as an equal drawing, drawings made
// elsewhere keep what the host does not model, and a file that is no drawing is refused.
#include <gtest/gtest.h>

#include <fstream>

#include "common/error.h"
#include "host/embedded/dxf_writer.h"
#include "host/embedded/entity_description.h"
#include "host/embedded/python_checker.h"
#include "host/embedded/sample_drawing.h"
#include "support/temp_root.h"

namespace bexel::host::embedded {
namespace {

using testing::DescribeDrawing;

TEST(DxfFile, OurOwnFileLoadsBackAsAnEqualDrawing) {
  bexel::testing::TempRoot root;
  auto document = testing::SampleDocument();
  document->SetView({100, 200, 3000, 1024, 768});
  const auto file = root.path() / "round.dxf";
  document->SaveAs(file);
  auto loaded = DocumentImpl::Open(file);
  EXPECT_EQ(DescribeDrawing(*loaded), DescribeDrawing(*document));
  EXPECT_EQ(std::get<double>(loaded->GetVariable("viewsize")), 3000);
  EXPECT_EQ(std::get<host::Coordinates>(loaded->GetVariable("viewctr")), (host::Coordinates{100, 200, 0}));
  // Loaded again and saved again, nothing drifts.
  const auto again = root.path() / "again.dxf";
  loaded->SaveAs(again);
  EXPECT_EQ(DescribeDrawing(*DocumentImpl::Open(again)), DescribeDrawing(*document));
}

TEST(DxfFile, AFileThatIsNoDrawingIsRefusedWithAClearMessage) {
  bexel::testing::TempRoot root;
  const std::string good = DxfText(*testing::SampleDocument()->drawing());
  std::string badCode = good;
  badCode.replace(badCode.find("  0\r\nLINE"), 3, "abc");
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"text", "这不是图形文件\r\nhello\r\n"},
      {"cut in half", good.substr(0, good.size() / 2)},
      {"no end of file", good.substr(0, good.rfind("  0\r\nEOF"))},
      {"binary", std::string("AutoCAD Binary DXF\r\n\x1a\0", 22)},
      {"group code no number", badCode},
      {"R12", "  0\r\nSECTION\r\n  2\r\nHEADER\r\n  9\r\n$ACADVER\r\n  1\r\nAC1009\r\n  0\r\nENDSEC\r\n  0\r\nEOF\r\n"},
  };
  for (const Case& c : cases) {
    const auto file = root.path() / "bad.dxf";
    std::ofstream(file, std::ios::binary) << c.bytes;
    try {
      DocumentImpl::Open(file);
      ADD_FAILURE() << c.what << " was read";
    } catch (const RuntimeError& error) {
      EXPECT_NE(error.description().find("DXF"), std::string::npos) << c.what << ": " << error.description();
    }
  }
  EXPECT_THROW(DocumentImpl::Open(root.path() / "missing.dxf"), RuntimeError);
}

TEST(DxfFile, SavingIntoAFolderThatIsNotThereLeavesNothingBehind) {
  bexel::testing::TempRoot root;
  auto document = testing::SampleDocument();
  EXPECT_THROW(document->SaveAs(root.path() / "no" / "such.dxf"), RuntimeError);
  const auto file = root.path() / "kept.dxf";
  std::ofstream(file) << "old";
  document->SaveAs(file);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root.path()), {}), 1);
}

// A drawing made by another program, with entities, tables and objects the host does not model.
constexpr const char* kForeignScript = R"PY(
import sys, ezdxf
doc = ezdxf.new("R2010")
doc.layers.add("外部图层", color=5)
msp = doc.modelspace()
msp.add_circle((10, 20), 5, dxfattribs={"layer": "外部图层"})
msp.add_arc((0, 0), 8, 30, 120)
msp.add_mtext("多行文字\\P第二行", dxfattribs={"char_height": 2.5})
h = msp.add_hatch(color=3)
h.paths.add_polyline_path([(0, 0), (10, 0), (10, 10)], is_closed=True)
msp.add_line((0, 0), (100, 0), dxfattribs={"layer": "外部图层"})
msp.add_text("H300x200x6x8", dxfattribs={"height": 100})
x = doc.rootdict.add_xrecord("BEXEL_TEST")
x.reset([(1, "kept"), (40, 3.5)])
doc.saveas(sys.argv[1])
)PY";

constexpr const char* kCompareScript = R"PY(
import sys, ezdxf
a = ezdxf.readfile(sys.argv[1])
b = ezdxf.readfile(sys.argv[2])
auditor = b.audit()
print("AUDIT errors=%d" % len(auditor.errors))
kept = {e.dxf.handle: e for e in b.modelspace()}
for e in a.modelspace():
    other = kept.get(e.dxf.handle)
    if e.dxftype() in ("LINE", "TEXT"):
        continue
    if other is None or other.dxftype() != e.dxftype() or other.dxfattribs() != e.dxfattribs():
        print("CHANGED", e.dxftype(), e.dxf.handle)
    else:
        print("SAME", e.dxftype())
print("LAYER", "外部图层" in b.layers)
x = b.rootdict.get("BEXEL_TEST")
print("XRECORD", list(x.tags) if x is not None else None)
print("NEW", len([e for e in b.modelspace() if e.dxftype() == "LINE"]))
)PY";

TEST(DxfFile, ADrawingMadeElsewhereKeepsWhatTheHostDoesNotModel) {
  if (std::string missing = testing::PythonCheckerMissing(); !missing.empty()) GTEST_SKIP() << missing;
  bexel::testing::TempRoot root;
  const auto original = root.path() / "foreign.dxf";
  ASSERT_TRUE(testing::RunPython(kForeignScript, "'" + original.string() + "'"));

  auto document = DocumentImpl::Open(original);
  auto space = document->ModelSpace();
  ASSERT_EQ(space->Count(), 6);
  auto line = std::dynamic_pointer_cast<host::Line>(space->Item(4));
  ASSERT_TRUE(line) << "a plain line becomes an object";
  EXPECT_EQ(line->Layer(), "外部图层");
  EXPECT_EQ(std::dynamic_pointer_cast<host::Text>(space->Item(5))->TextString(), "H300x200x6x8");
  EXPECT_EQ(space->Item(0)->Layer(), "外部图层");  // the circle, kept as read
  space->AddLine({0, 0, 0}, {0, 100, 0})->SetLayer("外部图层");
  const auto saved = root.path() / "saved.dxf";
  document->SaveAs(saved);

  auto output = testing::RunPython(kCompareScript, "'" + original.string() + "' '" + saved.string() + "'");
  ASSERT_TRUE(output);
  EXPECT_NE(output->find("AUDIT errors=0"), std::string::npos) << *output;
  EXPECT_EQ(output->find("CHANGED"), std::string::npos) << *output;
  for (const char* kept : {"SAME CIRCLE", "SAME ARC", "SAME MTEXT", "SAME HATCH", "LAYER True",
                           "XRECORD [DXFTag(1, 'kept'), DXFTag(40, 3.5)]", "NEW 2"}) {
    EXPECT_NE(output->find(kept), std::string::npos) << kept << "\n" << *output;
  }
}

}  // namespace
}  // namespace bexel::host::embedded
