// The trabex program end to end: new drawings from the template, the example scripts designing
// a beam and a column headless, the drawing read back by an independent DXF reader, the report,
// and every failure leaving the input drawing as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "support/python_checker.h"
#include "support/temp_root.h"
#include "support/trabex_run.h"

namespace bexel::app {
namespace {

namespace fs = std::filesystem;

using Ran = bexel::testing::TrabexRun;

// Lists the audit result and every entity (those of block references too) as
// "TYPE LAYER COLOUR", and the model space's points.
constexpr const char* kDumpScript = R"PY(
import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
print("AUDIT %d %d" % (len(auditor.errors), len(auditor.fixes)))
def dump(entities):
    for e in entities:
        if e.dxftype() == "INSERT":
            print("INSERT %s" % e.dxf.name)
            dump(doc.blocks[e.dxf.name])
        else:
            print("%s %s %d" % (e.dxftype(), e.dxf.layer, e.dxf.get("color", 256)))
        if e.dxftype() == "POINT":
            print("AT %.1f %.1f" % (e.dxf.location[0], e.dxf.location[1]))
dump(doc.modelspace())
)PY";

// Relative file names in a run's arguments are the files that Path, Read and Write reach under
// root_.
class TrabexProgramTest : public ::testing::Test {
 protected:
  fs::path Path(const std::string& name) const { return root_.path() / name; }

  // Every run uses the built program TRABEX_EXE in root_. The result carries the exit code and the
  // output the tests search.
  Ran Trabex(const std::string& arguments) const {
    return bexel::testing::RunTrabex(TRABEX_EXE, root_.path(), arguments);
  }

