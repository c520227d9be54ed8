// Drawings in the code page their header names: a drawing made elsewhere in ANSI_1252 keeps its
// text and code page, characters a code page lacks travel as escapes that another reader
// understands, and a code page the host does not know is refused.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

#include "common/error.h"
#include "host/embedded/block.h"
#include "host/embedded/document.h"
#include "host/embedded/dxf_writer.h"
#include "support/python_checker.h"
#include "support/temp_root.h"

namespace bexel::host::embedded {
namespace {

std::string Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

std::string Text(host::EntityCollection& entities, long index) {
  auto text = std::dynamic_pointer_cast<host::Text>(entities.Item(index));
  return text ? text->TextString() : "(no text)";
}

// ezdxf's own writer: ANSI_1252, the Latin letters as bytes of code page 1252, what 1252
// lacks as ezdxf's escapes.
constexpr const char* kLatinScript = R"PY(
import sys, ezdxf
doc = ezdxf.new("R2000")
doc.layers.add("Schweiß-é")
msp = doc.modelspace()
msp.add_text("Café Straße", dxfattribs={"layer": "Schweiß-é", "height": 2.5})
msp.add_text("한😀", dxfattribs={"height": 2.5})
doc.saveas(sys.argv[1])
)PY";

// The audit, the code page, and each text with its block and layer as ezdxf's recovering
// reader decodes them (it reads escapes; Python joins the surrogate pairs).
constexpr const char* kTextsScript = R"PY(
import sys
from ezdxf import recover
doc, auditor = recover.readfile(sys.argv[1])
auditor = doc.audit()
print("AUDIT errors=%d fixes=%d" % (len(auditor.errors), len(auditor.fixes)))
def joined(s): return s.encode("utf-16", "surrogatepass").decode("utf-16")
print("CODEPAGE", doc.header.get("$DWGCODEPAGE"))
for b in doc.blocks:
    if b.name.startswith("*Paper"): continue
    for e in b:
        if e.dxftype() == "TEXT": print("TEXT %s|%s|%s" % (joined(b.name), joined(e.dxf.layer), joined(e.dxf.text)))
)PY";

TEST(DxfCodePageFile, ADrawingInCodePage1252KeepsItsTextAndCodePage) {
  if (std::string missing = bexel::testing::PythonCheckerMissing(); !missing.empty()) GTEST_SKIP() << missing;
  bexel::testing::TempRoot root;
  const auto original = root.path() / "latin.dxf";
  ASSERT_TRUE(bexel::testing::RunPython(kLatinScript, "'" + original.string() + "'"));

  auto document = DocumentImpl::Open(original);
  auto space = document->ModelSpace();
  ASSERT_EQ(space->Count(), 2);
  EXPECT_EQ(Text(*space, 0), "Café Straße");
  EXPECT_EQ(space->Item(0)->Layer(), "Schweiß-é");
  EXPECT_EQ(Text(*space, 1), "한😀");
  space->AddText("钢 é", {0, 10, 0}, 2.5)->SetLayer("SCHWEIß-é");
  const auto saved = root.path() / "saved.dxf";
  document->SaveAs(saved);

  const std::string bytes = Bytes(saved);
  // The values as ezdxf wrote them, and the Chinese character as an escape.
  const char* lines[] = {"$DWGCODEPAGE\r\n  3\r\nANSI_1252\r\n", "  1\r\nCaf\xE9 Stra\xDF\x65\r\n",
                         "  8\r\nSchwei\xDF-\xE9\r\n", "  1\r\n\\U+94A2 \xE9\r\n"};
  for (const char* line : lines) EXPECT_NE(bytes.find(line), std::string::npos) << line;
  auto output = bexel::testing::RunPython(kTextsScript, "'" + saved.string() + "'");
  ASSERT_TRUE(output);
  for (const char* expected :
       {"AUDIT errors=0 fixes=0\n", "CODEPAGE ANSI_1252\n", "TEXT *Model_Space|Schweiß-é|Café Straße\n",
        "TEXT *Model_Space|0|한😀\n", "TEXT *Model_Space|Schweiß-é|钢 é\n"}) {
    EXPECT_NE(output->find(expected), std::string::npos) << expected << "\n" << *output;
  }
}

