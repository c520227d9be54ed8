/*
 * Checks form-level rules on TestForm: finding controls by name and index, control arrays in index
 * order, the load, show and unload lifecycle with an unload that can be refused, the TopMost
 * change signal, and the checks on containers.
 */
#include <gtest/gtest.h>

#include "common/error.h"
#include "test_form.h"

namespace bexel::forms {
namespace {

using testing::TestForm;

TEST(FormTest, ControlsAreFoundByNameAndIndexAndArraysComeInIndexOrder) {
  ScriptedUi ui;
  TestForm form(ui);
  // Label1 exists only with index 11, so looking it up without an index finds nothing.
  EXPECT_EQ(form.Find("Label1", 11), &form.lbl);
  EXPECT_EQ(form.Find("Label1"), nullptr);
  EXPECT_EQ(&form.Get<TextBox>("txtA"), &form.txt);
  // Get with the wrong control type throws std::logic_error, and so does Add with a name already
  // on the form.
  EXPECT_THROW(form.Get<ComboBox>("txtA"), std::logic_error);
  EXPECT_THROW(form.Add<TextBox>("txtA"), std::logic_error);
  // optType(5) joins three existing members. Arrays are ordered by index, so it comes last, and
  // its Id shows the index.
  form.Add<OptionButton>("optType", 5);
  const auto options = form.Array<OptionButton>("optType");
  ASSERT_EQ(options.size(), 4u);
  EXPECT_EQ(options[0], &form.opt0);
  EXPECT_EQ(options[3]->Index(), 5);
  EXPECT_EQ(options[3]->Id(), "optType(5)");
}

TEST(FormTest, LoadRunsOnceActivateOnEveryShowAndUnloadCanBeRefused) {
  ScriptedUi ui;
  TestForm form(ui);
  form.Load();
  // Show after an explicit Load does not load again, and Hide keeps the controls' state. The
  // lifecycle shows one Load and an Activate for each Show.
  form.Show();
  form.Hide();
  form.txt.SetText("kept");
  form.Show();
  EXPECT_EQ(form.txt.Text(), "kept");

  form.refuseUnload = true;
  // A refused unload keeps the form visible. QueryUnload(1) is logged on each attempt, and Unload
  // only on the accepted one.
  EXPECT_FALSE(form.Unload());
  EXPECT_TRUE(form.Visible());
  form.refuseUnload = false;
  EXPECT_TRUE(form.Unload());
  EXPECT_FALSE(form.IsLoaded());
  EXPECT_FALSE(form.Visible());
  EXPECT_EQ(form.ActiveControl(), nullptr);
  EXPECT_EQ(form.lifecycle,
            (std::vector<std::string>{"Load", "Activate", "Activate", "QueryUnload(1)", "QueryUnload(1)", "Unload"}));
}

// Front ends restack the window on the signal; a repeat must not restack it again.
TEST(FormTest, TheTopmostSwitchStartsOffAndReportsEachChangeOnce) {
  ScriptedUi ui;
  TestForm form(ui);
  std::vector<bool> reported;
  form.Changed.Connect([&](Property property) {
    if (property == Property::TopMost) reported.push_back(form.TopMost());
  });
  EXPECT_FALSE(form.TopMost());
  // The signal fires only when the value changes, so the five calls report only three changes.
  for (const bool topMost : {true, true, false, false, true}) form.SetTopMost(topMost);
  EXPECT_EQ(reported, (std::vector<bool>{true, false, true}));
}

TEST(FormTest, ContainersMustStayOnTheFormAndFreeOfCycles) {
  ScriptedUi ui;
  TestForm form(ui);
  TestForm other(ui);
  // Each raises RuntimeError: putting the frame inside its own child, moving a control onto
  // another form's frame, and appending mnuRight to mnuZoom.
  EXPECT_THROW(form.fra.SetContainer(&form.txtInFrame), RuntimeError);
  EXPECT_THROW(form.txt.SetContainer(&other.fra), RuntimeError);
  EXPECT_THROW(form.mnuZoom.Append(form.mnuRight), RuntimeError);
}

}  // namespace
}  // namespace bexel::forms