  // Replaces the file's whole content.
  void Write(const std::string& name, const std::string& text) const { std::ofstream(Path(name)) << text; }
  // Binary mode keeps the bytes exact, so two reads can prove a drawing untouched.
  std::string Read(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // The drawing as the independent reader sees it: entity counts by "TYPE LAYER COLOUR".
  std::map<std::string, int> Entities(const std::string& name, std::vector<std::string>* points = nullptr) const {
    // The path, in single quotes, is the checker script's one argument.
    const auto dump = bexel::testing::RunPython(kDumpScript, "'" + Path(name).string() + "'");
    // A failed dump records a failure and yields an empty map, so the callers' at() lookups then
    // throw and fail the test as well.
    EXPECT_TRUE(dump.has_value());
    std::map<std::string, int> count;
    std::istringstream lines(dump.value_or(""));
    std::string line;
    while (std::getline(lines, line)) {
      // Point locations go to points in file order and are not counted. Every other line is
      // counted, AUDIT included, and a block's entities are counted once per reference because the
      // dump descends into the block.
      if (line.rfind("AT ", 0) == 0) {
        if (points) points->push_back(line.substr(3));
        continue;
      }
      ++count[line];
    }
    return count;
  }

  // Throws when the report is missing or not JSON, which fails the test.
  nlohmann::json Report(const std::string& name) const { return nlohmann::json::parse(Read(name)); }

  bexel::testing::TempRoot root_;
};

TEST_F(TrabexProgramTest, DesignsTheExampleBeamAsOneBlock) {
  // Tests that need the independent reader are skipped, with the reason, when it is missing.
  if (const std::string missing = bexel::testing::PythonCheckerMissing(); !missing.empty()) GTEST_SKIP() << missing;
  ASSERT_EQ(Trabex("new beam.dxf").exitCode, 0);
  const Ran ran = Trabex("TB beam.dxf --script '" EXAMPLES_DIR "/beam.script' --report beam.json --png beam.png");
  ASSERT_EQ(ran.exitCode, 0) << ran.output;

  std::vector<std::string> points;
  const auto entities = Entities("beam.dxf", &points);
  // Exactly one audit line, with no errors and no fixes.
  EXPECT_EQ(entities.at("AUDIT 0 0"), 1);
  EXPECT_EQ(entities.at("INSERT H-构件1"), 1);
  EXPECT_GE(entities.at("LINE H-构件 256"), 2);
  for (const char* colour : {"2", "3", "4", "6"})
    EXPECT_GT(entities.count(std::string("LINE H-构件细线 ") + colour), 0u);
  EXPECT_EQ(entities.at("POINT H-辅助线 256"), 2);
  EXPECT_EQ(entities.at("TEXT H-文字 256"), 1);
  EXPECT_EQ(entities.at("DIMENSION H_标注详 256"), 3);
  EXPECT_EQ(points, (std::vector<std::string>{"0.0 6000.0", "8000.0 6800.0"}));  // 8000 along X at 1 in 10

  const nlohmann::json report = Report("beam.json");
  EXPECT_EQ(report["status"], "drawn");
  EXPECT_EQ(report["saved"], true);
  // The beam command returns 59 fields. Field 0 is the section text and field 26 is "0", where the
  // column run below returns "1".
  EXPECT_EQ(report["returnedFieldCount"], 59);
  EXPECT_EQ(report["returnedFields"][0], "H600~400x220x6x10");
  EXPECT_EQ(report["returnedFields"][26], "0");
  EXPECT_EQ(report["member"]["block"], "H-构件1");
  // The member's length follows the slope: 8000 / cos(atan 0.1) is about 8039.9.
  EXPECT_NEAR(report["member"]["length"].get<double>(), 8000 / std::cos(std::atan(0.1)), 1e-6);
  EXPECT_TRUE(report["messages"].empty());
  EXPECT_TRUE(report["dialog"]["bannerLines"].empty());
  const auto& weights = report["dialog"]["weightTexts"];
  ASSERT_EQ(weights.size(), 3u);
  EXPECT_NE(weights[0].get<std::string>().find(" kg/m"), std::string::npos);
  bool sawOk = false;
  for (const auto& control : report["dialog"]["controls"]) {
    // A later cmdOk entry overwrites an earlier one, so the last one decides. It must be enabled
    // and carry the caption shown.
    if (control["name"] == "cmdOk") sawOk = control["enabled"] == true && control["caption"] == "确定(&O)";
  }
  EXPECT_TRUE(sawOk);
  EXPECT_GT(fs::file_size(Path("beam.png")), 0u);
}

TEST_F(TrabexProgramTest, DesignsTheExampleColumnWithBothConnections) {
  if (const std::string missing = bexel::testing::PythonCheckerMissing(); !missing.empty()) GTEST_SKIP() << missing;
  ASSERT_EQ(Trabex("new column.dxf").exitCode, 0);
  const Ran ran = Trabex("Trabex column.dxf --script '" EXAMPLES_DIR "/column.script' --report column.json");
  ASSERT_EQ(ran.exitCode, 0) << ran.output;

  std::vector<std::string> points;
  const auto entities = Entities("column.dxf", &points);
  EXPECT_EQ(entities.at("AUDIT 0 0"), 1);
  // The column is drawn loose, with no H-构件1 block reference.
  EXPECT_EQ(entities.count("INSERT H-构件1"), 0u);
  EXPECT_GE(entities.at("LINE H-构件细线 6"), 8);  // base plate and left connection plate
  EXPECT_GE(entities.at("LINE H-构件细线 2"), 4);  // right connection plate
  EXPECT_GE(entities.at("LINE H-构件细线 4"), 4);  // cap plate, stiffeners, ribs
  EXPECT_EQ(entities.at("DIMENSION H_标注详 256"), 3);
  // Its two marks stand at the origin and 6000 above it.
  EXPECT_EQ(points, (std::vector<std::string>{"0.0 0.0", "0.0 6000.0"}));

  const nlohmann::json report = Report("column.json");
  EXPECT_EQ(report["returnedFieldCount"], 59);
  // The column run sets these four fields to "1".
  EXPECT_EQ(report["returnedFields"][26], "1");
  EXPECT_EQ(report["returnedFields"][34], "1");
  EXPECT_EQ(report["returnedFields"][39], "1");
  EXPECT_EQ(report["returnedFields"][58], "1");
}

TEST_F(TrabexProgramTest, LaysOutTheExamplePurlinsAndGirtsAndKeepsTheirSettings) {
  if (const std::string missing = bexel::testing::PythonCheckerMissing(); !missing.empty()) GTEST_SKIP() << missing;
  ASSERT_EQ(Trabex("new purlin.dxf").exitCode, 0);
  // Not const: the same result is reused by the later runs.
  Ran ran =
      Trabex("PJB purlin.dxf --script '" EXAMPLES_DIR "/purlin_rafter.script' --report rafter.json --png rafter.png");
  ASSERT_EQ(ran.exitCode, 0) << ran.output;
  nlohmann::json report = Report("rafter.json");
  EXPECT_EQ(report["status"], "drawn");
  // One code per laid-out item, in order.
  EXPECT_EQ(report["purlin"]["codes"], nlohmann::json({"1", "2", "2", "3"}));
  // The rafter is 9045 long: first 200, then 1600 (6 plates), then 1500 (6 plates).
  EXPECT_EQ(report["purlin"]["entitiesAboveBase"], nlohmann::json({"0", "12", "12", "12"}));
  bool sawImage = false;
  for (const auto& control : report["dialog"]["controls"]) {
    // Only index 0 of the control array Img is checked, and it must show the picture CS.
    if (control["name"] == "Img" && control["index"] == 0) sawImage = control["picture"] == "CS";
  }
  EXPECT_TRUE(sawImage);
  EXPECT_GT(fs::file_size(Path("rafter.png")), 0u);

  // The girt run draws into the same drawing as the purlin run, so the counts below cover both
  // runs.
  ran = Trabex("pjbsc purlin.dxf --script '" EXAMPLES_DIR "/girt_column.script' --report column.json");
  ASSERT_EQ(ran.exitCode, 0) << ran.output;
  report = Report("column.json");
  EXPECT_EQ(report["purlin"]["codes"], nlohmann::json({"1", "2", "3"}));
  const auto entities = Entities("purlin.dxf");
  // The drawing read back has no audit errors or fixes.
  EXPECT_EQ(entities.at("AUDIT 0 0"), 1);
  EXPECT_EQ(entities.at("INSERT H-C型钢200"), 6);
  EXPECT_EQ(entities.at("INSERT H-Z型钢200"), 5);
  EXPECT_EQ(entities.at("DIMENSION H-标注QL 10"), 11);

  // The next run opens with the girts' settings; its cancel leaves the drawing as it was.
  const std::string before = Read("purlin.dxf");
  Write("cancel.script", "cancel\n");
  // The run is cancelled, and a cancel still exits with 0.
  ran = Trabex("PJB purlin.dxf --script cancel.script --report cancel.json");
  ASSERT_EQ(ran.exitCode, 0) << ran.output;
  report = Report("cancel.json");
  EXPECT_EQ(report["status"], "cancelled");
  // If no lbPt2 control is reported, the loop checks nothing.
  for (const auto& control : report["dialog"]["controls"]) {
    if (control["name"] == "lbPt2") {
      EXPECT_EQ(control["caption"], "终点:0,9000");
    }
  }
  // Byte for byte the drawing the girt run left.
  EXPECT_EQ(Read("purlin.dxf"), before);
}

// A failed check puts the focus on its input and the preview draws no member: the report shows
// both, and the confirmed beam's focus and corners.
TEST_F(TrabexProgramTest, TheReportShowsTheFocusAndThePreviewsPoints) {
  ASSERT_EQ(Trabex("new member.dxf").exitCode, 0);
  // Setting txtFuBanHou to 0 makes its check fail.
  Write("web.script", "set txtFuBanHou 0\nclose\n");
  // The failed check does not change the exit code: the run still exits with 0.
  ASSERT_EQ(Trabex("TB member.dxf --script web.script --report web.json").exitCode, 0);
  const nlohmann::json failed = Report("web.json")["dialog"];
  EXPECT_EQ(failed["focus"], "txtFuBanHou");
  // The failed check shows two banner lines, and no preview points are reported.
  EXPECT_EQ(failed["bannerLines"].size(), 2u);
  EXPECT_TRUE(failed["points"].empty());

  ASSERT_EQ(Trabex("TB member.dxf --script '" EXAMPLES_DIR "/beam.script' --report beam.json").exitCode, 0);
  const nlohmann::json drawn = Report("beam.json")["dialog"];
  // After the example script, the confirm button has the focus and each named point has two
  // coordinates.
  EXPECT_EQ(drawn["focus"], "cmdOk");
  for (const char* name : {"C", "P1", "P2", "Q1", "Q2"}) {
    ASSERT_TRUE(drawn["points"].contains(name)) << name;
    EXPECT_EQ(drawn["points"][name].size(), 2u) << name;
  }
}

// Every case runs against the same member.dxf and garbage.dxf, which must stay byte for byte as
// they were after each run, whatever its exit code.
TEST_F(TrabexProgramTest, FailuresLeaveTheDrawingAsItWas) {
  ASSERT_EQ(Trabex("new member.dxf").exitCode, 0);
  const std::string before = Read("member.dxf");
  // bad.script has an unknown command on its second line, and wrong.script clicks a control that
  // does not exist. open.script leaves the dialog open, and nopick.script confirms and gives no
  // point.
  Write("bad.script", "click optType 0\nfrobnicate now\nconfirm\n");
  Write("wrong.script", "click cmdNothing\nconfirm\npickpoint 0,0\n");
  Write("cancel.script", "cancel\n");
  Write("open.script", "click optType 0\n");
  Write("nopick.script", "confirm\n");
  // Text that no reader can take as a drawing, for the case that opens it.
  Write("garbage.dxf", "this is no drawing\n");
  const std::string garbage = Read("garbage.dxf");
  struct Case {
    const char* arguments;
    int exitCode;
    const char* says;
  };
  // clang-format off
  const Case cases[] = {
      {"TB member.dxf --script bad.script", 3, "第2行"},
      {"TB member.dxf --script wrong.script", 3, "cmdNothing"},
      {"TB member.dxf --script open.script", 3, "仍然打开"},
      {"TB member.dxf --script nopick.script", 3, "指定构件起点"},
      {"TB member.dxf --script cancel.script", 0, "已取消"},
      {"XX member.dxf --script cancel.script", 5, "未知命令"},
      {"TB member.dxf", 5, "--script"},
      {"member.dxf", 5, "不能打开绘图窗口"},
      {"TB missing.dxf --script cancel.script", 2, "missing.dxf"},
      {"TB garbage.dxf --script cancel.script", 2, "garbage.dxf"},
      {"new member.dxf", 2, "--force"},
      // Without a display and a script the command and the file are checked first.
      {"XX member.dxf", 5, "未知命令“XX”"},
      {"TB missing.dxf", 2, "missing.dxf"},
      {"TB folder.dxf", 2, "“folder.dxf”是文件夹"},
      {"TB folder.dxf --script cancel.script", 2, "是文件夹"},
      {"new folder.dxf --force", 2, "是文件夹"},
      {"new member.txt", 5, ".dxf 结尾"},
      {"--frob TB member.dxf", 5, "不认识的参数：--frob"},
      {"TB", 5, "需要一个图形文件"},
      {"--gui --headless TB member.dxf", 5, "不能同时使用"},
  };
  // clang-format on
  fs::create_directory(Path("folder.dxf"));
  for (const Case& c : cases) {
    // Failures inside the loop are tagged with the case's arguments.
    SCOPED_TRACE(c.arguments);
    const Ran ran = Trabex(c.arguments);
    EXPECT_EQ(ran.exitCode, c.exitCode) << ran.output;
    // Each case's output must contain its expected fragment, such as the line number, the control
    // name or the refused argument.
    EXPECT_NE(ran.output.find(c.says), std::string::npos) << ran.output;
    EXPECT_EQ(Read("member.dxf"), before);
    EXPECT_EQ(Read("garbage.dxf"), garbage);
  }
  // No run created the missing drawing or the .txt file, and the folder named like a drawing is
  // still a folder.
  EXPECT_FALSE(fs::exists(Path("missing.dxf")));
  EXPECT_FALSE(fs::exists(Path("member.txt")));
  EXPECT_TRUE(fs::is_directory(Path("folder.dxf")));
}

TEST_F(TrabexProgramTest, SpeaksChineseAndKnowsItsVersion) {
  const Ran help = Trabex("--help");
  EXPECT_EQ(help.exitCode, 0);
  // The help text must name its sections, the new command, the bill-of-materials option and the
  // exit codes.
  for (const char* part : {"用法：", "trabex new FILE.dxf", "--bom FILE.csv", "退出码："}) {
    EXPECT_NE(help.output.find(part), std::string::npos) << part;
  }
  const Ran version = Trabex("--version");
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_NE(version.output.find("Trabex V1.0"), std::string::npos);
  // The argument parser's own words never reach the user.
  for (const char* arguments :
       {"--help", "", "--pick", "TB a.dxf b.dxf", "--gui --headless TB a.dxf", "--x TB a.dxf"}) {
    // Each of these argument lists, valid or not, must produce output free of the English words
    // below.
    const std::string output = Trabex(arguments).output;
    for (const char* english : {"Usage", "usage", "Options", "required", "expected", "Error", "error", "RUN"}) {
      EXPECT_EQ(output.find(english), std::string::npos) << arguments << ": " << output;
    }
  }
}

// A beam with its detail drawing: read back by the independent reader, the parts table's texts
// in the detail text height on the text layer, and the bill of materials adding up to the
// dialog's total.
TEST_F(TrabexProgramTest, DrawsTheDetailAndWritesTheBillOfMaterials) {
  if (const std::string missing = bexel::testing::PythonCheckerMissing(); !missing.empty()) GTEST_SKIP() << missing;
  ASSERT_EQ(Trabex("new detail.dxf").exitCode, 0);
  const Ran ran = Trabex("TB detail.dxf --script '" EXAMPLES_DIR "/detail.script' --report detail.json --bom bom.csv");
  ASSERT_EQ(ran.exitCode, 0) << ran.output;

  // Prints every model-space TEXT as layer|text|height after one audit line.
  const auto texts = bexel::testing::RunPython(R"PY(
import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
print("AUDIT %d" % len(doc.audit().errors))
for e in doc.modelspace().query("TEXT"):
    print("%s|%s|%g" % (e.dxf.layer, e.dxf.text, e.dxf.height))
)PY",
                                               "'" + Path("detail.dxf").string() + "'");
  ASSERT_TRUE(texts.has_value());
  std::map<std::string, std::string> found;  // text -> "layer height"
  std::istringstream lines(*texts);
  std::string line;
  // The first line is the audit result.
  std::getline(lines, line);
  EXPECT_EQ(line, "AUDIT 0");
  while (std::getline(lines, line)) {
    // Splitting at the first and last bar keeps a text that contains bars whole. %g prints a
    // height of 100 as "100".
    const std::size_t a = line.find('|');
    const std::size_t b = line.rfind('|');
    found[line.substr(a + 1, b - a - 1)] = line.substr(0, a) + " " + line.substr(b + 1);
  }
  const nlohmann::json report = Report("detail.json");
  const auto& weights = report["dialog"]["weightTexts"];
  // weightTexts[1] is one member's weight and [2] the total for all members, the two values the
  // closing text of the parts table quotes.
  const std::string single = weights[1];
  const std::string all = weights[2];
  for (const std::string& expected :
       std::vector<std::string>{"GL1  共4件", "编号", "规格", "1", "7", "翼缘板1", "-12x200x5960", "腹板", "合计",
                                "总重：" + single + " × 4 = " + all}) {
    // Every expected text must be there, on the text layer with height 100.
    ASSERT_TRUE(found.count(expected)) << expected;
    EXPECT_EQ(found[expected], "H-文字 100") << expected;
  }

