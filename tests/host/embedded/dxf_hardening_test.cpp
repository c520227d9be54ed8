// The DXF engine under hostile files and failing file systems: whatever the reader accepts is
// saved as a file that loads again (or refused at load with a clear message), an unchanged
// drawing is saved byte for byte, and a save that fails says why and leaves the drawing as it
// was, with no temporary file behind.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <fstream>
#include <iterator>

#include "common/error.h"
#include "host/embedded/block.h"
#include "host/embedded/document.h"
#include "host/embedded/dxf_reader.h"
#include "host/embedded/dxf_writer.h"
#include "host/embedded/entity_kinds.h"
#include "host/embedded/sample_drawing.h"
#include "host/embedded/user_registry.h"
#include "support/python_checker.h"
#include "support/temp_root.h"

namespace bexel::host::embedded {
namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

void Replace(std::string& text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  ASSERT_NE(at, std::string::npos) << from;
  text.replace(at, from.size(), to);
}

// A new drawing with one text "BEXEL_MARK" (and its layer "0").
std::string MarkedDrawing() {
  auto document = DocumentImpl::New("Drawing1.dxf");
  document->ModelSpace()->AddText("BEXEL_MARK", {0, 0, 0}, 10);
  return DxfText(*document->drawing());
}

std::string Refusal(const std::function<void()>& call) {
  try {
    call();
  } catch (const RuntimeError& error) {
    return error.description();
  }
  return "";
}

constexpr const char* kEzdxfLoads = R"PY(
import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
print("LOADED", len(doc.modelspace()))
)PY";

// Loads the bytes, saves them, loads the saved file again (and ezdxf loads it too, where it is
// installed); returns the saved bytes.
std::string LoadSaveLoad(const fs::path& folder, const std::string& bytes) {
  const auto file = folder / "in.dxf";
  WriteBytes(file, bytes);
  auto document = DocumentImpl::Open(file);
  const auto saved = folder / "saved.dxf";
  document->SaveAs(saved);
  DocumentImpl::Open(saved);
  if (bexel::testing::PythonCheckerMissing().empty()) {
    const auto output = bexel::testing::RunPython(kEzdxfLoads, "'" + saved.string() + "'");
    EXPECT_TRUE(output && output->find("LOADED") != std::string::npos) << "ezdxf did not load the saved file";
  }
  const std::string text = Bytes(saved);
  EXPECT_EQ(text.find("\r\ninf\r\n"), std::string::npos);
  EXPECT_EQ(text.find("\r\nnan\r\n"), std::string::npos);
  return text;
}

TEST(DxfHardening, AnEscapedLineFeedInATextOrALayerNameIsWrittenAsAnEscape) {
  bexel::testing::TempRoot root;
  std::string bytes = MarkedDrawing();
  Replace(bytes, "  1\r\nBEXEL_MARK\r\n", "  1\r\nA\\U+000AB\\U+000D\r\n");
  // The text's layer: a layer whose name holds the escape.
  Replace(bytes, "  2\r\nDefpoints\r\n", "  2\r\nL\\U+000A1\r\n");
  const std::string layerOfText = "  8\r\n0\r\n100\r\nAcDbText";
  Replace(bytes, layerOfText, "  8\r\nL\\U+000A1\r\n100\r\nAcDbText");
  const std::string saved = LoadSaveLoad(root.path(), bytes);
  EXPECT_NE(saved.find("  1\r\nA\\U+000AB\\U+000D\r\n"), std::string::npos);
  auto loaded = DocumentImpl::Open(root.path() / "saved.dxf");
  auto text = std::dynamic_pointer_cast<host::Text>(loaded->ModelSpace()->Item(0));
  ASSERT_TRUE(text);
  EXPECT_EQ(text->TextString(), "A\nB\r");
  EXPECT_EQ(text->Layer(), "L\n1");
}

