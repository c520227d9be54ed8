// Shows each dialog through the native Windows front end and drives it as a user does, through
// the controls' windows: keys as WM_KEYDOWN and WM_CHAR, clicks as BM_CLICK, picks as the combo
// box's notification, the wheel as WM_MOUSEWHEEL, the close box as WM_CLOSE. Checks what the
// models return and that every window shows its control's state, and saves a picture of each
// dialog as a PNG file into the folder named by the first argument.
//
// Run under wine by scripts/windows-test.sh. Exit code: the number of failed checks.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "boltholes/bolt_record.h"
#include "commands/frm_help.h"
#include "forms/forms.h"
#include "host/automation/platform_services.h"
#include "plugin/cls_bexel.h"
#include "purlin/frm_qt.h"
#include "session/session.h"
#include "win32ui/form_window.h"
#include "win32ui/wide_text.h"
#include "win32ui/win32_ui.h"
#include "win32ui/window_capture.h"

namespace bexel {
namespace {

using win32ui::Narrow;
using win32ui::Widen;

int failures = 0;
std::filesystem::path pictures;

void Check(bool ok, const std::string& what, const std::string& got = "") {
  std::printf("%s  %s\n", ok ? "ok  " : "FAIL", what.c_str());
  if (!ok && !got.empty()) std::printf("      got: %s\n", got.c_str());
  if (!ok) ++failures;
}

std::wstring WindowText(HWND window) {
  std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(::GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

// A user at the windows of the form being shown.
class Driver {
 public:
  explicit Driver(forms::User& user) : user_(user), view_(*win32ui::FormWindow::Of(user.form())) {}

  forms::Form& form() const { return user_.form(); }
  forms::Control& Control(const forms::ControlRef& ref) const { return ref.Resolve(form()); }
  HWND Handle(const forms::ControlRef& ref) const { return view_.HandleOf(Control(ref)); }
  // The edit field of a text box or an editable combo box.
  HWND Field(const forms::ControlRef& ref) const {
    const HWND handle = Handle(ref);
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    if (Control(ref).Kind() == forms::ControlKind::ComboBox && ::GetComboBoxInfo(handle, &info)) return info.hwndItem;
    return handle;
  }

  // Replaces the text by keys: End, a backspace per character, then the new characters.
  void Type(const forms::ControlRef& ref, const std::string& text) const {
    const HWND field = Field(ref);
    ::SetFocus(field);
    ::SendMessageW(field, WM_KEYDOWN, VK_END, 0);
    const int length = user_.Get<forms::EditControl>(ref).TextLength();
    for (int i = 0; i < length; ++i) ::SendMessageW(field, WM_CHAR, 8, 0);
    for (const wchar_t unit : Widen(text)) ::SendMessageW(field, WM_CHAR, unit, 0);
  }
  void Click(const forms::ControlRef& ref) const { ::SendMessageW(Handle(ref), BM_CLICK, 0, 0); }
  // Clicks a check box when its value differs from `value`.
  void CheckBox(const forms::ControlRef& ref, int value) const {
    if (user_.Get<forms::CheckBox>(ref).Value() != value) Click(ref);
  }
  // Chooses an item in the dropped list of a combo box.
  void Pick(const forms::ControlRef& ref, const std::string& item) const {
    const HWND combo = Handle(ref);
    const LRESULT index = ::SendMessageW(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                         reinterpret_cast<LPARAM>(Widen(item).c_str()));
    if (index == CB_ERR) {
      Check(false, "the combo box " + Control(ref).Id() + " lists " + item);
      return;
    }
    ::SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    ::SendMessageW(::GetParent(combo), WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(combo), CBN_SELENDOK),
                   reinterpret_cast<LPARAM>(combo));
  }
  // One notch of the wheel over the middle of a control.
  void Wheel(const forms::ControlRef& ref, int delta) const {
    RECT box;
    ::GetWindowRect(Handle(ref), &box);
    ::SendMessageW(view_.Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, delta),
                   MAKELPARAM((box.left + box.right) / 2, (box.top + box.bottom) / 2));
  }
  void Close() const { ::SendMessageW(view_.Handle(), WM_CLOSE, 0, 0); }
  // A key as the modal loop hands it over: the form's window takes it first, else the window
  // with the focus gets it.
  void Key(UINT message, WPARAM key) const {
    const MSG msg{::GetFocus(), message, key, 0, 0, {0, 0}};
    if (!view_.TakeKey(msg)) ::SendMessageW(msg.hwnd, message, key, 0);
  }

  void Screenshot(const std::string& name) const {
    ::RedrawWindow(view_.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    const win32ui::RgbImage image = win32ui::CaptureWindow(view_.Handle());
    Check(win32ui::WritePng(pictures / name, image), "a picture of " + form().Name() + " saved as " + name);
  }

  // Every control's window shows the control's state: texts, checks, list choices, scroll
  // positions, enabled and visible.
  void CheckWindowsFollowModel() const {
    std::string wrong;
    for (forms::Control* control : form().Controls()) {
      const HWND handle = view_.HandleOf(*control);
      if (handle == nullptr) continue;
      bool same = (::IsWindowEnabled(handle) != 0) == control->Enabled() &&
                  ((::GetWindowLongPtrW(handle, GWL_STYLE) & WS_VISIBLE) != 0) == control->Visible();
      if (const auto* edit = dynamic_cast<const forms::EditControl*>(control)) {
        const auto* combo = dynamic_cast<const forms::ComboBox*>(control);
        if (combo == nullptr || combo->Style() == forms::ComboStyle::DropDown) {
          same = same && Narrow(WindowText(Field(forms::ControlRef(*control)))) == edit->Text();
        }
        if (combo != nullptr) same = same && ::SendMessageW(handle, CB_GETCURSEL, 0, 0) == combo->ListIndex();
      } else if (const auto* check = dynamic_cast<const forms::CheckBox*>(control)) {
        const LRESULT state = ::SendMessageW(handle, BM_GETCHECK, 0, 0);
        same = same && state == (check->Value() == 0   ? BST_UNCHECKED
                                 : check->Value() == 1 ? BST_CHECKED
                                                       : BST_INDETERMINATE);
      } else if (const auto* option = dynamic_cast<const forms::OptionButton*>(control)) {
        same = same && (::SendMessageW(handle, BM_GETCHECK, 0, 0) == BST_CHECKED) == option->Value();
      } else if (const auto* list = dynamic_cast<const forms::ListBox*>(control)) {
        same = same && ::SendMessageW(handle, LB_GETCURSEL, 0, 0) == list->ListIndex();
      } else if (const auto* bar = dynamic_cast<const forms::HScrollBar*>(control)) {
        const int shown = ::GetScrollPos(handle, SB_CTL);
        same = same &&
               (bar->Min() <= bar->Max() ? shown == bar->Value() : shown == bar->Min() + bar->Max() - bar->Value());
      }
      if (!same) wrong += control->Id() + " ";
    }
    Check(wrong.empty(), "every window of " + form().Name() + " shows its control's state", wrong);
  }

 private:
  forms::User& user_;
  win32ui::FormWindow& view_;
};

// The member dialog as the loader opens it: the rafter of the beam example entered through
// the windows, zoomed with the wheel over the preview, and confirmed with Alt+O.
void MemberDialog(win32ui::Win32Ui& ui) {
  ui.AddScript([](forms::User& user) {
    Driver d(user);
    d.Click({"optType", 0});
    d.Type("txtGouJianName", "H");
    d.CheckBox("chkJieMian", 1);
    d.Type("txtJieMian1", "600");
    d.Type("txtJieMian2", "400");
    d.CheckBox("chkWidth", 0);
    d.Type("txtWidth1", "220");
    d.Type("txtFuBanHou", "6");
    d.CheckBox("chkYiHou", 0);
    d.Type("txtYiHou1", "10");
    d.CheckBox("chkDuiZhong", 0);
    d.CheckBox("chkAngle", 1);
    d.Pick("cboAngle", "10");
    d.CheckBox("chkDingChang", 1);
    d.Type("txtDingChang", "8000");
    d.CheckBox("chkDuanBan", 0);
    d.CheckBox("chkYiBan", 0);
    d.CheckBox("chkXTu", 0);
    d.CheckBox("chkZiGaoJM", 1);
    d.Type("txtZiGaoJM", "350");
    d.Type("txtShen1", "100");
    d.Type("txtShen2", "100");
    d.Type("txtKuanDu1", "220");
    d.Type("txtKuanDu2", "220");
    d.Pick("cboHouDu1", "20");
    d.Pick("cboHouDu2", "20");
    d.Pick("cboPoDu1", "-10");
    d.Pick("cboPoDu2", "-10");
    d.Type("txtNeiShou1", "0");
    d.Type("txtNeiShou2", "0");
    d.Pick("cboMode1", "1");
    d.Pick("cboMode2", "1");
    d.CheckBox("chkBlock", 1);
    Check(user.Get<forms::EditControl>("txtJieMian1").Text() == "600", "keys typed into a field reach the model");
    d.CheckWindowsFollowModel();
    d.Screenshot("member.png");
    const int scale = user.Get<forms::HScrollBar>("HSrScale").Value();
    d.Wheel("Pic", 120);
    Check(user.Get<forms::HScrollBar>("HSrScale").Value() != scale, "the wheel over the preview zooms it");
    d.CheckWindowsFollowModel();
    d.Screenshot("member-zoomed.png");
    d.Key(WM_SYSCHAR, L'o');  // Alt+O: 确定(&O)
  });
  plugin::clsBexel bexel(ui);
  const std::vector<std::string> fields = bexel.jkdf4u(std::nullopt, 1.0F, "0", "");
  Check(!fields.empty() && fields[0] == "H600~400x220x6x10", "the member dialog returns the section typed",
        fields.empty() ? "(nothing)" : fields[0]);
}

// The bolt-hole dialog: a plate typed into the edit field of a combo box, normalised by the
// dialog, and confirmed.
void BoltHoleDialog(win32ui::Win32Ui& ui) {
  ui.AddScript([](forms::User& user) {
    Driver d(user);
    d.Type("cboDuanBan", "16X250*1000");
    d.Type("cboXingGang", "600x200x8x10");
    d.Type("txtB1", "55");
    d.Type("txtB2", "70");
    d.CheckWindowsFollowModel();
    d.Screenshot("boltholes.png");
    d.Click("cmdOk");
  });
  plugin::clsBexel bexel(ui);
  const std::vector<std::string> fields = bexel.DaKong();
  Check(fields.size() > boltholes::kPlateSpec && fields[boltholes::kPlateSpec] == "16x250x1000",
        "the bolt-hole dialog returns the plate typed, normalised",
        fields.size() > boltholes::kPlateSpec ? fields[boltholes::kPlateSpec] : "(nothing)");
}

// The purlin dialog, closed with the close box.
void PurlinDialog(win32ui::Win32Ui& ui) {
  purlin::frmQT dialog(ui);
  ui.AddScript([](forms::User& user) {
    Driver d(user);
    d.CheckWindowsFollowModel();
    d.Screenshot("purlin.png");
    d.Close();
  });
  dialog.ShowModal();
  Check(!dialog.Visible(), "the close box closes the purlin dialog");
}

// The short commands: a name typed and saved, then the dialog left open by a script, which fails the
// show and still takes the window down.
void HelpDialog(win32ui::Win32Ui& ui) {
  {
    commands::frmHelp dialog(ui);
    ui.AddScript([](forms::User& user) {
      Driver d(user);
      d.Type({"txtNm", 0}, "HG");
      Check(user.Get<forms::EditControl>({"txtNm", 0}).Text() == "HG", "a short name typed reaches the model");
      forms::Control* typedInto = user.form().ActiveControl();
      d.Key(WM_KEYDOWN, VK_TAB);
      forms::Control* next = user.form().ActiveControl();
      Check(next != typedInto && next != nullptr && ::GetFocus() == d.Field(*next),
            "Tab moves the focus to the next control, in the model and on the screen");
      d.Key(WM_KEYDOWN, VK_TAB);  // Shift is not held: on again
      Check(user.form().ActiveControl() != next, "Tab again moves on");
      d.CheckWindowsFollowModel();
      d.Screenshot("help.png");
      d.Click("cmdSave");
      d.Click("cmdClose");
    });
    dialog.ShowModal();
    Check(!dialog.Visible(), "the close button closes the short commands");
  }
  commands::frmHelp dialog(ui);
  ui.AddScript([](forms::User&) {});
  std::string error;
  try {
    dialog.ShowModal();
  } catch (const forms::UiScriptError& e) {
    error = e.what();
  }
  Check(error.find("脚本结束时对话框仍然打开") != std::string::npos, "a script that leaves its dialog open fails");
  Check(win32ui::FormWindow::Of(dialog) == nullptr, "the window of a failed show is gone");
}

}  // namespace
}  // namespace bexel

int main(int argc, char** argv) {
  using namespace bexel;
  std::setvbuf(stdout, nullptr, _IONBF, 0);  // every check shows at once, even if a dialog hangs
  pictures = argc > 1 ? std::filesystem::path(argv[1]) : std::filesystem::current_path();
  static host::automation::WindowsRegistry registry;
  static host::automation::WindowsDesktop desktop;
  session::Session().gRegistry = &registry;
  session::Session().gDesktop = &desktop;
  win32ui::Win32Ui ui;
  for (void (*session)(win32ui::Win32Ui&) : {&MemberDialog, &BoltHoleDialog, &PurlinDialog, &HelpDialog}) {
    try {
      session(ui);
    } catch (const std::exception& e) {
      Check(false, "a dialog session ran to its end", e.what());
    }
  }
  Check(ui.PendingScripts() == 0, "every script ran");
  std::printf("%d failed\n", failures);
  return failures;
}
