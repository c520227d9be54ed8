/*
 * Checks how a changed control property is routed to the front-end updates that must run for each
 * control kind. RecordingFront supplies tables that map each ControlUpdate to a member that logs
 * it, so a test reads back which updates ran and in what order. ApplyChange routes one property
 * change, ApplyAll runs a full refresh for a kind, and ApplyWriteBack runs that kind's write-back
 * list. Any update missing from a front end's table is skipped.
 */
#include "forms/control_updates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace bexel::forms {
namespace {

using K = ControlKind;
using P = Property;
using U = ControlUpdate;

// A front end that records which of its setters ran, in order.
class RecordingFront {
 public:
  static const ControlSetters<RecordingFront>& AllSetters() {
    // Every update the tests expect has an entry here, so the routing alone decides what runs.
    static constexpr ControlSetters<RecordingFront> kSetters{
        {U::Enabled, &RecordingFront::Run<U::Enabled>},     {U::Visible, &RecordingFront::Run<U::Visible>},
        {U::Repaint, &RecordingFront::Run<U::Repaint>},     {U::Colours, &RecordingFront::Run<U::Colours>},
        {U::ToolTip, &RecordingFront::Run<U::ToolTip>},     {U::Geometry, &RecordingFront::Run<U::Geometry>},
        {U::Image, &RecordingFront::Run<U::Image>},         {U::Container, &RecordingFront::Run<U::Container>},
        {U::Caption, &RecordingFront::Run<U::Caption>},     {U::EditState, &RecordingFront::Run<U::EditState>},
        {U::Value, &RecordingFront::Run<U::Value>},         {U::Items, &RecordingFront::Run<U::Items>},
        {U::ListIndex, &RecordingFront::Run<U::ListIndex>}, {U::ComboStyle, &RecordingFront::Run<U::ComboStyle>},
        {U::Range, &RecordingFront::Run<U::Range>},
    };
    return kSetters;
  }
  // A front end that paints colours on request and sets no palette.
  static const ControlSetters<RecordingFront>& RepaintingSetters() {
    // Only Enabled, Repaint and Geometry are given; the rest are left out so that the tests see
    // them skipped.
    static constexpr ControlSetters<RecordingFront> kSetters{
        {U::Enabled, &RecordingFront::Run<U::Enabled>},
        {U::Repaint, &RecordingFront::Run<U::Repaint>},
        {U::Geometry, &RecordingFront::Run<U::Geometry>},
    };
    return kSetters;
  }

  std::vector<U> ran;