TEST(DxfHardening, ASecondTableOfOneKindIsRefusedAtLoad) {
  bexel::testing::TempRoot root;
  std::string bytes = MarkedDrawing();
  Replace(bytes, "  0\r\nENDSEC\r\n  0\r\nSECTION\r\n  2\r\nBLOCKS",
          "  0\r\nTABLE\r\n  2\r\nBLOCK_RECORD\r\n  5\r\nFFF0\r\n 70\r\n0\r\n  0\r\nENDTAB\r\n"
          "  0\r\nENDSEC\r\n  0\r\nSECTION\r\n  2\r\nBLOCKS");
  const auto file = root.path() / "twice.dxf";
  WriteBytes(file, bytes);
  const std::string refused = Refusal([&] { DocumentImpl::Open(file); });
  EXPECT_NE(refused.find("表“BLOCK_RECORD”出现了两次"), std::string::npos) << refused;
  EXPECT_NE(refused.find("twice.dxf"), std::string::npos) << refused;
  EXPECT_NE(refused.find("行"), std::string::npos) << refused;
}

TEST(DxfHardening, AGroupCodeOutsideTheRangeOfDxfIsRefusedAtLoad) {
  bexel::testing::TempRoot root;
  for (const char* code : {"123456789", "1072", "-6", "99999999999"}) {
    std::string bytes = MarkedDrawing();
    Replace(bytes, "  1\r\nBEXEL_MARK\r\n", std::string("  1\r\nBEXEL_MARK\r\n") + code + "\r\nvalue\r\n");
    const auto file = root.path() / "code.dxf";
    WriteBytes(file, bytes);
    const std::string refused = Refusal([&] { DocumentImpl::Open(file); });
    EXPECT_NE(refused.find("组码"), std::string::npos) << code << ": " << refused;
  }
  // Leading zeros and a nine-character code that is in range read fine.
  std::string bytes = MarkedDrawing();
  Replace(bytes, "  1\r\nBEXEL_MARK\r\n", "000000001\r\nBEXEL_MARK\r\n");
  LoadSaveLoad(root.path(), bytes);
}

TEST(DxfHardening, NumbersNearTheLargestDoubleAreKeptAsReadNeverWrittenAsInfinity) {
  bexel::testing::TempRoot root;
  auto document = DocumentImpl::New("Drawing1.dxf");
  auto space = document->ModelSpace();
  space->AddText("BEXEL_MARK", {0, 0, 0}, 10)->SetRotation(0.5);
  document->Blocks()->Add({0, 0, 0}, "B")->AddPoint({1, 1, 0});
  space->InsertBlock({0, 0, 0}, "B", 1, 1, 1, 0.5);
  space->AddDimRotated({0, 0, 0}, {100, 0, 0}, {50, 20, 0}, 0);
  std::string bytes = DxfText(*document->drawing());
  const std::size_t text = bytes.find("AcDbText");
  Replace(bytes,
          bytes.substr(bytes.find(" 50\r\n", text),
                       bytes.find("\r\n", bytes.find(" 50\r\n", text) + 5) + 2 - bytes.find(" 50\r\n", text)),
          " 50\r\n1.7e308\r\n");
  Replace(bytes, " 40\r\n10.0\r\n", " 40\r\n1.7e308\r\n");
  const std::size_t dim = bytes.find("AcDbAlignedDimension");
  const std::size_t x = bytes.find(" 13\r\n", dim);
  bytes.replace(x, bytes.find("\r\n", x + 5) + 2 - x, " 13\r\n-1.7976931348623157e308\r\n");
  const std::string saved = LoadSaveLoad(root.path(), bytes);
  EXPECT_NE(saved.find("1.7e308"), std::string::npos);
  EXPECT_NE(saved.find("-1.7976931348623157e308"), std::string::npos);
}

TEST(DxfHardening, AHandleThatLeavesNoRoomForNewOnesIsRefusedAtLoad) {
  bexel::testing::TempRoot root;
  std::string bytes = MarkedDrawing();
  const std::size_t text = bytes.find("  0\r\nTEXT\r\n  5\r\n") + 16;
  bytes.replace(text, bytes.find("\r\n", text) - text, "FFFFFFFFFFFFFFFF");
  const auto file = root.path() / "handle.dxf";
  WriteBytes(file, bytes);
  const std::string refused = Refusal([&] { DocumentImpl::Open(file); });
  EXPECT_NE(refused.find("句柄 FFFFFFFFFFFFFFFF 太大"), std::string::npos) << refused;
  EXPECT_NE(refused.find("行"), std::string::npos) << refused;
}

