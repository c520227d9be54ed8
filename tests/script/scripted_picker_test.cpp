// The scripted picker: queued answers that must match what the command asks for.
#include <gtest/gtest.h>

#include "forms/ui.h"
#include "script/scripted_picker.h"

namespace bexel::script {
namespace {

TEST(ScriptedPickerTest, AnswersInOrderAndRefusesAWrongOrMissingAnswer) {
  ScriptedPicker picker;
  picker.AddPoint({1, 2});
  picker.AddCancel();
  picker.AddText("H400x200x6x8");
  EXPECT_EQ(picker.PickPoint("a"), (Point{1, 2}));
  EXPECT_EQ(picker.PickText("b"), std::nullopt);
  EXPECT_THROW(picker.PickPoint("c"), forms::UiScriptError);  // a text was queued
  EXPECT_THROW(picker.PickText("d"), forms::UiScriptError);   // nothing left
  EXPECT_EQ(picker.Prompts(), (std::vector<std::string>{"a", "b", "c", "d"}));
}

}  // namespace
}  // namespace bexel::script
