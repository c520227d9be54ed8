// jkdf4u end to end: the loader's call opens the member dialog, a scripted user works in it,
// and the returned fields, the last result and the data file are what the next steps read.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/data_file.h"
#include "common/error.h"
#include "common/paths.h"
#include "common/text_ops.h"
#include "forms/scripted_ui.h"
#include "host/embedded/application.h"
#include "member/form1.h"
#include "member/member_types.h"
#include "member/settings_record.h"
#include "plugin/cls_bexel.h"
#include "plugin/module_state.h"
#include "session/session.h"
#include "support/temp_root.h"

namespace bexel::plugin {
namespace {

using Script = std::function<void(forms::User&)>;
using member::MemberSettings;

// Passed to every jkdf4u call and checked afterwards against the session's text colour.
constexpr host::TrueColor kTextColour{0, 255, 0};

// A dynamic_cast to a reference throws std::bad_cast when the shown form is not Form1, so the test
// fails instead of reading another form.
member::Form1& Dialog(forms::User& user) { return dynamic_cast<member::Form1&>(user.form()); }

const std::string& TextOf(forms::User& user, const char* control) {
  return user.Get<forms::EditControl>(control).Text();
}

// Each test starts from a reset module state and a started embedded host, and shouhg38 runs before
// any jkdf4u so the session has a drawing, as the loader's order requires.
class Jkdf4uTest : public ::testing::Test {
 protected:
  Jkdf4uTest() {
    ResetModuleState();
    bexel_ = std::make_unique<clsBexel>(ui_);
    app_ = host::embedded::ApplicationImpl::Start();
    bexel_->shouhg38(app_, 0, {0, 0, 0}, 0);
  }
  ~Jkdf4uTest() override { ResetModuleState(); }

  // Queues the script for the next modal dialog, then makes the loader's call with a fixed colour,
  // scale 0.8 and layer; the script runs while jkdf4u shows the dialog.
  std::vector<std::string> Open(Script script, const std::string& spec = "") {
    ui_.AddScript(std::move(script));
    return bexel_->jkdf4u(kTextColour, 0.8f, "H-文字", spec);
  }
  // Bexel.dat in the install folder, mapped onto the test's temporary root.
  std::filesystem::path DataPath() const { return MapWindowsPath(session::InstallFile("Bexel.dat")); }
  std::vector<std::string> DataFile() const { return ReadQuotedLines(DataPath()); }
  // The first line of the data file is the settings record and the second the section list; .at
  // throws when the file has no lines.
  MemberSettings StoredSettings() const { return *member::SplitSettings(DataFile().at(0)); }
  // Rewrites the whole file as the two quoted lines, replacing whatever was stored.
  void Store(const MemberSettings& settings, const std::string& specs) const {
    WriteQuotedLines(DataPath(), {member::JoinSettings(settings), specs});
  }

