// Saving and loading DXF files: our own files come back as an equal drawing, drawings made
// elsewhere keep what the host does not model, and a file that is no drawing is refused.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <numbers>

#include "common/error.h"
#include "host/embedded/dxf_writer.h"
#include "host/embedded/entity_description.h"
#include "host/embedded/refusal_of.h"
#include "host/embedded/sample_drawing.h"
#include "support/python_checker.h"
#include "support/temp_root.h"

namespace bexel::host::embedded {
namespace {

using testing::DescribeDrawing;

// The sample drawing is saved with a view, opened, saved again and opened again; each loaded
// drawing is compared with the first document rather than with the one before it, so drift over
// two trips would show.
TEST(DxfFile, OurOwnFileLoadsBackAsAnEqualDrawing) {
  bexel::testing::TempRoot root;
  auto document = testing::SampleDocument();
  // Of the view's values, the first two come back as the viewctr variable and the third as
  // viewsize, as checked below.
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
  // good is the sample's DXF text; badCode swaps the three-character group code before the first
  // LINE for letters, which gives a code line that is no number.
  const std::string good = DxfText(*testing::SampleDocument()->drawing());
  std::string badCode = good;
  badCode.replace(badCode.find("  0\r\nLINE"), 3, "abc");
  // The binary case is built with an explicit length of 22 so that its embedded zero byte is kept;
  // the no-end case cuts the text just before the last end-of-file marker; the R12 case is a
  // well-formed header whose version is refused.
  struct Case {
    const char* what;
    std::string bytes;
    // clang-format off
  } cases[] = {
      {"empty", ""},
      {"text", "这不是图形文件\r\nhello\r\n"},
      {"cut in half", good.substr(0, good.size() / 2)},
      {"no end of file", good.substr(0, good.rfind("  0\r\nEOF"))},
      {"binary", std::string("CADPROG Binary DXF\r\n\x1a\0", 22) + "\x01\x02"},
      {"group code no number", badCode},
      {"R12", "  0\r\nSECTION\r\n  2\r\nHEADER\r\n  9\r\n$ACADVER\r\n  1\r\nAC1009\r\n  0\r\nENDSEC\r\n  0\r\nEOF\r\n"},
  };
  // clang-format on
  for (const Case& c : cases) {
    const auto file = root.path() / "bad.dxf";
    // Binary mode writes each case's bytes as given, \r\n and zero bytes included; every case
    // overwrites the same file.
    std::ofstream(file, std::ios::binary) << c.bytes;
    try {
      DocumentImpl::Open(file);
      ADD_FAILURE() << c.what << " was read";
    } catch (const RuntimeError& error) {
      // Only the mention of DXF is required, so the refusals may differ in their other wording.
      EXPECT_NE(error.description().find("DXF"), std::string::npos) << c.what << ": " << error.description();
    }
  }
  // A missing file is refused with the same error type, but its message is not checked.
  EXPECT_THROW(DocumentImpl::Open(root.path() / "missing.dxf"), RuntimeError);
}

// A number that is no finite number ("nan", "inf") never enters the model: the entity holding
// it is kept as read and written back unchanged.
TEST(DxfFile, AnEntityWithANumberThatIsNotFiniteIsKeptAsRead) {
  bexel::testing::TempRoot root;
  std::string text = DxfText(*testing::SampleDocument()->drawing());
  // Adding 5 skips the group code line " 10\r\n" to its value, which is replaced up to its line
  // end with nan; the height after the first group 40 following AcDbText is treated the same way
  // with inf.
  const std::size_t x = text.find(" 10\r\n", text.find("AcDbLine")) + 5;
  text.replace(x, text.find("\r\n", x) - x, "nan");
  const std::size_t height = text.find(" 40\r\n", text.find("AcDbText")) + 5;
  text.replace(height, text.find("\r\n", height) - height, "inf");
  const auto file = root.path() / "nan.dxf";
  std::ofstream(file, std::ios::binary) << text;
  auto document = DocumentImpl::Open(file);
  auto space = document->ModelSpace();
  // Only entities that arrive as lines or texts are checked; the edited entities are expected to
  // be kept as read, so none of their non-finite values may surface through the model.
  for (long i = 0; i < space->Count(); ++i) {
    if (auto line = std::dynamic_pointer_cast<host::Line>(space->Item(i))) {
      for (double v : line->StartPoint()) EXPECT_TRUE(std::isfinite(v));
    }
    if (auto label = std::dynamic_pointer_cast<host::Text>(space->Item(i))) {
      EXPECT_TRUE(std::isfinite(label->Height()));
    }
  }
  // Writing back yields the edited values unchanged, which shows the entities were kept rather
  // than dropped.
  const std::string saved = DxfText(*document->drawing());
  EXPECT_NE(saved.find(" 10\r\nnan\r\n"), std::string::npos);
  EXPECT_NE(saved.find(" 40\r\ninf\r\n"), std::string::npos);
}

// A text's angle (group 50, degrees) is read as a turn; one that is no finite number leaves the
// text as read, written back unchanged.
TEST(DxfFile, TextAnglesAreReadAsTurnsOrKeptAsRead) {
  bexel::testing::TempRoot root;
  auto document = DocumentImpl::New("turned.dxf");
  // A quarter turn is written as the angle 90.0 in group 50, the position that the cases
  // overwrite.
  document->ModelSpace()->AddText("H400x200x6x10", {100, 200, 0}, 300)->SetRotation(std::numbers::pi / 2);
  const std::string saved = DxfText(*document->drawing());
  const std::size_t angle = saved.find(" 50\r\n90.0\r\n");
  ASSERT_NE(angle, std::string::npos);
  // -30 degrees reads as 330 degrees, 11π/6, and 750 degrees less two full turns is 30 degrees,
  // π/6; nan and -inf keep the entity from being read as a text at all.
  struct Case {
    const char* degrees;
    double turn;  // NaN: not read as a text
  } cases[] = {
      {"-30", 11 * std::numbers::pi / 6}, {"750", std::numbers::pi / 6}, {"nan", std::nan("")}, {"-inf", std::nan("")}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.degrees);
    std::string bytes = saved;
    // The 11 characters replaced are " 50\r\n" (5), "90.0" (4) and the closing "\r\n" (2).
    bytes.replace(angle, 11, std::string(" 50\r\n") + c.degrees + "\r\n");
    const auto file = root.path() / "turned.dxf";
    std::ofstream(file, std::ios::binary) << bytes;
    auto loaded = DocumentImpl::Open(file);
    auto text = std::dynamic_pointer_cast<host::Text>(loaded->ModelSpace()->Item(0));
    if (std::isnan(c.turn)) {
      EXPECT_EQ(text, nullptr);
      // A text refused this way is still written back with the same angle value.
      EXPECT_NE(DxfText(*loaded->drawing()).find(std::string(" 50\r\n") + c.degrees + "\r\n"), std::string::npos);
    } else {
      ASSERT_NE(text, nullptr);
      EXPECT_NEAR(text->Rotation(), c.turn, 1e-12);
    }
  }
}

TEST(DxfFile, SavingIntoAFolderThatIsNotThereLeavesNothingBehind) {
  bexel::testing::TempRoot root;
  auto document = testing::SampleDocument();
  // The failed save must leave nothing in root; afterwards an existing file is overwritten in
  // place.
  EXPECT_THROW(document->SaveAs(root.path() / "no" / "such.dxf"), RuntimeError);
  const auto file = root.path() / "kept.dxf";
  std::ofstream(file) << "old";
  document->SaveAs(file);
  // Exactly one entry remains, kept.dxf, so neither save left a folder or any other file beside
  // it.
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

// Reads the original and the saved file, audits the saved one, and compares by handle each
// original model-space entity except lines and texts, which the host rebuilds; it also reports the
// layer, the XRECORD's tags and how many lines the saved drawing holds.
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
  // The test is skipped when the helper reports a reason why the Python checker can't run.
  if (std::string missing = bexel::testing::PythonCheckerMissing(); !missing.empty()) GTEST_SKIP() << missing;
  bexel::testing::TempRoot root;
  const auto original = root.path() / "foreign.dxf";
  ASSERT_TRUE(bexel::testing::RunPython(kForeignScript, "'" + original.string() + "'"));

  auto document = DocumentImpl::Open(original);
  auto space = document->ModelSpace();
  // The script's six entities arrive in creation order: circle, arc, mtext, hatch, line and text;
  // only the last two become host objects.
  ASSERT_EQ(space->Count(), 6);
  auto line = std::dynamic_pointer_cast<host::Line>(space->Item(4));
  ASSERT_TRUE(line) << "a plain line becomes an object";
  EXPECT_EQ(line->Layer(), "外部图层");
  EXPECT_EQ(std::dynamic_pointer_cast<host::Text>(space->Item(5))->TextString(), "H300x200x6x8");
  EXPECT_EQ(space->Item(0)->Layer(), "外部图层");  // the circle, kept as read
  // The added line makes two lines in the saved drawing, the NEW 2 expected below.
  space->AddLine({0, 0, 0}, {0, 100, 0})->SetLayer("外部图层");
  const auto saved = root.path() / "saved.dxf";
  document->SaveAs(saved);

  // Each path is wrapped in single quotes so that it reaches the script as one argument.
  auto output = bexel::testing::RunPython(kCompareScript, "'" + original.string() + "' '" + saved.string() + "'");
  ASSERT_TRUE(output);
  EXPECT_NE(output->find("AUDIT errors=0"), std::string::npos) << *output;
  // No entity the host kept as read may change its handle, type or attributes.
  EXPECT_EQ(output->find("CHANGED"), std::string::npos) << *output;
  for (const char* kept : {"SAME CIRCLE", "SAME ARC", "SAME MTEXT", "SAME HATCH", "LAYER True",
                           "XRECORD [DXFTag(1, 'kept'), DXFTag(40, 3.5)]", "NEW 2"}) {
    EXPECT_NE(output->find(kept), std::string::npos) << kept << "\n" << *output;
  }
}

// Entities drawn into paper space are saved there (with the paper space flag), not into model
// space.
TEST(DxfFile, EntitiesAddedToPaperSpaceStayThere) {
  bexel::testing::TempRoot root;
  // A new document already holds the *Paper_Space block, so entities can be drawn there directly.
  auto document = DocumentImpl::New("Drawing1.dxf");
  auto paper = document->Blocks()->Item("*Paper_Space");
  paper->AddLine({0, 0, 0}, {100, 0, 0})->SetLayer("H-辅助线");
  paper->AddPoint({10, 10, 0});
  const auto file = root.path() / "paper.dxf";
  document->SaveAs(file);
  auto loaded = DocumentImpl::Open(file);
  // Model space stays empty after loading, so the paper entities were not moved into it, and their
  // order and layer survive.
  EXPECT_EQ(loaded->ModelSpace()->Count(), 0);
  auto kept = loaded->Blocks()->Item("*Paper_Space");
  ASSERT_EQ(kept->Count(), 2);
  EXPECT_EQ(kept->Item(0)->ObjectName(), "AcDbLine");
  EXPECT_EQ(kept->Item(0)->Layer(), "H-辅助线");
  EXPECT_EQ(kept->Item(1)->ObjectName(), "AcDbPoint");
}

// Entities of other programs in model and paper space, some of which stand on their own.
constexpr const char* kForeignCopiesScript = R"PY(
import sys, ezdxf
doc = ezdxf.new("R2000")
doc.encoding = "gbk"
msp = doc.modelspace()
msp.add_circle((10, 20), 5, dxfattribs={"color": 3})
msp.add_polyline2d([(0, 0), (10, 0), (10, 10)])
tag = doc.blocks.new("TAG")
tag.add_attdef("NO", (0, 0), dxfattribs={"height": 2.5})
msp.add_blockref("TAG", (50, 50)).add_attrib("NO", "A-1", (50, 50))
msp.add_circle((0, 0), 1).new_extension_dict()
doc.layout("Layout1").add_circle((5, 5), 2)
doc.saveas(sys.argv[1])
# Attributes and vertices owned by their entity, as CAD programs write them.
lines = open(sys.argv[1], encoding="gbk").read().split("\n")
parent, follower = None, False
for i in range(0, len(lines) - 3, 2):
    if lines[i].strip() == "0":
        follower = parent is not None and lines[i + 1].strip() in ("ATTRIB", "VERTEX", "SEQEND")
        if lines[i + 1].strip() in ("INSERT", "POLYLINE"): parent = lines[i + 3].strip()
        elif not follower: parent = None
    elif follower and lines[i].strip() == "330" and lines[i - 2].strip() == "5":
        lines[i + 1] = parent
open(sys.argv[1], "w", encoding="gbk", newline="").write("\n".join(lines))
)PY";