TEST(DxfHardening, ADimensionShowingAUserBlockLeavesThatBlockAlone) {
  bexel::testing::TempRoot root;
  auto document = DocumentImpl::New("Drawing1.dxf");
  auto block = document->Blocks()->Add({0, 0, 0}, "USERBLK");
  block->AddLine({0, 0, 0}, {10, 0, 0});
  document->ModelSpace()->AddDimRotated({0, 0, 0}, {100, 0, 0}, {50, 20, 0}, 0);
  std::string bytes = DxfText(*document->drawing());
  Replace(bytes, "  2\r\n*D1\r\n 10\r\n", "  2\r\nUSERBLK\r\n 10\r\n");
  LoadSaveLoad(root.path(), bytes);
  auto loaded = DocumentImpl::Open(root.path() / "saved.dxf");
  auto kept = loaded->Blocks()->Item("USERBLK");
  ASSERT_EQ(kept->Count(), 1);
  EXPECT_EQ(kept->Item(0)->ObjectName(), "AcDbLine");
}

TEST(DxfHardening, AnEntityInTheModelSpaceBlockDefinitionIsKept) {
  bexel::testing::TempRoot root;
  std::string bytes = MarkedDrawing();
  const std::size_t model = bytes.find("  2\r\n*Model_Space\r\n", bytes.find("AcDbBlockBegin") - 200);
  const std::size_t endblk = bytes.find("  0\r\nENDBLK\r\n", model);
  bytes.insert(endblk,
               "  0\r\nLINE\r\n  8\r\n0\r\n 10\r\n1.0\r\n 20\r\n2.0\r\n 30\r\n0.0\r\n 11\r\n3.0\r\n 21\r\n4.0\r\n "
               "31\r\n0.0\r\n");
  LoadSaveLoad(root.path(), bytes);
  auto loaded = DocumentImpl::Open(root.path() / "saved.dxf");
  ASSERT_EQ(loaded->ModelSpace()->Count(), 2);
  EXPECT_EQ(loaded->ModelSpace()->Item(0)->ObjectName(), "AcDbLine");
}

// Entities of kinds the host does not model are written as read, so their paper space flag
// must be made to say where they are: the next load places them by it.
TEST(DxfHardening, AForeignEntityStaysInTheSpaceItWasReadIn) {
  bexel::testing::TempRoot root;
  auto circle = [](const char* flag, const char* radius) {
    return std::string("  0\r\nCIRCLE\r\n") + flag + "  8\r\n0\r\n 10\r\n1.0\r\n 20\r\n2.0\r\n 30\r\n0.0\r\n 40\r\n" +
           radius + "\r\n";
  };
  std::string bytes = MarkedDrawing();
  const std::size_t blocks = bytes.find("AcDbBlockBegin") - 200;
  // A circle of radius 5 in paper space's block definition, and one of radius 7 flagged as
  // paper space in model space's.
  const std::size_t paper = bytes.find("  2\r\n*Paper_Space\r\n", blocks);
  bytes.insert(bytes.find("  0\r\nENDBLK\r\n", paper), circle("", "5.0"));
  const std::size_t model = bytes.find("  2\r\n*Model_Space\r\n", blocks);
  bytes.insert(bytes.find("  0\r\nENDBLK\r\n", model), circle(" 67\r\n1\r\n", "7.0"));

  const std::string saved = LoadSaveLoad(root.path(), bytes);
  auto loaded = DocumentImpl::Open(root.path() / "saved.dxf");
  auto radiusOf = [](const DrawingEntity& entity) {
    const auto* foreign = dynamic_cast<const ForeignEntity*>(&entity);
    if (foreign == nullptr) return std::string("not foreign");
    for (const Tag& tag : foreign->tags) {
      if (tag.code == 40) return std::string(tag.value);
    }
    return std::string("no radius");
  };
  const auto& modelSpace = loaded->drawing()->Blocks()[0]->Entities();
  const auto& paperSpace = loaded->drawing()->Blocks()[1]->Entities();
  ASSERT_EQ(modelSpace.size(), 2u);
  ASSERT_EQ(paperSpace.size(), 1u);
  EXPECT_EQ(radiusOf(*modelSpace[0]), "7.0");  // before the text of the ENTITIES section
  EXPECT_EQ(radiusOf(*paperSpace[0]), "5.0");
  EXPECT_TRUE(DxfText(*loaded->drawing()) == saved) << "a second save changed the file";
}