TEST(DxfCodePageFile, CharactersCodePage936LacksComeBackFromOurReaderAndAnother) {
  bexel::testing::TempRoot root;
  const std::string texts[] = {"梁한😀", "a\\U+0041b", "钢梁"};
  const std::string blockName = "梁😀";
  auto document = DocumentImpl::New("Drawing1.dxf");
  auto space = document->ModelSpace();
  for (const std::string& text : texts) space->AddText(text, {0, 0, 0}, 10);
  document->Blocks()->Add({0, 0, 0}, blockName)->AddText(texts[0], {0, 0, 0}, 10);
  const auto file = root.path() / "gbk.dxf";
  document->SaveAs(file);
  EXPECT_NE(Bytes(file).find("  1\r\n\xC1\xBA\\U+D55C\\U+D83D\\U+DE00\r\n"), std::string::npos);

  auto loaded = DocumentImpl::Open(file);
  auto loadedSpace = loaded->ModelSpace();
  ASSERT_EQ(loadedSpace->Count(), std::ssize(texts));
  for (long i = 0; i < loadedSpace->Count(); ++i) EXPECT_EQ(Text(*loadedSpace, i), texts[i]);
  auto block = loaded->Blocks()->Item(blockName);
  EXPECT_EQ(block->Name(), blockName);
  EXPECT_EQ(Text(*block, 0), texts[0]);

  if (std::string missing = bexel::testing::PythonCheckerMissing(); !missing.empty()) GTEST_SKIP() << missing;
  auto output = bexel::testing::RunPython(kTextsScript, "'" + file.string() + "'");
  ASSERT_TRUE(output);
  EXPECT_NE(output->find("AUDIT errors=0 fixes=0\n"), std::string::npos) << *output;
  EXPECT_NE(output->find("CODEPAGE ANSI_936\n"), std::string::npos) << *output;
  EXPECT_NE(output->find("TEXT " + blockName + "|0|" + texts[0] + "\n"), std::string::npos) << *output;
  for (const std::string& text : texts) {
    EXPECT_NE(output->find("TEXT *Model_Space|0|" + text + "\n"), std::string::npos) << text << "\n" << *output;
  }
}

// Our own file with its code page named otherwise, or not named at all.
std::string OwnFileWithCodePage(const std::string& header, const std::string& text) {
  auto document = DocumentImpl::New("Drawing1.dxf");
  document->ModelSpace()->AddText("BEXEL_MARK", {0, 0, 0}, 10);
  std::string bytes = DxfText(*document->drawing());
  const std::string named = "  9\r\n$DWGCODEPAGE\r\n  3\r\nANSI_936\r\n";
  bytes.replace(bytes.find(named), named.size(), header);
  bytes.replace(bytes.find("BEXEL_MARK"), 10, text);
  return bytes;
}

TEST(DxfCodePageFile, ACodePageTheHostDoesNotKnowIsRefused) {
  bexel::testing::TempRoot root;
  for (const char* name : {"ANSI_1200", "EBCDIC"}) {
    const auto file = root.path() / "unknown.dxf";
    WriteBytes(file, OwnFileWithCodePage(std::string("  9\r\n$DWGCODEPAGE\r\n  3\r\n") + name + "\r\n", "Caf\xE9"));
    try {
      DocumentImpl::Open(file);
      ADD_FAILURE() << name << " was read";
    } catch (const RuntimeError& error) {
      EXPECT_NE(error.description().find("DXF"), std::string::npos) << error.description();
      const std::string named = std::string("代码页“") + name + "”";
      EXPECT_NE(error.description().find(named), std::string::npos) << error.description();
    }
  }
}

// A file without $DWGCODEPAGE is read as ANSI_1252 and written back as it came.
TEST(DxfCodePageFile, AFileWithoutACodePageIsReadAs1252AndKeptSo) {
  bexel::testing::TempRoot root;
  const std::string original = OwnFileWithCodePage("", "Caf\xE9");
  const auto file = root.path() / "unnamed.dxf";
  WriteBytes(file, original);
  auto document = DocumentImpl::Open(file);
  EXPECT_EQ(Text(*document->ModelSpace(), 0), "Café");
  // Every byte after the header (whose handle seed moves on) comes back as it was read.
  const auto afterHeader = [](const std::string& bytes) { return bytes.substr(bytes.find("CLASSES")); };
  EXPECT_TRUE(afterHeader(DxfText(*document->drawing())) == afterHeader(original));
  document->ModelSpace()->AddText("钢", {0, 0, 0}, 10);
  const std::string saved = DxfText(*document->drawing());
  EXPECT_EQ(saved.find("$DWGCODEPAGE"), std::string::npos);
  EXPECT_NE(saved.find("  1\r\n\\U+94A2\r\n"), std::string::npos);
}