// Handles used twice, attributes or vertices not owned by their entity, the audit, and each
// entity of the block with its owner.
constexpr const char* kCopiesCheckScript = R"PY(
import sys, collections, ezdxf
lines = open(sys.argv[1], encoding="gbk").read().split("\n")
entities = []  # type, handle, owner, paper space flag
for i in range(0, len(lines) - 1, 2):
    code, value = lines[i].strip(), lines[i + 1].strip()
    slot = {"5": 1, "330": 2, "67": 3}.get(code)
    if code == "0": entities.append([value, None, None, None])
    elif entities and slot and entities[-1][slot] is None: entities[-1][slot] = value
handles = collections.Counter(e[1] for e in entities if e[1])
print("TWICE", sorted(h for h, n in handles.items() if n > 1))
print("PAPER", [e[0] for e in entities if e[3] == "1"])
parent, strays = None, 0
for kind, handle, owner, paper in entities:
    if kind in ("ATTRIB", "VERTEX", "SEQEND"): strays += owner != parent
    else: parent = handle if kind in ("INSERT", "POLYLINE") else None
print("STRAYS", strays)
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
print("AUDIT errors=%d fixes=%d" % (len(auditor.errors), len(auditor.fixes)))
block = doc.blocks.get("外部对象")
for e in block:
    d = e.dxf
    owned = d.owner == block.block_record_handle
    if e.dxftype() == "CIRCLE":
        print("CIRCLE", owned, d.paperspace, "%g,%g r=%g c=%d" % (d.center.x, d.center.y, d.radius, d.get("color", 256)))
    elif e.dxftype() == "POLYLINE":
        print("POLYLINE", owned, [tuple(v.dxf.location)[:2] for v in e.vertices])
    elif e.dxftype() == "INSERT":
        print("INSERT", owned, d.name, [(a.dxf.tag, a.dxf.text) for a in e.attribs])