// A NUL byte is no text: an entity holding one is kept as read, and the drawing saves the
// same each time (once written as an escape, it came back as another entity).
TEST(DxfHardening, AnEntityWithANulByteIsKeptAsReadAndSavesStably) {
  bexel::testing::TempRoot root;
  auto document = DocumentImpl::New("Drawing1.dxf");
  for (int i = 0; i < 2; ++i) document->ModelSpace()->AddDimRotated({0, 0, 0}, {100, 0, 0}, {50, 20, 0}, 0);
  std::string bytes = DxfText(*document->drawing());
  const std::size_t second = bytes.find("  0\r\nDIMENSION", bytes.find("  0\r\nDIMENSION") + 1);
  const std::size_t layer = bytes.find("  8\r\n0\r\n", second);
  bytes.replace(layer, 8, std::string("  8\r\n0\0X\r\n", 10));
  const std::string saved = LoadSaveLoad(root.path(), bytes);
  EXPECT_NE(saved.find(std::string("0\0X\r\n", 5)), std::string::npos);
  auto loaded = DocumentImpl::Open(root.path() / "saved.dxf");
  EXPECT_TRUE(DxfText(*loaded->drawing()) == saved) << "a second save changed the file";
}

// Texts of foreign code pages whose bytes iconv would not give back go back as they came.
TEST(DxfHardening, ForeignTextsThatDoNotConvertBackAreKeptByteForByte) {
  bexel::testing::TempRoot root;
  struct Case {
    const char* codePage;
    const char* text;
  } cases[] = {{"ANSI_949", "AB\xA2\xE8"}, {"ANSI_932", "\xED\x40"}, {"ANSI_950", "\xF9\xF9"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.codePage);
    std::string bytes = MarkedDrawing();
    Replace(bytes, "  3\r\nANSI_936\r\n", std::string("  3\r\n") + c.codePage + "\r\n");
    Replace(bytes, "  1\r\nBEXEL_MARK\r\n", std::string("  1\r\n") + c.text + "\r\n");
    const std::string saved = LoadSaveLoad(root.path(), bytes);
    EXPECT_NE(saved.find(std::string("  1\r\n") + c.text + "\r\n"), std::string::npos);
  }
}

TEST(DxfHardening, ACentredTextWhoseStyleIsMissingLoadsAndSaves) {
  bexel::testing::TempRoot root;
  auto document = DocumentImpl::New("Drawing1.dxf");
  auto text = document->ModelSpace()->AddText("BEXEL_MARK", {0, 0, 0}, 10);
  text->SetAlignment(kAlignmentMiddle);
  text->SetTextAlignmentPoint({5, 5, 0});
  std::string bytes = DxfText(*document->drawing());
  const std::size_t style = bytes.find("  7\r\n", bytes.find("BEXEL_MARK"));
  bytes.replace(style, bytes.find("\r\n", style + 5) + 2 - style, "  7\r\nNO_SUCH_STYLE\r\n");
  const std::string saved = LoadSaveLoad(root.path(), bytes);
  EXPECT_NE(saved.find("NO_SUCH_STYLE"), std::string::npos);
}