  bexel::testing::TempRoot root_;
  forms::ScriptedUi ui_;
  std::unique_ptr<clsBexel> bexel_;
  std::shared_ptr<host::embedded::ApplicationImpl> app_;
};

TEST_F(Jkdf4uTest, AConfirmedMemberComesBackAsFiftyNineFieldsAndIsKept) {
  struct ConfirmCase {
    const char* what;
    Script edit;
    std::string spec;
    std::string specName;
  };
  // clang-format off
  const ConfirmCase cases[] = {
      {"the column as it opens", [](forms::User&) {}, "H300~500x200x6x8", "H"},
      {"a two-letter spec name", [](forms::User& user) {
         user.Paste("txtGouJianName", "");
         user.Type("txtGouJianName", "gl");
       }, "GL300~500x200x6x8", "GL"},
  };
  // clang-format on
  for (const ConfirmCase& c : cases) {
    // Both cases share one fixture, so the second confirm overwrites the data file the first one
    // wrote.
    SCOPED_TRACE(c.what);
    const std::vector<std::string> fields = Open([&](forms::User& user) {
      c.edit(user);
      user.Click("cmdOk");
    });
    // Fields 57 and 58 checked below are the last two of the record.
    ASSERT_EQ(fields.size(), member::kResultFieldCount);
    EXPECT_EQ(fields[0], c.spec);
    EXPECT_EQ(fields[member::kTaperedDepth], "1");
    EXPECT_EQ(fields[member::kEndPlateFactor], "");  // chkDuanBan off, although cboDuanBan shows "2"
    EXPECT_EQ(fields[member::kMemberType], "1");
    EXPECT_EQ(fields[57], "0");
    EXPECT_EQ(fields[58], "1");
    // The last result is the same fields joined with the field separator, for the next steps to
    // read.
    EXPECT_EQ(session::Session().gResult, JoinText(fields, kFieldSeparator));

    const MemberSettings stored = StoredSettings();
    EXPECT_EQ(stored[member::kSpecName], c.specName);
    // Field 0 is stored as the spec name alone ("H", "GL"), while fields 1 onward match the result
    // field by field.
    for (std::size_t i = 1; i < member::kSettingsFieldCount; ++i) EXPECT_EQ(stored[i], fields[i]) << i;
    // No section was added, so the section-list line is empty.
    EXPECT_EQ(DataFile().at(1), "");
  }
  // The text colour, scale and layer passed in stay in the session after the dialog closes.
  EXPECT_EQ(session::Session().gTextColor, kTextColour);
  EXPECT_EQ(session::Session().gTextScale, 0.8f);
  EXPECT_EQ(session::Session().gTextLayer, "H-文字");
  EXPECT_TRUE(ui_.Messages().empty());
}

TEST_F(Jkdf4uTest, CancelAndTheCloseBoxReturnNoFieldsAndKeepNothing) {
  // The cancel button and the window's close box must behave alike.
  const Script exits[] = {[](forms::User& user) { user.Click("cmdCancel"); }, [](forms::User& user) { user.Close(); }};
  for (const Script& exit : exits) {
    // Preset to a non-empty value so the test proves that an exit clears it.
    session::Session().gResult = "stale";
    EXPECT_TRUE(Open([&](forms::User& user) {
                  user.Click("cmdAdd");  // a change to the section list is kept only by a confirm
                  exit(user);
                }).empty());
    EXPECT_EQ(session::Session().gResult, "");
    // The cmdAdd change is dropped: no data file is written at all.
    EXPECT_FALSE(std::filesystem::exists(DataPath()));
  }
}

TEST_F(Jkdf4uTest, PickingOnScreenReturnsTwoAndTheNextCallAppliesThePickedSpecToTheHiddenDialog) {
  const member::Form1* first = nullptr;
  EXPECT_EQ(Open([&](forms::User& user) {
              first = &Dialog(user);
              user.Paste("txtDingChang", "6000");
              // cmdReadGuiGe leaves the dialog to pick on screen, and jkdf4u returns the single
              // field "2" in place of a record.
              user.Click("cmdReadGuiGe");
            }),
            std::vector<std::string>{"2"});

  // The second call passes the picked spec; the same Form1 object returns with its length kept and
  // the spec's depth 350 in txtJieMian1.
  const std::vector<std::string> fields = Open(
      [&](forms::User& user) {
        EXPECT_EQ(&Dialog(user), first);
        EXPECT_EQ(TextOf(user, "txtDingChang"), "6000");
        EXPECT_EQ(TextOf(user, "txtJieMian1"), "350");
        // The spec has one depth rather than a range like 300~500, and the box reads off.
        EXPECT_FALSE(user.Get<forms::CheckBox>("chkJieMian").Value());
        user.Click("cmdOk");
      },
      "H350x180x6x10");
  ASSERT_EQ(fields.size(), member::kResultFieldCount);
  EXPECT_EQ(fields[0], "H350x180x6x10");
  EXPECT_EQ(fields[member::kLength], "6000");
}

TEST_F(Jkdf4uTest, ASpecTextWithoutFourPartsIsReportedAndTheDialogStaysUsable) {
  // A spec of only two parts fails before any dialog opens, reporting the subscript-out-of-range
  // description.
  EXPECT_TRUE(bexel_->jkdf4u(kTextColour, 1, "0", "H300x200").empty());
  EXPECT_EQ(ui_.MessageTexts(), std::vector<std::string>{DescriptionOf(ErrorNumber::SubscriptOutOfRange)});
  EXPECT_TRUE(ui_.ModalForms().empty());
  // The failed call leaves nothing broken: the next call opens a ready dialog and confirms a full
  // record.
  EXPECT_EQ(Open([](forms::User& user) {
              EXPECT_TRUE(Dialog(user).IsReady());
              user.Click("cmdOk");
            }).size(),
            member::kResultFieldCount);
}

TEST_F(Jkdf4uTest, RememberedNamesWithEmptySlotsGoRoundTheDataFile) {
  Open([](forms::User& user) { user.Click("cmdOk"); });
  MemberSettings stored = StoredSettings();
  // Four slots split on single spaces: "G3", "", "L1", "".
  stored[member::kLastNames] = "G3  L1 ";
  Store(stored, "");
  const std::vector<std::string> fields = Open([](forms::User& user) {
    EXPECT_EQ(Dialog(user).LastMemberNames(), (member::LastNames{"G3", "", "L1", ""}));
    user.Click("cmdOk");
  });
  // The empty slots survive both the dialog and the data file unchanged.
  EXPECT_EQ(fields.at(member::kLastNames), "G3  L1 ");
  EXPECT_EQ(StoredSettings()[member::kLastNames], "G3  L1 ");
}

TEST_F(Jkdf4uTest, AStoredRecordOfAnotherLengthFallsBackToDefaultsAndTheSpecSetStays) {
  Open([](forms::User& user) { user.Click("cmdOk"); });
  const MemberSettings good = StoredSettings();
  // Neither length matches the stored record, so the whole record is refused and the dialog opens
  // on its defaults.
  for (std::size_t count : {56u, 58u}) {
    SCOPED_TRACE(count);
    std::vector<std::string> fields(good.begin(), good.end());
    // resize truncates to 56 or pads with "1" up to 58.
    fields.resize(count, "1");
    WriteQuotedLines(DataPath(),
                     {JoinText(fields, kFieldSeparator), JoinText({"H300x200x6x8", "H350x180x6x10"}, kFieldSeparator)});
    Open([&](forms::User& user) {
      EXPECT_TRUE(std::filesystem::exists(DataPath()));  // the section list line is kept
      EXPECT_EQ(user.Get<forms::ListBox>("lstGuiGe").ListCount(), 2);
      EXPECT_EQ(Dialog(user).MemberType(), member::kBeam);
      EXPECT_TRUE(user.Get<forms::OptionButton>({"optType", member::kBeam}).Value());
      user.Click("cmdCancel");
    });
    // Cancelling leaves both lines, with the section list exactly as it was written.
    const std::vector<std::string> kept = ReadQuotedLines(DataPath());
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[1], JoinText({"H300x200x6x8", "H350x180x6x10"}, kFieldSeparator));
  }
}

TEST_F(Jkdf4uTest, ABeamReopensWithItsEndsExchangedExceptTheWidths) {
  Open([](forms::User& user) {
    user.Click({"optType", member::kBeam});
    user.Paste("cboHouDu1", "16");
    user.Paste("txtShen1", "80");
    user.Paste("cboPoDu1", "10");
    user.Paste("txtKuanDu1", "220");
    user.Click("cmdOk");
  });
  // On reopening, each end's thickness, depth, slope and section show what the other end held;
  // txtKuanDu1 keeps 220 and txtKuanDu2 its 200.
  Open([](forms::User& user) {
    // clang-format off
    const std::pair<const char*, const char*> expected[] = {
        {"cboHouDu1", "20"},   {"cboHouDu2", "16"},   {"txtShen1", "100"},   {"txtShen2", "80"},
        {"cboPoDu1", "15"},    {"cboPoDu2", "10"},    {"txtJieMian1", "500"}, {"txtJieMian2", "300"},
        {"txtKuanDu1", "220"}, {"txtKuanDu2", "200"},
    };
    // clang-format on
    for (const auto& [control, text] : expected) EXPECT_EQ(TextOf(user, control), text) << control;
    user.Click("cmdCancel");
  });
}

TEST_F(Jkdf4uTest, AMemberNameWithADoubleQuoteReadsBackFromTheDataFile) {
  const std::vector<std::string> fields = Open([](forms::User& user) {
    user.Click("chkXTu");
    // The embedded double quote must survive the quoted-line format of the data file.
    user.Paste("txtGJName", "Z\"1");
    user.Click("cmdAdd");
    user.Click("cmdOk");
  });
  EXPECT_EQ(fields.at(member::kMemberName), "Z\"1");
  // The one spec added by cmdAdd is the section list.
  EXPECT_EQ(DataFile().at(1), "H300~500x200x6x8");
  // Names are kept in four space-separated slots per member type; only the column's slot is filled
  // here.
  EXPECT_EQ(StoredSettings()[member::kLastNames], " Z\"1  ");

  Open([](forms::User& user) {
    EXPECT_EQ(Dialog(user).LastMemberNames()[member::kColumn], "Z\"1");
    // The name field offers the next name, with its trailing number raised from 1 to 2.
    EXPECT_EQ(TextOf(user, "txtGJName"), "Z\"2");
    EXPECT_EQ(user.Get<forms::ListBox>("lstGuiGe").ListCount(), 1);
    user.Click("cmdCancel");
  });
}

TEST_F(Jkdf4uTest, SettingsThatCannotBeSavedAreReportedAndTheMemberStillComesBack) {
  // The folder goes away while the dialog is open: its preview is drawn, only the save fails.
  const std::vector<std::string> fields = Open([](forms::User& user) {
    // Removing the folder after the dialog opened lets the preview draw, so only the save at
    // confirm fails.
    std::filesystem::remove_all(MapWindowsPath(session::Session().gInstallDir));
    user.Click("cmdOk");
  });
  EXPECT_EQ(fields.size(), member::kResultFieldCount);
  ASSERT_EQ(ui_.Messages().size(), 1u);
  // One message, with the path-not-found description and the title "Trabex".
  EXPECT_EQ(ui_.Messages()[0].text, DescriptionOf(ErrorNumber::PathNotFound));
  EXPECT_EQ(ui_.Messages()[0].title, "Trabex");
}

}  // namespace
}  // namespace bexel::plugin