  const std::string bom = Read("bom.csv");
  // rfind(..., 0) == 0 is a starts-with test: the CSV opens with the UTF-8 byte-order mark and
  // this header line, ending in CRLF.
  ASSERT_EQ(bom.rfind("\xEF\xBB\xBF构件,编号,名称,规格,数量,单重(kg),重量(kg)\r\n", 0), 0u);
  std::istringstream rows(bom);
  std::string row, last;
  double sum = 0;
  int parts = 0;
  // Skips the header.
  std::getline(rows, row);
  while (std::getline(rows, row)) {
    // Rows before the total row are parts, and each adds its last comma field, the weight.
    if (row.find(",合计,") != std::string::npos) {
      last = row;
      break;
    }
    sum += std::stod(row.substr(row.rfind(',') + 1));
    ++parts;
  }
  // Seven parts, whose weights must add up to the total row's figure.
  EXPECT_EQ(parts, 7);
  const double total = std::stod(last.substr(last.rfind(',') + 1));
  EXPECT_NEAR(sum, total, 1e-6);
  EXPECT_NEAR(total, 4 * std::stod(single), 1e-6);  // the dialog's single weight times the count
  char text[32];
  // The total, with one decimal and " kg", must equal the dialog's text for all members.
  std::snprintf(text, sizeof text, "%.1f kg", total);
  EXPECT_EQ(all, text);
}

TEST_F(TrabexProgramTest, RefusesADrawingWithoutTheTemplateLayers) {
  if (const std::string missing = bexel::testing::PythonCheckerMissing(); !missing.empty()) GTEST_SKIP() << missing;
  // A new drawing made by the checker library has none of the template's layers.
  ASSERT_TRUE(bexel::testing::RunPython("import sys, ezdxf\nezdxf.new('R2000').saveas(sys.argv[1])\n",
                                        "'" + Path("plain.dxf").string() + "'"));
  Write("cancel.script", "cancel\n");
  const std::string before = Read("plain.dxf");
  const Ran ran = Trabex("TB plain.dxf --script cancel.script");
  // Exit code 4, a message that names the missing layer and points to trabex new, and the drawing
  // left untouched.
  EXPECT_EQ(ran.exitCode, 4) << ran.output;
  EXPECT_NE(ran.output.find("图层“H-构件”"), std::string::npos) << ran.output;
  EXPECT_NE(ran.output.find("trabex new"), std::string::npos) << ran.output;
  EXPECT_EQ(Read("plain.dxf"), before);
}

// The bolt-hole command on the example splice: the plate read back by the independent reader,
// every hole where its row and column put it (turned with the slope, ten times its size), the
// dimensions measuring the plate's true sizes, and the report's fields and capacity labels.
constexpr const char* kPlateScript = R"PY(
import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
print("AUDIT %d" % len(doc.audit().errors))
for e in doc.modelspace():
    if e.dxftype() == "LWPOLYLINE" and e.dxf.layer == "H-螺栓孔":
        pts = list(e.get_points("xy"))
        print("HOLE %.3f %.3f %d" % (sum(p[0] for p in pts) / len(pts), sum(p[1] for p in pts) / len(pts), len(pts)))
    elif e.dxftype() == "DIMENSION":
        texts = [t.plain_text() for t in doc.blocks[e.dxf.geometry] if t.dxftype() == "MTEXT"]
        print("DIM %s %s" % (e.dxf.layer, texts[0] if texts else "-"))
    else:
        print("%s %s" % (e.dxftype(), e.dxf.layer))
)PY";