TEST(DxfHardening, AStyleNameThatIsNoTextOfTheCodePageStillSaves) {
  bexel::testing::TempRoot root;
  std::string bytes = MarkedDrawing();
  // The current text style's name in bytes that are no GBK.
  const std::size_t style = bytes.find("  2\r\n", bytes.find("AcDbTextStyleTableRecord"));
  const std::string name = bytes.substr(style + 5, bytes.find("\r\n", style + 5) - style - 5);
  bytes.replace(style, 5 + name.size(), "  2\r\nS\x80\xFF");
  Replace(bytes, "  9\r\n$TEXTSTYLE\r\n  7\r\n" + name + "\r\n", "  9\r\n$TEXTSTYLE\r\n  7\r\nS\x80\xFF\r\n");
  const auto file = root.path() / "style.dxf";
  WriteBytes(file, bytes);
  auto document = DocumentImpl::Open(file);
  document->ModelSpace()->AddText("新文字", {0, 0, 0}, 10);
  document->SaveAs(root.path() / "saved.dxf");
  EXPECT_NE(Bytes(root.path() / "saved.dxf").find("  7\r\nS\x80\xFF\r\n"), std::string::npos);
  DocumentImpl::Open(root.path() / "saved.dxf");
}

TEST(DxfHardening, SavingIsDeterministicAndOurOwnFileComesBackUnchanged) {
  bexel::testing::TempRoot root;
  auto document = testing::SampleDocument();
  auto space = document->ModelSpace();
  for (int i = 0; i < 30; ++i) {
    space->AddDimRotated({0, i * 10.0, 0}, {100.0 + i, i * 10.0, 0}, {50, 20 + i * 10.0, 0}, 0);
    space->AddDimAligned({0, 0, 0}, {100, 30.0 + i, 0}, {-10, 60, 0});
    space->AddText("转角", {1.0 * i, 2, 0}, 2.5)->SetRotation(0.1 * i);
  }
  const auto first = root.path() / "first.dxf";
  document->SaveAs(first);
  EXPECT_EQ(DxfText(*document->drawing()), Bytes(first));
  auto loaded = DocumentImpl::Open(first);
  const auto second = root.path() / "second.dxf";
  loaded->SaveAs(second);
  EXPECT_EQ(Bytes(second), Bytes(first));
  auto again = DocumentImpl::Open(second);
  const auto third = root.path() / "third.dxf";
  again->SaveAs(third);
  EXPECT_EQ(Bytes(third), Bytes(first));
}

// Entities are read one at a time when the tables and blocks come first, and kept until the
// end otherwise: both give the same drawing.
TEST(DxfHardening, TheSectionsMayComeInAnyOrder) {
  bexel::testing::TempRoot root;
  auto document = testing::SampleDocument();
  document->ModelSpace()->AddDimRotated({0, 0, 0}, {100, 0, 0}, {50, 20, 0}, 0);
  const std::string usual = DxfText(*document->drawing());
  const std::size_t entities = usual.find("  0\r\nSECTION\r\n  2\r\nENTITIES");
  const std::size_t objects = usual.find("  0\r\nSECTION\r\n  2\r\nOBJECTS");
  const std::size_t tables = usual.find("  0\r\nSECTION\r\n  2\r\nTABLES");
  std::string reordered = usual;
  reordered.erase(entities, objects - entities);
  reordered.insert(tables, usual.substr(entities, objects - entities));
  WriteBytes(root.path() / "usual.dxf", usual);
  WriteBytes(root.path() / "reordered.dxf", reordered);
  auto a = DocumentImpl::Open(root.path() / "usual.dxf");
  auto b = DocumentImpl::Open(root.path() / "reordered.dxf");
  EXPECT_EQ(DxfText(*b->drawing()), DxfText(*a->drawing()));
  EXPECT_EQ(DxfText(*a->drawing()), usual);
}

// Two dimensions with one handle (and one geometry block): the second gets a handle of its own,
// and the saved file is saved again unchanged.
TEST(DxfHardening, EntitiesSharingAHandleGetTheirOwnAndSaveStably) {
  bexel::testing::TempRoot root;
  auto document = DocumentImpl::New("Drawing1.dxf");
  document->ModelSpace()->AddDimRotated({0, 0, 0}, {100, 0, 0}, {50, 20, 0}, 0);
  std::string bytes = DxfText(*document->drawing());
  const std::size_t start = bytes.find("  0\r\nDIMENSION");
  const std::size_t end = bytes.find("  0\r\nENDSEC", start);
  bytes.insert(end, bytes.substr(start, end - start));
  const std::string saved = LoadSaveLoad(root.path(), bytes);
  auto loaded = DocumentImpl::Open(root.path() / "saved.dxf");
  ASSERT_EQ(loaded->ModelSpace()->Count(), 2);
  const auto& entities = loaded->drawing()->ModelSpace().Entities();
  EXPECT_NE(entities[0]->handle, entities[1]->handle);
  EXPECT_EQ(DxfText(*loaded->drawing()), saved);
}