print("INSERTED", [e.dxf.name for e in doc.modelspace() if e.dxftype() == "INSERT"])
)PY";

TEST(DxfFile, ForeignEntitiesThatStandOnTheirOwnAreCopiedIntoABlock) {
  if (std::string missing = bexel::testing::PythonCheckerMissing(); !missing.empty()) GTEST_SKIP() << missing;
  bexel::testing::TempRoot root;
  const auto original = root.path() / "foreign.dxf";
  // The script makes four model-space entities, a circle, a 2D polyline, an insert with an
  // attribute and a circle with an extension dictionary, plus one circle in a layout's paper
  // space.
  ASSERT_TRUE(bexel::testing::RunPython(kForeignCopiesScript, "'" + original.string() + "'"));
  auto document = DocumentImpl::Open(original);
  auto space = document->ModelSpace();
  ASSERT_EQ(space->Count(), 4);
  auto paper = document->Blocks()->Item("*Paper_Space");
  ASSERT_EQ(paper->Count(), 1);

  auto block = document->Blocks()->Add({0, 0, 0}, "外部对象");
  // The paper space circle is copied into the block along with three model-space entities; its
  // copy loses the paper space flag, as the expected "CIRCLE True 0 5,5" line shows.
  document->CopyObjects({space->Item(0), space->Item(1), space->Item(2), paper->Item(0)}, block);
  // The circle with an extension dictionary is refused, and the block count below shows it copied
  // nothing.
  const std::string refused = testing::Refusal([&] { document->CopyObjects({space->Item(3)}, block); });
  EXPECT_NE(refused.find("不能复制此类对象（CIRCLE）：它带有扩展字典"), std::string::npos) << refused;
  ASSERT_EQ(block->Count(), 4);
  // Item 0 is the copy of the circle made with color 3; its new color 5 is what the check expects.
  block->Item(0)->SetColor(5);
  space->InsertBlock({100, 0, 0}, "外部对象", 1, 1, 1, 0);
  const auto saved = root.path() / "copied.dxf";
  document->SaveAs(saved);

  // The check counts handles written twice, entities flagged as paper space, and attributes or
  // vertices whose owner is not the preceding insert or polyline, then reports the audit and the
  // block's entities.
  auto output = bexel::testing::RunPython(kCopiesCheckScript, "'" + saved.string() + "'");
  ASSERT_TRUE(output);
  // Only the original layout circle keeps the paper flag, and model space ends with the copied TAG
  // insert beside the new reference to the block.
  for (const char* expected :
       {"TWICE []", "PAPER ['CIRCLE']", "STRAYS 0", "AUDIT errors=0 fixes=0", "CIRCLE True 0 10,20 r=5 c=5",
        "POLYLINE True [(0.0, 0.0), (10.0, 0.0), (10.0, 10.0)]", "INSERT True TAG [('NO', 'A-1')]",
        "CIRCLE True 0 5,5 r=2 c=256", "INSERTED ['TAG', '外部对象']"}) {
    EXPECT_NE(output->find(expected), std::string::npos) << expected << "\n" << *output;
  }
}

}  // namespace
}  // namespace bexel::host::embedded