 private:
  // One instantiation per update gives each table entry its own member that logs its own tag.
  template <U update>
  void Run() {
    ran.push_back(update);
  }
};

std::vector<U> Change(P property, K kind, const ControlSetters<RecordingFront>& setters) {
  // A fresh front for each call, so only this change's updates are logged.
  RecordingFront front;
  ApplyChange(property, kind, setters, front);
  return front.ran;
}

TEST(ControlUpdatesTest, EachChangeRunsItsSettersInOrderForTheKindsTheyConcern) {
  struct Case {
    P property;
    K kind;
    std::vector<U> expected;
  };
  // clang-format off
  const Case cases[] = {
      {P::Enabled,      K::TextBox,       {U::Enabled, U::Repaint}},
      {P::Visible,      K::Timer,         {U::Visible}},
      {P::BackColor,    K::Label,         {U::Colours, U::Repaint}},
      {P::ForeColor,    K::PictureBox,    {U::Repaint}},
      {P::BackColor,    K::HScrollBar,    {U::Repaint}},
      {P::ToolTipText,  K::CommandButton, {U::ToolTip}},
      {P::Geometry,     K::Image,         {U::Geometry, U::Image}},
      {P::Geometry,     K::ComboBox,      {U::Geometry}},
      {P::Picture,      K::Image,         {U::Image, U::Repaint}},
      {P::Picture,      K::PictureBox,    {U::Repaint}},
      {P::Font,         K::PictureBox,    {U::Repaint}},
      {P::Container,    K::OptionButton,  {U::Container}},
      {P::Caption,      K::Frame,         {U::Caption}},
      {P::Caption,      K::TextBox,       {}},
      {P::Text,         K::TextBox,       {U::EditState}},
      {P::Selection,    K::ComboBox,      {U::EditState}},
      {P::MaxLength,    K::TextBox,       {U::EditState}},
      {P::Locked,       K::TextBox,       {U::EditState}},
      {P::Text,         K::ListBox,       {}},
      {P::Value,        K::CheckBox,      {U::Value}},
      {P::Value,        K::HScrollBar,    {U::Value}},
      {P::Items,        K::ComboBox,      {U::Items, U::ListIndex, U::EditState}},
      {P::Items,        K::ListBox,       {U::Items, U::ListIndex}},
      {P::ListIndex,    K::ComboBox,      {U::ListIndex, U::EditState}},
      {P::ListIndex,    K::ListBox,       {U::ListIndex}},
      {P::Style,        K::ComboBox,      {U::ComboStyle}},
      {P::DropDownRows, K::ComboBox,      {U::ComboStyle}},
      {P::Style,        K::ListBox,       {}},
      {P::Range,        K::HScrollBar,    {U::Range}},
      {P::Range,        K::CheckBox,      {}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "property " << static_cast<int>(c.property) << ", kind "
                                      << static_cast<int>(c.kind));
    // Kind matters: BackColor sets colours and repaints on a Label but only repaints on an
    // HScrollBar. Caption on a TextBox runs nothing. Items on a ComboBox also updates ListIndex
    // and then EditState, where a ListBox stops at ListIndex.
    EXPECT_EQ(Change(c.property, c.kind, RecordingFront::AllSetters()), c.expected);
  }
}

// Every property is routed: those the binders show reach a setter for some kind, the others
// (a form's own, the tag, the clock, the pointer) reach none.
TEST(ControlUpdatesTest, EveryPropertyIsRoutedAndOnlyTheBindersOnesReachASetter) {
  const std::vector<P> unshown = {P::Tag,  P::Interval, P::MousePointer,  P::MenuItems,
                                  P::Icon, P::Loaded,   P::ActiveControl, P::TopMost};
  // The loops take TopMost and MenuItem as the last property and kind values.
  for (int p = 0; p <= static_cast<int>(P::TopMost); ++p) {
    const auto property = static_cast<P>(p);
    SCOPED_TRACE(::testing::Message() << "property " << p);
    bool reached = false;
    for (int k = 0; k <= static_cast<int>(K::MenuItem); ++k) {
      // Once some kind has reached a setter, || skips the remaining kinds.
      reached = reached || !Change(property, static_cast<K>(k), RecordingFront::AllSetters()).empty();
    }
    EXPECT_EQ(reached, std::find(unshown.begin(), unshown.end(), property) == unshown.end());
  }
  // Enabled and Interval move the clock; Value does not.
  EXPECT_TRUE(MovesClock(P::Enabled));
  EXPECT_TRUE(MovesClock(P::Interval));
  EXPECT_FALSE(MovesClock(P::Value));
}

TEST(ControlUpdatesTest, RefreshAndWriteBackKeepTheirOrder) {
  struct Case {
    K kind;
    std::vector<U> refresh;
    std::vector<U> writeBack;
  };
  // clang-format off
  const Case cases[] = {
      {K::ComboBox,   {U::Container, U::Enabled, U::ToolTip, U::Colours, U::ComboStyle, U::Items, U::ListIndex, U::EditState},
                      {U::ListIndex, U::EditState}},
      {K::HScrollBar, {U::Container, U::Enabled, U::ToolTip, U::Value, U::Range},
                      {U::Value}},
      {K::Image,      {U::Container, U::Enabled, U::ToolTip, U::Colours, U::Image},
                      {}},
      {K::CheckBox,   {U::Container, U::Enabled, U::ToolTip, U::Colours, U::Caption, U::Value},
                      {U::Value}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "kind " << static_cast<int>(c.kind));
    RecordingFront refreshed;
    ApplyAll(c.kind, RecordingFront::AllSetters(), refreshed);
    // Refresh starts with Container, Enabled and ToolTip, adds Colours for every kind here except
    // HScrollBar, then the kind's own updates. Write-back runs only the updates that carry a
    // value, and none for an Image.
    EXPECT_EQ(refreshed.ran, c.refresh);
    RecordingFront written;
    ApplyWriteBack(c.kind, RecordingFront::AllSetters(), written);
    EXPECT_EQ(written.ran, c.writeBack);
  }
}

TEST(ControlUpdatesTest, AFrontEndWithoutASetterSkipsItsUpdate) {
  // With no Colours setter, BackColor on a Label still repaints, but Items on a ListBox finds
  // neither Items nor ListIndex and runs nothing.
  EXPECT_EQ(Change(P::BackColor, K::Label, RecordingFront::RepaintingSetters()), std::vector<U>{U::Repaint});
  EXPECT_EQ(Change(P::Geometry, K::Image, RecordingFront::RepaintingSetters()), std::vector<U>{U::Geometry});
  EXPECT_EQ(Change(P::Items, K::ListBox, RecordingFront::RepaintingSetters()), std::vector<U>{});
  RecordingFront refreshed;
  ApplyAll(K::TextBox, RecordingFront::RepaintingSetters(), refreshed);
  // Of the three setters in this table, a TextBox refresh reaches only Enabled.
  EXPECT_EQ(refreshed.ran, std::vector<U>{U::Enabled});
}

}  // namespace
}  // namespace bexel::forms