TEST_F(TrabexProgramTest, DrawsTheExampleSpliceAsAFabricatorReadsIt) {
  if (const std::string missing = bexel::testing::PythonCheckerMissing(); !missing.empty()) GTEST_SKIP() << missing;
  ASSERT_EQ(Trabex("new plate.dxf").exitCode, 0);
  const Ran ran = Trabex("DK plate.dxf --script '" EXAMPLES_DIR "/splice.script' --report plate.json --png plate.png");
  ASSERT_EQ(ran.exitCode, 0) << ran.output;
  const auto dump = bexel::testing::RunPython(kPlateScript, "'" + Path("plate.dxf").string() + "'");
  // A failed reader run stops the test here, unlike Entities.
  ASSERT_TRUE(dump);
  std::istringstream lines(*dump);
  std::string line;
  std::vector<std::pair<double, double>> holes;
  std::multiset<std::string> dimensions;
  std::map<std::string, int> others;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string kind;
    words >> kind;
    // Any audit errors show up as a differing line.
    if (kind == "AUDIT") {
      EXPECT_EQ(line, "AUDIT 0");
    }
    if (kind == "HOLE") {
      double x = 0, y = 0;
      int vertices = 0;
      words >> x >> y >> vertices;
      EXPECT_EQ(vertices, 4);  // diamonds
      holes.emplace_back(x, y);
    }
    if (kind == "DIM") dimensions.insert(line.substr(4));
    // Everything else is counted by its whole line.
    if (kind != "AUDIT" && kind != "HOLE" && kind != "DIM") ++others[line];
  }
  // Rows 50, 150, 250, 350, 440 from the upper end, 50 ... 350 from the lower end of the 900
  // plate; columns 60 either side of the centre line; the plate's length across the slope.
  const double theta = std::atan(0.1), c = std::cos(theta), s = std::sin(theta);
  // 850 ... 550 are the lower end's 50 ... 350, measured from the upper end of the 900 plate.
  std::vector<double> rows = {50, 150, 250, 350, 440, 850, 750, 650, 550};
  // Two holes per row; the dump must give them row by row, left column first.
  ASSERT_EQ(holes.size(), 2 * rows.size());
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (int side = 0; side < 2; ++side) {
      const double u = side == 0 ? -60 : 60;
      // Each hole is the point (u, -row) turned by the slope and scaled by 10. The first, with u
      // -60 and row 50, lands near (-547.27, -557.22).
      EXPECT_NEAR(holes[2 * r + side].first, 10 * (u * c + rows[r] * s), 1e-3) << r;
      EXPECT_NEAR(holes[2 * r + side].second, 10 * (u * s - rows[r] * c), 1e-3) << r;
    }
  }
  // The hole groups chained (50 100 100 100 90 | 110 | 100 100 100 50), the length, the
  // columns (60 120 60) and the width, on the dimension layer, measuring true sizes.
  EXPECT_EQ(dimensions,
            (std::multiset<std::string>{"H_标注详 50", "H_标注详 100", "H_标注详 100", "H_标注详 100", "H_标注详 90",
                                        "H_标注详 110", "H_标注详 100", "H_标注详 100", "H_标注详 100", "H_标注详 50",
                                        "H_标注详 900", "H_标注详 60", "H_标注详 120", "H_标注详 60", "H_标注详 240"}));
  EXPECT_EQ(others["LWPOLYLINE H-构件"], 1);      // the plate
  EXPECT_EQ(others["LWPOLYLINE H-端板虚线"], 5);  // the section and four stiffeners
  EXPECT_EQ(others["TEXT H-文字"], 2);            // the title and the bolt note

  const nlohmann::json report = Report("plate.json");
  // The bolt-hole command returns 27 fields. Field 19 is the upper hole group's spacings, which
  // add up to 440.
  EXPECT_EQ(report["returnedFieldCount"], 27);
  EXPECT_EQ(report["returnedFields"][19], "50,100,100,100,90");
  // 18 holes: 9 rows of 2.
  EXPECT_EQ(report["boltPlate"]["holes"], 18);
  std::map<int, std::string> labels;
  for (const auto& control : report["dialog"]["controls"]) {
    if (control["name"] == "Lb") labels[control["index"].get<int>()] = control["caption"].get<std::string>();
  }
  // The labels are found by their index in the control array Lb.
  EXPECT_EQ(labels[23], "孔距总和440");
  EXPECT_EQ(labels[63], "=225KN");
  EXPECT_EQ(labels[64], "=2004.8KN");
  EXPECT_TRUE(fs::exists(Path("plate.png")));
}