namespace bexel::host::embedded {
namespace {

// Extended data of texts comes back after a save (the dimension keeps its style override beside
// it and stays a dimension), can be removed, and refuses the host's own application name.
TEST(DxfFile, ExtendedDataOfTextsComesBack) {
  bexel::testing::TempRoot root;
  auto document = DocumentImpl::New("x.dxf");
  auto space = document->ModelSpace();
  auto line = space->AddLine({0, 0, 0}, {10, 0, 0});
  auto dimension = space->AddDimRotated({0, 0, 0}, {100, 0, 0}, {50, -20, 0}, 0);
  dimension->SetScaleFactor(50);
  auto point = space->AddPoint({1, 2, 0});
  for (const auto& entity : std::vector<std::shared_ptr<host::Entity>>{line, dimension, point}) {
    // The same application name and values go onto a line, a rotated dimension with a scale
    // factor, and a point.
    entity->SetXData("TRABEX", {"7", "构件"});
  }
  // The host's own application name is refused with an error.
  EXPECT_THROW(line->SetXData("ACAD", {"x"}), RuntimeError);
  const auto file = root.path() / "x.dxf";
  document->SaveAs(file);
  auto loaded = DocumentImpl::Open(file);
  auto again = loaded->ModelSpace();
  ASSERT_EQ(again->Count(), 3);
  for (long i = 0; i < 3; ++i) {
    // The lookup uses the name in lower case, so application names match regardless of case.
    EXPECT_EQ(again->Item(i)->GetXData("trabex"), (std::vector<std::string>{"7", "构件"})) << i;
  }
  EXPECT_NE(std::dynamic_pointer_cast<host::DimRotated>(again->Item(1)), nullptr);
  // The dimension keeps its type and its scale factor of 50 beside the extended data.
  EXPECT_EQ(std::dynamic_pointer_cast<host::Dimension>(again->Item(1))->ScaleFactor(), 50);
  // An empty value list removes the application's data.
  again->Item(0)->SetXData("TRABEX", {});
  EXPECT_TRUE(again->Item(0)->GetXData("TRABEX").empty());
}

}  // namespace
}  // namespace bexel::host::embedded
