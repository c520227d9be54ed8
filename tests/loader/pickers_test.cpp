// The terminal picker: typed points, and section texts chosen by number or typed.
#include <gtest/gtest.h>

#include <sstream>

#include "common/error.h"
#include "host/embedded/application.h"
#include "loader/terminal_picker.h"
#include "support/temp_root.h"

namespace bexel::loader {
namespace {

TEST(PointTextTest, ReadsTwoNumbers) {
  // clang-format off
  const std::pair<const char*, std::optional<Point>> cases[] = {
      {"1,2", Point{1, 2}},      {" -1.5 , 2e3 ", Point{-1.5, 2000}}, {"3 4", Point{3, 4}},
      {"1", std::nullopt},       {"1,2,3", std::nullopt},             {"a,b", std::nullopt},
      {"", std::nullopt},        {"1e999,0", std::nullopt},
      {"0，0", Point{0, 0}},     {" 120 ， -30 ", Point{120, -30}},   {"1，2，3", std::nullopt},
  };
  // clang-format on
  for (const auto& [text, point] : cases) EXPECT_EQ(ParsePointText(text), point) << text;
}

TEST(TerminalPickerTest, AsksAgainUntilAPointOrNothing) {
  std::istringstream in("abc\n10,20\n\n");
  std::ostringstream out;
  TerminalPicker picker(in, out, {});
  EXPECT_EQ(picker.PickPoint("指定构件起点"), (Point{10, 20}));
  EXPECT_NE(out.str().find("需要一个点"), std::string::npos);
  EXPECT_EQ(picker.PickPoint("指定构件终点"), std::nullopt);  // an empty line cancels
  EXPECT_EQ(picker.PickPoint("指定构件终点"), std::nullopt);  // so does the end of input
}

// Input that is no terminal (a pipe, /dev/null) and runs out: nobody could be asked.
TEST(TerminalPickerTest, WithoutATerminalTheEndOfInputIsAnErrorNamingPick) {
  std::istringstream in("\t5,6\r\n");
  std::ostringstream out;
  TerminalPicker picker(in, out, {}, false);
  EXPECT_EQ(picker.PickPoint("指定构件起点"), (Point{5, 6}));
  try {
    picker.PickPoint("指定构件终点");
    ADD_FAILURE() << "no error";
  } catch (const RuntimeError& error) {
    EXPECT_NE(error.description().find("--pick"), std::string::npos);
  }
}

TEST(TerminalPickerTest, ChoosesASpecTextOfTheDrawingByNumberOrTakesItTyped) {
  bexel::testing::TempRoot root;
  auto app = host::embedded::ApplicationImpl::Start();
  auto space = app->ActiveDocument()->ModelSpace();
  for (const char* text : {"H400~300x200x6x10/12", "说明", "H500x250x8x12", "H400~300x200x6x10/12", "Hx1x2x3"}) {
    space->AddText(text, {0, 0, 0}, 100);
  }
  auto document = app->ActiveDocument();
  EXPECT_EQ(SpecTextsInDrawing(*document), (std::vector<std::string>{"H400~300x200x6x10/12", "H500x250x8x12"}));

  std::istringstream in("2\nH600x300x8x14\n3\n");
  std::ostringstream out;
  TerminalPicker picker(in, out, [&] { return SpecTextsInDrawing(*document); });
  EXPECT_EQ(picker.PickText("选择规格文字"), "H500x250x8x12");
  EXPECT_NE(out.str().find("1. H400~300x200x6x10/12"), std::string::npos);
  EXPECT_EQ(picker.PickText("选择规格文字"), "H600x300x8x14");
  EXPECT_EQ(picker.PickText("选择规格文字"), "3");  // no third section text: the text as typed
}

}  // namespace
}  // namespace bexel::loader
