/*
 * Reads what the member dialog shows and stores, for its tests. The banner lines come from the
 * preview's display items. The section entries come from the list box. The data file is read and
 * written as quoted lines at the install file's mapped path.
 */
#include "member/form1_fixture.h"

#include <filesystem>

#include "common/data_file.h"
#include "common/paths.h"
#include "session/session.h"

namespace bexel::member::testing {

std::vector<std::string> Form1Test::Banner() const {
  std::vector<std::string> lines;
  for (const forms::DisplayItem& item : form_->Get<forms::PictureBox>("Pic").Display().items) {
    // A box shape clears what has been collected, so only the text drawn after the last box
    // counts, and text followed by a box gives an empty result.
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
  // The data file is removed first, so the new dialog finds none. Clicking cmdOk then writes it,
  // and its first line is split back into settings; at() throws if no line was written.
  std::filesystem::remove(MapWindowsPath(session::InstallFile("Bexel.dat")));
  Form1 fresh(ui_);
  fresh.Show();
  forms::User(fresh).Click("cmdOk");
  return *SplitSettings(DataFile().at(0));
}

}  // namespace bexel::member::testing