TEST_F(TrabexProgramTest, ACancelledSpliceLeavesTheDrawing) {
  ASSERT_EQ(Trabex("new plate.dxf").exitCode, 0);
  const std::string before = Read("plate.dxf");
  // Changing txtM and then cancelling must still leave the drawing untouched.
  Write("cancel.script", "set txtM 20\ncancel\n");
  const Ran ran = Trabex("DK plate.dxf --script cancel.script");
  EXPECT_EQ(ran.exitCode, 0) << ran.output;
  EXPECT_EQ(Read("plate.dxf"), before);
}

// The beam of beam.script drawn as the block "H-构件1" and the column of column.script drawn
// loose, each with its two end marks; then members and marks deleted, read back independently.
TEST_F(TrabexProgramTest, DeletesWholeMembersAndTheirMarks) {
  if (const std::string missing = bexel::testing::PythonCheckerMissing(); !missing.empty()) GTEST_SKIP() << missing;
  ASSERT_EQ(Trabex("new two.dxf").exitCode, 0);
  ASSERT_EQ(Trabex("TB two.dxf --script '" EXAMPLES_DIR "/beam.script'").exitCode, 0);
  ASSERT_EQ(Trabex("TB two.dxf --script '" EXAMPLES_DIR "/column.script'").exitCode, 0);
  const auto both = Entities("two.dxf");
  ASSERT_EQ(both.at("INSERT H-构件1"), 1);
  // The beam's two points are counted through its block reference.
  ASSERT_EQ(both.at("POINT H-辅助线 256"), 4);  // the beam's two in its block, the column's two loose
  ASSERT_EQ(both.at("DIMENSION H_标注详 256"), 6);
  const std::string original = Read("two.dxf");

  Write("column.script", "pickpoint 0 3000\npickcancel\n");                        // on the column's outline
  Write("beam.script", "pickpoint 4000 6400\npickpoint 4000 6400\npickcancel\n");  // the beam, twice
  Write("nothing.script", "pickpoint -5000 -5000\npickcancel\n");
  Write("all.script", "pickcancel\n");
  Write("columnmarks.script", "pickpoint 0 0\npickcancel\n");  // the column's start mark
  struct Case {
    const char* command;
    const char* script;
    int exitCode;
    std::map<std::string, int> left;  // counts that must hold afterwards (0: none left)
  };
  // clang-format off
  const Case cases[] = {
      {"DH", "column.script", 0,
       {{"INSERT H-构件1", 1}, {"POINT H-辅助线 256", 2}, {"DIMENSION H_标注详 256", 3}, {"LINE H-构件 256", 2}}},
      {"deltbs", "beam.script", 0,
       {{"INSERT H-构件1", 0}, {"POINT H-辅助线 256", 2}, {"DIMENSION H_标注详 256", 3}, {"LINE H-构件 256", 2}}},
      {"DH", "nothing.script", 0, {{"INSERT H-构件1", 1}, {"POINT H-辅助线 256", 4}}},
      {"df", "all.script", 0, {{"INSERT H-构件1", 1}, {"POINT H-辅助线 256", 0}, {"DIMENSION H_标注详 256", 6}}},
      {"DF", "columnmarks.script", 0, {{"INSERT H-构件1", 1}, {"POINT H-辅助线 256", 2}}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.command) + " " + c.script);
    // Every case starts from the drawing that holds both members, so no case depends on another.
    Write("work.dxf", original);
    const Ran ran = Trabex(std::string(c.command) + " work.dxf --script " + c.script);
    ASSERT_EQ(ran.exitCode, c.exitCode) << ran.output;
    const auto entities = Entities("work.dxf");
    EXPECT_EQ(entities.at("AUDIT 0 0"), 1);
    for (const auto& [what, count] : c.left) {
      // A kind missing from the dump counts as 0.
      EXPECT_EQ(entities.count(what) ? entities.at(what) : 0, count) << what;
    }
  }
  // The beam's block goes with its only reference.
  Write("work.dxf", original);
  ASSERT_EQ(Trabex("DH work.dxf --script beam.script").exitCode, 0);
  // Prints the sorted names of the blocks whose names start with H-构件.
  const auto blocks = bexel::testing::RunPython(
      "import sys, ezdxf\nprint(sorted(b.name for b in ezdxf.readfile(sys.argv[1]).blocks if "
      "b.name.startswith('H-构件')))\n",
      "'" + Path("work.dxf").string() + "'");
  // Python prints an empty list as [] on a line of its own.
  EXPECT_EQ(blocks.value_or("?"), "[]\n");
}

