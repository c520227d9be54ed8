// The trabex program end to end: new drawings from the template, the example scripts designing
// a beam and a column headless, the drawing read back by an independent DXF reader, the report,
// and every failure leaving the input drawing as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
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

class TrabexProgramTest : public ::testing::Test {
 protected:
  fs::path Path(const std::string& name) const { return root_.path() / name; }

  Ran Trabex(const std::string& arguments) const {
    return bexel::testing::RunTrabex(TRABEX_EXE, root_.path(), arguments);
  }

  void Write(const std::string& name, const std::string& text) const { std::ofstream(Path(name)) << text; }
  std::string Read(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // The drawing as the independent reader sees it: entity counts by "TYPE LAYER COLOUR".
  std::map<std::string, int> Entities(const std::string& name, std::vector<std::string>* points = nullptr) const {
    const auto dump = bexel::testing::RunPython(kDumpScript, "'" + Path(name).string() + "'");
    EXPECT_TRUE(dump.has_value());
    std::map<std::string, int> count;
    std::istringstream lines(dump.value_or(""));
    std::string line;
    while (std::getline(lines, line)) {
      if (line.rfind("AT ", 0) == 0) {
        if (points) points->push_back(line.substr(3));
        continue;
      }
      ++count[line];
    }
    return count;
  }

  nlohmann::json Report(const std::string& name) const { return nlohmann::json::parse(Read(name)); }

  bexel::testing::TempRoot root_;
};

TEST_F(TrabexProgramTest, DesignsTheExampleBeamAsOneBlock) {
  if (const std::string missing = bexel::testing::PythonCheckerMissing(); !missing.empty()) GTEST_SKIP() << missing;
  ASSERT_EQ(Trabex("new beam.dxf").exitCode, 0);
  const Ran ran = Trabex("TB beam.dxf --script '" EXAMPLES_DIR "/beam.script' --report beam.json --png beam.png");
  ASSERT_EQ(ran.exitCode, 0) << ran.output;

  std::vector<std::string> points;
  const auto entities = Entities("beam.dxf", &points);
  EXPECT_EQ(entities.at("AUDIT 0 0"), 1);
  EXPECT_EQ(entities.at("INSERT H-构件1"), 1);
  EXPECT_GE(entities.at("LINE H-构件 256"), 2);
  for (const char* colour : {"2", "3", "4", "6"}) EXPECT_GT(entities.count(std::string("LINE H-构件细线 ") + colour), 0u);
  EXPECT_EQ(entities.at("POINT H-辅助线 256"), 2);
  EXPECT_EQ(entities.at("TEXT H-文字 256"), 1);
  EXPECT_EQ(entities.at("DIMENSION H_标注详 256"), 3);
  EXPECT_EQ(points, (std::vector<std::string>{"0.0 6000.0", "8000.0 6800.0"}));  // 8000 along X at 1 in 10

  const nlohmann::json report = Report("beam.json");
  EXPECT_EQ(report["status"], "drawn");
  EXPECT_EQ(report["saved"], true);
  EXPECT_EQ(report["returnedFieldCount"], 59);
  EXPECT_EQ(report["returnedFields"][0], "H600~400x220x6x10");
  EXPECT_EQ(report["returnedFields"][26], "0");
  EXPECT_EQ(report["member"]["block"], "H-构件1");
  EXPECT_NEAR(report["member"]["length"].get<double>(), 8000 / std::cos(std::atan(0.1)), 1e-6);
  EXPECT_TRUE(report["messages"].empty());
  EXPECT_TRUE(report["dialog"]["bannerLines"].empty());
  const auto& weights = report["dialog"]["weightTexts"];
  ASSERT_EQ(weights.size(), 3u);
  EXPECT_NE(weights[0].get<std::string>().find(" kg/m"), std::string::npos);
  bool sawOk = false;
  for (const auto& control : report["dialog"]["controls"]) {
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
  EXPECT_EQ(entities.count("INSERT H-构件1"), 0u);
  EXPECT_GE(entities.at("LINE H-构件细线 6"), 8);  // base plate and left connection plate
  EXPECT_GE(entities.at("LINE H-构件细线 2"), 4);  // right connection plate
  EXPECT_GE(entities.at("LINE H-构件细线 4"), 4);  // cap plate, stiffeners, ribs
  EXPECT_EQ(entities.at("DIMENSION H_标注详 256"), 3);
  EXPECT_EQ(points, (std::vector<std::string>{"0.0 0.0", "0.0 6000.0"}));

  const nlohmann::json report = Report("column.json");
  EXPECT_EQ(report["returnedFieldCount"], 59);
  EXPECT_EQ(report["returnedFields"][26], "1");
  EXPECT_EQ(report["returnedFields"][34], "1");
  EXPECT_EQ(report["returnedFields"][39], "1");
  EXPECT_EQ(report["returnedFields"][58], "1");
}

// A failed check puts the focus on its input and the preview draws no member: the report shows
// both, and the confirmed beam's focus and corners.
TEST_F(TrabexProgramTest, TheReportShowsTheFocusAndThePreviewsPoints) {
  ASSERT_EQ(Trabex("new member.dxf").exitCode, 0);
  Write("web.script", "set txtFuBanHou 0\nclose\n");
  ASSERT_EQ(Trabex("TB member.dxf --script web.script --report web.json").exitCode, 0);
  const nlohmann::json failed = Report("web.json")["dialog"];
  EXPECT_EQ(failed["focus"], "txtFuBanHou");
  EXPECT_EQ(failed["bannerLines"].size(), 2u);
  EXPECT_TRUE(failed["points"].empty());

  ASSERT_EQ(Trabex("TB member.dxf --script '" EXAMPLES_DIR "/beam.script' --report beam.json").exitCode, 0);
  const nlohmann::json drawn = Report("beam.json")["dialog"];
  EXPECT_EQ(drawn["focus"], "cmdOk");
  for (const char* name : {"C", "P1", "P2", "Q1", "Q2"}) {
    ASSERT_TRUE(drawn["points"].contains(name)) << name;
    EXPECT_EQ(drawn["points"][name].size(), 2u) << name;
  }
}

TEST_F(TrabexProgramTest, FailuresLeaveTheDrawingAsItWas) {
  ASSERT_EQ(Trabex("new member.dxf").exitCode, 0);
  const std::string before = Read("member.dxf");
  Write("bad.script", "click optType 0\nfrobnicate now\nconfirm\n");
  Write("wrong.script", "click cmdNothing\nconfirm\npickpoint 0,0\n");
  Write("cancel.script", "cancel\n");
  Write("open.script", "click optType 0\n");
  Write("nopick.script", "confirm\n");
  Write("garbage.dxf", "this is no drawing\n");
  const std::string garbage = Read("garbage.dxf");
  struct Case {
    const char* arguments;
    int exitCode;
    const char* says;
  };
  const Case cases[] = {
      {"TB member.dxf --script bad.script", 3, "第2行"},
      {"TB member.dxf --script wrong.script", 3, "cmdNothing"},
      {"TB member.dxf --script open.script", 3, "left open"},
      {"TB member.dxf --script nopick.script", 3, "指定构件起点"},
      {"TB member.dxf --script cancel.script", 0, "已取消"},
      {"XX member.dxf --script cancel.script", 5, "未知命令"},
      {"DH member.dxf --script cancel.script", 5, "命令“deltbs”（删除H钢）尚未提供"},  // a row without a run function
      {"TB member.dxf", 5, "--script"},
      {"TB missing.dxf --script cancel.script", 2, "missing.dxf"},
      {"TB garbage.dxf --script cancel.script", 2, "garbage.dxf"},
      {"new member.dxf", 2, "--force"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    const Ran ran = Trabex(c.arguments);
    EXPECT_EQ(ran.exitCode, c.exitCode) << ran.output;
    EXPECT_NE(ran.output.find(c.says), std::string::npos) << ran.output;
    EXPECT_EQ(Read("member.dxf"), before);
    EXPECT_EQ(Read("garbage.dxf"), garbage);
  }
  EXPECT_FALSE(fs::exists(Path("missing.dxf")));
}

TEST_F(TrabexProgramTest, RefusesADrawingWithoutTheTemplateLayers) {
  if (const std::string missing = bexel::testing::PythonCheckerMissing(); !missing.empty()) GTEST_SKIP() << missing;
  ASSERT_TRUE(bexel::testing::RunPython("import sys, ezdxf\nezdxf.new('R2000').saveas(sys.argv[1])\n",
                                 "'" + Path("plain.dxf").string() + "'"));
  Write("cancel.script", "cancel\n");
  const std::string before = Read("plain.dxf");
  const Ran ran = Trabex("TB plain.dxf --script cancel.script");
  EXPECT_EQ(ran.exitCode, 4) << ran.output;
  EXPECT_NE(ran.output.find("图层“H-构件”"), std::string::npos) << ran.output;
  EXPECT_NE(ran.output.find("trabex new"), std::string::npos) << ran.output;
  EXPECT_EQ(Read("plain.dxf"), before);
}

}  // namespace
}  // namespace bexel::app
