#include "member/form1_fixture.h"

#include <filesystem>

#include "common/data_file.h"
#include "common/paths.h"
#include "common/text_ops.h"
#include "session/session.h"

namespace bexel::member::testing {

Form1Test::Form1Test() : app_(host::embedded::ApplicationImpl::Start()) {
  session::ResetSession();
  auto& state = session::Session();
  state.gInstallDir = MakeInstallDir();
  state.gApp = app_;
  state.gDoc = app_->ActiveDocument();
  state.gModelSpace = state.gDoc->ModelSpace();
  // The preview's text outlines, as jkdf4u sets them.
  state.gTextLayer = "H-文字";
  state.gTextColor = host::TrueColor{0, 255, 0};
  state.gTextScale = 0.8f;
}

Form1Test::~Form1Test() {
  user_.reset();
  form_.reset();
  session::ResetSession();
}

Form1& Form1Test::Open() {
  user_.reset();
  form_ = std::make_unique<Form1>(ui_);
  form_->Show();
  user_ = std::make_unique<forms::User>(*form_);
  return *form_;
}

const std::string& Form1Test::Text(std::string_view control) const {
  return form_->Get<forms::EditControl>(control).Text();
}

bool Form1Test::Enabled(std::string_view control, int index) const {
  forms::Control* found = form_->Find(control, index);
  if (found == nullptr) throw std::logic_error("no control " + std::string(control));
  return found->Enabled();
}

bool Form1Test::Checked(std::string_view control) const {
  return form_->Get<forms::CheckBox>(control).Value() == 1;
}

std::string Form1Test::ActiveName() const {
  const forms::Control* active = form_->ActiveControl();
  return active == nullptr ? "" : active->Id();
}

std::vector<std::string> Form1Test::Banner() const {
  std::vector<std::string> lines;
  for (const forms::DisplayItem& item : form_->Get<forms::PictureBox>("Pic").Display().items) {
    if (std::holds_alternative<forms::BoxShape>(item.shape)) lines.clear();
    if (const auto* text = std::get_if<forms::TextShape>(&item.shape)) lines.push_back(text->text);
  }
  return lines;
}

std::vector<std::string> Form1Test::ListEntries() const {
  const auto& list = form_->Get<forms::ListBox>("lstGuiGe");
  std::vector<std::string> entries;
  for (int i = 0; i < list.ListCount(); ++i) entries.push_back(list.List(i));
  return entries;
}

std::vector<std::string> Form1Test::DataFile() const {
  return ReadQuotedLines(MapWindowsPath(session::InstallFile("Bexel.dat")));
}

void Form1Test::WriteDataFile(const std::string& settings, const std::string& specs) const {
  WriteQuotedLines(MapWindowsPath(session::InstallFile("Bexel.dat")), {settings, specs});
}

MemberSettings Form1Test::FreshRecord() {
  std::filesystem::remove(MapWindowsPath(session::InstallFile("Bexel.dat")));
  Form1 fresh(ui_);
  fresh.Show();
  forms::User(fresh).Click("cmdOk");
  return *SplitSettings(DataFile().at(0));
}

}  // namespace bexel::member::testing