// A small drawing of our own making: a layer, and two texts on it.
std::string SmallDrawing(const std::string& codePage, const std::string& layer, const std::string& text1,
                         const std::string& text2) {
  std::string bytes;
  const auto put = [&bytes](int code, const std::string& value) {
    std::string number = std::to_string(code);
    bytes += std::string(number.size() < 3 ? 3 - number.size() : 0, ' ') + number + "\r\n" + value + "\r\n";
  };
  put(0, "SECTION"), put(2, "HEADER"), put(9, "$ACADVER"), put(1, "AC1015");
  put(9, "$DWGCODEPAGE"), put(3, codePage), put(0, "ENDSEC");
  put(0, "SECTION"), put(2, "TABLES");
  put(0, "TABLE"), put(2, "LAYER"), put(70, "1");
  put(0, "LAYER"), put(5, "10"), put(2, layer), put(70, "0"), put(62, "7"), put(6, "CONTINUOUS"), put(0, "ENDTAB");
  put(0, "TABLE"), put(2, "BLOCK_RECORD"), put(70, "1");
  put(0, "BLOCK_RECORD"), put(5, "1F"), put(2, "*Model_Space"), put(0, "ENDTAB"), put(0, "ENDSEC");
  put(0, "SECTION"), put(2, "BLOCKS");
  put(0, "BLOCK"), put(5, "20"), put(8, "0"), put(2, "*Model_Space"), put(70, "0");
  put(10, "0.0"), put(20, "0.0"), put(30, "0.0"), put(3, "*Model_Space"), put(1, "");
  put(0, "ENDBLK"), put(5, "21"), put(8, "0"), put(0, "ENDSEC");
  put(0, "SECTION"), put(2, "ENTITIES");
  for (const auto& [handle, text] : {std::pair{"30", text1}, std::pair{"31", text2}}) {
    put(0, "TEXT"), put(5, handle), put(8, layer), put(10, "0.0"), put(20, "0.0"), put(30, "0.0");
    put(40, "2.5"), put(1, text);
  }
  put(0, "ENDSEC"), put(0, "EOF");
  return bytes;
}

// Texts that are no text of the code page the drawing declares: the drawing loads with one
// message that names the file, the code page, the first place and how many there are, and
// saving gives the bytes back as they came.
TEST(DxfCodePageFile, TextsThatDoNotFitTheCodePageAreReportedOnceAndKept) {
  bexel::testing::TempRoot root;
  struct Case {
    const char* what;
    const char* codePage;
    std::string layer, text1, text2;
    std::vector<std::string> said;  // parts of the one message; none: no message
    std::string count;              // how many texts it counts, after a save too
  };
  // clang-format off
  const Case cases[] = {
      {"Latin-1 bytes under ANSI_936", "ANSI_936", "Schwei\xDF", "Caf\xE9", "ok", {"文字与图形的代码页 ANSI_936（头变量 $DWGCODEPAGE）不符", "共有 4 处", "第 30 行（TABLES 段第 25 行起的 LAYER）", "原样写回"}, "有 4 处"},
      {"GBK bytes under ANSI_1252", "ANSI_1252", "0", "Caf\xE9", "\x81\x40\xB8\xD6", {"有 1 处文字无法按代码页 ANSI_1252（头变量 $DWGCODEPAGE）转换", "第 122 行（ENTITIES 段第 107 行起的 TEXT）", "原样写回"}, "有 1 处"},
      {"GBK under ANSI_936", "ANSI_936", "\xB8\xD6", "\xB8\xD6\xC1\xBA", "ok", {}, ""},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto file = root.path() / "foreign.dxf";
    WriteBytes(file, SmallDrawing(c.codePage, c.layer, c.text1, c.text2));
    auto document = DocumentImpl::Open(file);
    if (c.said.empty()) {
      EXPECT_TRUE(document->LoadMessages().empty()) << document->LoadMessages().front();
      continue;
    }
    ASSERT_EQ(document->LoadMessages().size(), 1u);
    const std::string& message = document->LoadMessages().front();
    EXPECT_EQ(message.rfind("图形文件“" + file.string() + "”：", 0), 0u) << message;
    for (const std::string& part : c.said) EXPECT_NE(message.find(part), std::string::npos) << part << "\n" << message;
    EXPECT_NE(message.find(c.count), std::string::npos) << message;
    // Nothing is lost: the bytes go back as they came, and the saved drawing says the same.
    document->ModelSpace()->AddText("新", {0, 0, 0}, 1);
    const auto saved = root.path() / "saved.dxf";
    document->SaveAs(saved);
    const std::string bytes = Bytes(saved);
    for (const std::string& text : {c.layer, c.text1, c.text2}) {
      EXPECT_NE(bytes.find("\r\n" + text + "\r\n"), std::string::npos) << text;
    }
    auto again = DocumentImpl::Open(saved);
    ASSERT_EQ(again->LoadMessages().size(), 1u);
    EXPECT_NE(again->LoadMessages().front().find(c.count), std::string::npos) << again->LoadMessages().front();
  }
}

}  // namespace
}  // namespace bexel::host::embedded