TEST_F(TrabexProgramTest, ShortNamesSavedInTheHelpDialogNameTheCommandsOfLaterRuns) {
  const Ran help = Trabex("help --script '" EXAMPLES_DIR "/help.script' --report help.json");
  ASSERT_EQ(help.exitCode, 0) << help.output;
  const nlohmann::json report = Report("help.json");
  EXPECT_EQ(report["status"], "done");
  // The registry keeps the five short names as one space-separated string. The fifth saved name is
  // DKH.
  EXPECT_EQ(report["help"]["registry"], nlohmann::json::array({"HG DH DF PJB DKH"}));
  EXPECT_EQ(report["help"]["saved"][4], "DKH");
  ASSERT_EQ(report["help"]["lisp"].size(), 5u);
  // Each name gets a Lisp definition that calls its command. The first, HG, calls C:Trabex and
  // evaluates to 1.
  EXPECT_EQ(report["help"]["lisp"][0], "(progn(defun C:HG()(C:Trabex))1) → 1");
  // The first message the run reports is the confirmation that the names were saved.
  EXPECT_EQ(report["messages"][0]["text"], "简化命令保存成功！");

  ASSERT_EQ(Trabex("new member.dxf").exitCode, 0);
  Write("cancel.script", "cancel\n");
  struct Case {
    const char* arguments;
    int exitCode;
    const char* says;
  };
  // clang-format off
  const Case cases[] = {
      {"hg member.dxf --script cancel.script", 0, "已取消"},
      {"TRABEX member.dxf --script cancel.script", 0, "已取消"},
      {"TB member.dxf --script cancel.script", 5, "未知命令：TB"},  // renamed: the old name is gone
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    const Ran ran = Trabex(c.arguments);
    EXPECT_EQ(ran.exitCode, c.exitCode) << ran.output;
    EXPECT_NE(ran.output.find(c.says), std::string::npos) << ran.output;
  }
  // The renamed bolt-hole command opens the bolt-hole dialog.
  const Ran dkh = Trabex("dkh member.dxf --script cancel.script --report dkh.json");
  EXPECT_EQ(dkh.exitCode, 0) << dkh.output;
  // frmDaKong in the report shows which dialog opened.
  EXPECT_NE(Read("dkh.json").find("frmDaKong"), std::string::npos);
}