// A dimension kept as read (it has its own text) refers to its block by name. A modelled
// dimension that cannot keep its block gets a new name, and that name must not be one that
// such a dimension refers to: the next load would take it from the modelled dimension again.
TEST(DxfHardening, ANewDimensionBlockNameIsNoneThatADimensionKeptAsReadShows) {
  bexel::testing::TempRoot root;
  auto document = DocumentImpl::New("Drawing1.dxf");
  for (int i = 0; i < 3; ++i) document->ModelSpace()->AddDimRotated({0, 0, 0}, {100, 0, 0}, {50, 20.0 * i, 0}, 0);
  std::string bytes = DxfText(*document->drawing());
  // The second and third dimensions become foreign ones (an own text), showing "*D1" (the
  // first one's block) and "*D4" (no block yet).
  Replace(bytes, "  2\r\n*D2\r\n 10\r\n", "  1\r\nX\r\n  2\r\n*D1\r\n 10\r\n");
  Replace(bytes, "  2\r\n*D3\r\n 10\r\n", "  1\r\nY\r\n  2\r\n*D4\r\n 10\r\n");
  const std::string saved = LoadSaveLoad(root.path(), bytes);
  auto loaded = DocumentImpl::Open(root.path() / "saved.dxf");
  EXPECT_EQ(DxfText(*loaded->drawing()), saved);
}

TEST(DxfHardening, CommentsMayStandAnywhere) {
  bexel::testing::TempRoot root;
  std::string bytes = "999\r\nmade by hand\r\n" + MarkedDrawing();
  Replace(bytes, "  1\r\nBEXEL_MARK\r\n", "999\r\na comment\r\n  1\r\nBEXEL_MARK\r\n");
  LoadSaveLoad(root.path(), bytes);
}

TEST(DxfHardening, AnEmptyCodePageSaysWhatIsWrongWithIt) {
  bexel::testing::TempRoot root;
  std::string bytes = MarkedDrawing();
  Replace(bytes, "  3\r\nANSI_936\r\n", "  3\r\n\r\n");
  const auto file = root.path() / "page.dxf";
  WriteBytes(file, bytes);
  const std::string refused = Refusal([&] { DocumentImpl::Open(file); });
  EXPECT_NE(refused.find("$DWGCODEPAGE"), std::string::npos) << refused;
  EXPECT_NE(refused.find("page.dxf"), std::string::npos) << refused;
}

// --- the file around the drawing ---------------------------------------------------------

std::size_t FilesIn(const fs::path& folder) {
  return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), {}));
}

TEST(DxfFileHandling, AReadOnlyDrawingIsRefusedAndKept) {
  bexel::testing::TempRoot root;
  const auto file = root.path() / "ro.dxf";
  auto document = testing::SampleDocument();
  document->SaveAs(file);
  ::chmod(file.c_str(), 0444);
  const std::string before = Bytes(file);
  document->ModelSpace()->AddLine({0, 0, 0}, {1, 1, 0});
  const std::string refused = Refusal([&] { document->SaveAs(file); });
  EXPECT_NE(refused.find("只读"), std::string::npos) << refused;
  EXPECT_NE(refused.find("ro.dxf"), std::string::npos) << refused;
  struct stat status {};
  ::stat(file.c_str(), &status);
  EXPECT_EQ(status.st_mode & 0777, 0444u);
  EXPECT_EQ(Bytes(file), before);
  EXPECT_EQ(FilesIn(root.path()), 1u);
}

