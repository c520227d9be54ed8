// The parts a member is cut from and its bill of materials: one row per weight term of the
// dialog, sizes that weigh what the term weighs, and a CSV whose weights add up to the total.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "common/numbers.h"
#include "common/text_ops.h"
#include "loader/bill_of_materials.h"
#include "loader/member_parts.h"
#include "member/geometry/weights.h"

namespace bexel::loader {
namespace {

using member::MemberParameters;
using member::MemberType;
using member::RibPattern;

MemberParameters Beam() {
  MemberParameters p;
  p.h1 = 500;
  p.h2 = 300;
  p.b1 = p.b2 = 200;
  p.tw = 6;
  p.tf1 = 10;
  p.tf2 = 12;
  p.length = 6000;
  p.angle = std::atan(0.1);
  p.end1 = {.extension = 100, .width = 240, .thickness = 20, .slope = 0, .inset = 0, .ribs = RibPattern::Two};
  p.end2 = {.extension = 80, .width = 0, .thickness = 16, .slope = 10, .inset = 0, .ribs = RibPattern::One};
  return p;
}

MemberParameters Column(bool left, bool right) {
  MemberParameters p = Beam();
  p.type = MemberType::Column;
  p.h2 = p.h1;
  p.angle = std::numbers::pi / 2;
  p.end2 = {.extension = 0, .width = 0, .thickness = 16, .slope = 0, .inset = 0, .ribs = RibPattern::Three};
  p.left = {.on = left, .beamHeight = 600, .thickness = 20, .extension = 90, .hangsDown = true, .hangDownLength = 60};
  p.right = {.on = right, .beamHeight = 500, .thickness = 18, .extension = 100};
  return p;
}

MemberParameters Gable() {
  MemberParameters p = Beam();
  p.type = MemberType::GableColumn;
  p.h2 = p.h1;
  p.tf2 = p.tf1;
  p.angle = std::numbers::pi / 2;
  p.centred = true;
  p.end2.ribs = RibPattern::None;
  return p;
}

MemberParameters ColumnBeam() {
  MemberParameters p = Column(false, true);
  p.type = MemberType::ColumnBeam;
  p.angle = std::atan(0.1);
  return p;
}

// The numbers of a size text "-t x w x l" (a tapered width "w1~w2" gives its mean).
std::vector<double> SizeNumbers(std::string size) {
  size = ReplaceAll(size.substr(1), "(三角形)", "");
  std::vector<double> numbers;
  for (const std::string& part : SplitText(size, 'x')) {
    const std::vector<std::string> ends = SplitText(part, '~');
    double sum = 0;
    for (const std::string& end : ends) sum += std::stod(end);
    numbers.push_back(sum / static_cast<double>(ends.size()));
  }
  return numbers;
}

TEST(MemberParts, EveryTermOfTheDialogIsOnePartWhoseSizeWeighsWhatTheTermWeighs) {
  // clang-format off
  const std::pair<const char*, MemberParameters> members[] = {
      {"tapered sloped beam", Beam()},
      {"column, both connections", Column(true, true)},
      {"column, left connection only", Column(true, false)},
      {"column-type beam", ColumnBeam()},
      {"gable column", Gable()},
  };
  // clang-format on
  for (const auto& [what, p] : members) {
    SCOPED_TRACE(what);
    const member::MemberWeights weights = member::ComputeWeights(p, {0, 0});
    const PartsList list = ListParts(p, false, 1);
    ASSERT_EQ(list.parts.size(), weights.terms.size());
    EXPECT_EQ(list.totalKg, weights.total);
    double sum = 0;
    for (const MemberPart& part : list.parts) {
      SCOPED_TRACE(part.name + " " + part.size);
      sum += part.kg;
      EXPECT_TRUE(part.number.empty());
      EXPECT_EQ(part.name.find(' '), std::string::npos);  // every term has its Chinese name
      const std::vector<double> n = SizeNumbers(part.size);
      ASSERT_EQ(n.size(), 3u);
      const bool triangle = part.size.find("三角形") != std::string::npos;
      const double kg = n[0] * n[1] * n[2] * member::STEEL_DENSITY * part.pieces * (triangle ? 0.5 : 1);
      if (part.name == "腹板") {
        // A column's web is cut to the connections: its size is the plate it is cut from.
        EXPECT_GE(kg, part.kg * 0.99);
        EXPECT_LE(kg, part.kg * 1.1);
      } else {
        EXPECT_NEAR(kg, part.kg, 0.02 * part.kg + 0.02);  // whole millimetres in the size
      }
    }
    EXPECT_NEAR(sum, list.totalKg, 1e-9);
  }
}

TEST(MemberParts, MainPartsComeFirstAndNumbersCountUpFromTheFirst) {
  const PartsList list = ListParts(Column(true, true), true, 5);
  std::vector<std::string> names, numbers;
  for (const MemberPart& part : list.parts) {
    names.push_back(part.name);
    numbers.push_back(part.number);
  }
  ASSERT_GE(names.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 3),
            (std::vector<std::string>{"翼缘板1", "翼缘板2", "腹板"}));
  for (std::size_t i = 0; i < numbers.size(); ++i) EXPECT_EQ(numbers[i], std::to_string(5 + i));
  // The backing bar of the hanging left plate closes the list.
  EXPECT_EQ(list.parts.back().name, "左垫板");
  EXPECT_EQ(list.parts.back().size, "-24x50x150");
}

TEST(BillOfMaterials, ASpreadsheetReadsEveryPartAndTheTotal) {
  const PartsList list = ListParts(Beam(), false, 1);
  const std::string csv = BillOfMaterialsCsv(list, "GL,1", 4);
  ASSERT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
  const std::vector<std::string> lines = SplitText(csv.substr(3), '\n');
  ASSERT_EQ(lines.size(), list.parts.size() + 3);  // header, parts, total, and the empty end
  EXPECT_TRUE(lines.back().empty());
  EXPECT_EQ(lines[0], "构件,编号,名称,规格,数量,单重(kg),重量(kg)\r");
  double weight = 0;
  for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
    ASSERT_EQ(lines[i].back(), '\r');
    ASSERT_EQ(lines[i].rfind("\"GL,1\",", 0), 0u) << lines[i];  // a separator in a field is quoted
    const std::vector<std::string> fields = SplitText(lines[i].substr(7, lines[i].size() - 8), ',');
    ASSERT_EQ(fields.size(), 6u) << lines[i];
    if (i + 2 < lines.size()) {
      EXPECT_EQ(fields[0], std::to_string(i));
      EXPECT_EQ(std::stoi(fields[3]), list.parts[i - 1].pieces * 4);
      weight += std::stod(fields[5]);
    } else {
      EXPECT_EQ(fields[1], "合计");
      EXPECT_EQ(fields[5], FormatFixed(list.totalKg * 4, 2));
      EXPECT_NEAR(weight, list.totalKg * 4, 1e-6);
    }
  }
}

}  // namespace
}  // namespace bexel::loader