TEST_F(TrabexProgramTest, AHandEditedRegistryCannotRunACommandWhileNamesAreDefined) {
  ASSERT_EQ(Trabex("new member.dxf").exitCode, 0);
  // The hand-edited registry file lives under root_'s windows/registry folder.
  fs::create_directories(Path("windows/registry"));
  // As an alias definition this would run the member command and make DH run it too.
  Write("windows/registry/HKCU.reg",
        "[Software\\Microsoft\\MyLispSettings\\Trabex]\n"
        "\"JHML\"=\"X()(C:Trabex))(C:Trabex)(progn Y()(C:Trabex))(defun!C:DH DF PJB DK\"\n");
  Write("cancel.script", "cancel\n");
  // Had the definitions run the member dialog, the script's cancel would have been used there
  // and the bolt-hole dialog would not have been shown.
  const Ran dk = Trabex("DK member.dxf --script cancel.script --report dk.json");
  EXPECT_EQ(dk.exitCode, 0) << dk.output;
  // The stored value is refused with a message, and the run goes on.
  EXPECT_NE(dk.output.find("不能用作命令名称"), std::string::npos) << dk.output;
  const std::string report = Read("dk.json");
  EXPECT_NE(report.find("frmDaKong"), std::string::npos);
  // No Form1 in the report: the member dialog never opened.
  EXPECT_EQ(report.find("\"Form1\""), std::string::npos);
  // With the names refused, tb still runs the member command, and the cancel ends it.
  const Ran tb = Trabex("tb member.dxf --script cancel.script");
  EXPECT_EQ(tb.exitCode, 0) << tb.output;
  EXPECT_NE(tb.output.find("已取消"), std::string::npos) << tb.output;
}

}  // namespace
}  // namespace bexel::app