TEST(DxfFileHandling, TheModeIsKeptAndASymbolicLinkIsWrittenThrough) {
  bexel::testing::TempRoot root;
  fs::create_directory(root.path() / "real");
  const auto target = root.path() / "real" / "drawing.dxf";
  auto document = testing::SampleDocument();
  document->SaveAs(target);
  ::chmod(target.c_str(), 0640);
  const auto link = root.path() / "link.dxf";
  fs::create_symlink("real/drawing.dxf", link);
  document->ModelSpace()->AddLine({0, 0, 0}, {1, 1, 0});
  document->SaveAs(link);
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
  EXPECT_EQ(Bytes(target), DxfText(*document->drawing()));
  struct stat status {};
  ::stat(target.c_str(), &status);
  EXPECT_EQ(status.st_mode & 0777, 0640u);
  EXPECT_EQ(FilesIn(root.path() / "real"), 1u);
}

// A save beyond the file-size limit (run in a child, whose limit it is).
TEST(DxfFileHandling, ASaveBeyondTheFileSizeLimitSaysSoAndLeavesTheDrawing) {
  bexel::testing::TempRoot root;
  const auto file = root.path() / "big.dxf";
  WriteBytes(file, "old drawing");
  auto document = testing::SampleDocument();
  const auto message = root.path() / "message.txt";
  const pid_t child = ::fork();
  if (child == 0) {
    rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const std::string refused = Refusal([&] { document->SaveAs(file); });
    WriteBytes(message, refused);
    ::_exit(refused.empty() ? 1 : 0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  const std::string refused = Bytes(message);
  EXPECT_NE(refused.find("big.dxf"), std::string::npos) << refused;
  EXPECT_NE(refused.find("文件超出了允许的大小"), std::string::npos) << refused;
  EXPECT_EQ(Bytes(file), "old drawing");
  EXPECT_EQ(FilesIn(root.path()), 2u);  // the drawing and the message
}

// The text goes to the file as it is made: a drawing refused well into its text (a number
// that is no longer finite) leaves the old file as it was and no part of the new one.
TEST(DxfFileHandling, ASaveRefusedHalfwayLeavesTheDrawingAndNoTemporaryFile) {
  bexel::testing::TempRoot root;
  const auto file = root.path() / "drawing.dxf";
  WriteBytes(file, "old drawing");
  auto document = DocumentImpl::New("Drawing1.dxf");
  auto space = document->ModelSpace();
  for (int i = 0; i < 60000; ++i) space->AddLine({i * 1.0, 0, 0}, {i * 1.0, 100, 0});  // some megabytes of text
  space->AddLine({1e300, 0, 0}, {1, 1, 0})->ScaleEntity({0, 0, 0}, 1e300);
  const std::string refused = Refusal([&] { document->SaveAs(file); });
  EXPECT_NE(refused.find("不是有限数"), std::string::npos) << refused;
  EXPECT_EQ(Bytes(file), "old drawing");
  EXPECT_EQ(FilesIn(root.path()), 1u);
}

// A full disk: a small tmpfs where the system allows one to be mounted.
TEST(DxfFileHandling, AFullDiskSaysSoAndLeavesTheDrawing) {
  bexel::testing::TempRoot root;
  const auto disk = root.path() / "disk";
  fs::create_directory(disk);
  if (std::system(("mount -t tmpfs -o size=64k tmpfs '" + disk.string() + "' 2>/dev/null").c_str()) != 0) {
    GTEST_SKIP() << "no tmpfs can be mounted here";
  }
  const auto file = disk / "full.dxf";
  WriteBytes(file, "old drawing");
  auto document = testing::SampleDocument();
  for (int i = 0; i < 3000; ++i) document->ModelSpace()->AddLine({0, 0, 0}, {1.0 * i, 1, 0});
  const std::string refused = Refusal([&] { document->SaveAs(file); });
  const std::string kept = Bytes(file);
  const std::size_t files = FilesIn(disk);
  std::system(("umount '" + disk.string() + "'").c_str());
  EXPECT_NE(refused.find("磁盘空间不足"), std::string::npos) << refused;
  EXPECT_EQ(kept, "old drawing");
  EXPECT_EQ(files, 1u);
}

TEST(DxfFileHandling, AFolderGivenAsTheDrawingIsAClearError) {
  bexel::testing::TempRoot root;
  const auto folder = root.path() / "folder.dxf";
  fs::create_directory(folder);
  const std::string opened = Refusal([&] { DocumentImpl::Open(folder); });
  EXPECT_NE(opened.find("文件夹"), std::string::npos) << opened;
  EXPECT_NE(opened.find("folder.dxf"), std::string::npos) << opened;
  const std::string saved = Refusal([&] { testing::SampleDocument()->SaveAs(folder); });
  EXPECT_NE(saved.find("文件夹"), std::string::npos) << saved;
  EXPECT_TRUE(fs::is_directory(folder));
}

TEST(DxfFileHandling, SavingIntoAnUnwritableFolderGivesTheSystemsReason) {
  bexel::testing::TempRoot root;
  const auto folder = root.path() / "ro";
  fs::create_directory(folder);
  ::chmod(folder.c_str(), 0555);
  if (::access(folder.c_str(), W_OK) == 0) {
    ::chmod(folder.c_str(), 0755);
    GTEST_SKIP() << "running as a user who may write anywhere";
  }
  const std::string refused = Refusal([&] { testing::SampleDocument()->SaveAs(folder / "x.dxf"); });
  ::chmod(folder.c_str(), 0755);
  EXPECT_NE(refused.find("没有权限"), std::string::npos) << refused;
}

// Temporary files of saves whose process was killed are removed by the next save.
TEST(DxfFileHandling, TheNextSaveRemovesTheLitterOfKilledSaves) {
  bexel::testing::TempRoot root;
  const auto file = root.path() / "drawing.dxf";
  const pid_t dead = ::fork();
  if (dead == 0) ::_exit(0);
  ::waitpid(dead, nullptr, 0);
  const auto litter = root.path() / ("drawing.dxf.tmp-" + std::to_string(dead));
  WriteBytes(litter, "half a drawing");
  const auto living = root.path() / "drawing.dxf.tmp-1";  // init lives on
  WriteBytes(living, "someone else's save");
  WriteBytes(root.path() / ("other.dxf.tmp-" + std::to_string(dead)), "another drawing's");
  testing::SampleDocument()->SaveAs(file);
  EXPECT_FALSE(fs::exists(litter));
  EXPECT_TRUE(fs::exists(living));
  EXPECT_TRUE(fs::exists(root.path() / ("other.dxf.tmp-" + std::to_string(dead))));
}

// A killed save followed by a normal one leaves exactly one file.
TEST(DxfFileHandling, AKilledSaveFollowedByANormalOneLeavesOneFile) {
  bexel::testing::TempRoot root;
  const auto file = root.path() / "drawing.dxf";
  auto document = testing::SampleDocument();
  for (int i = 0; i < 20000; ++i) document->ModelSpace()->AddLine({0, 0, 0}, {1.0 * i, 1, 0});
  const pid_t child = ::fork();
  if (child == 0) {
    // Killed in the middle of writing: the limit's signal is left at its default here.
    rlimit limit{65536, 65536};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const std::string text = DxfText(*document->drawing());
    std::ofstream(root.path() / ("drawing.dxf.tmp-" + std::to_string(::getpid())), std::ios::binary) << text;
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_EQ(FilesIn(root.path()), 1u);
  document->SaveAs(file);
  EXPECT_EQ(FilesIn(root.path()), 1u);
  EXPECT_TRUE(fs::exists(file));
}

TEST(DxfFileHandling, ADamagedRegistryFileIsReportedReadAsEmptyAndNeverOverwritten) {
  bexel::testing::TempRoot root;
  for (const std::string& damaged :
       {std::string("this is no registry\n"), std::string("[Software\\A]\n\"X\"=\"\xFF\xFE\"\n")}) {
    const auto file = root.path() / "HKCU.reg";
    WriteBytes(file, damaged);
    UserRegistry registry(file);
    EXPECT_EQ(registry.ReadString("Software\\A", "X"), std::nullopt);
    EXPECT_FALSE(registry.KeyExists("Software\\A"));
    EXPECT_NE(registry.Problem().find("HKCU.reg"), std::string::npos) << registry.Problem();
    EXPECT_THROW(registry.WriteString("Software\\A", "X", "Y"), RuntimeError);
    EXPECT_EQ(Bytes(file), damaged);
  }
}

}  // namespace
}  // namespace bexel::host::embedded
