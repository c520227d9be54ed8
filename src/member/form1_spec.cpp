// Spec texts and the section list in the member dialog: applying a section text to the section
// inputs, picking from the list, adding, deleting, reading the section texts of the drawing's texts,
// and keeping the list's selection on the current section text.
#include "common/error.h"
#include "common/numbers.h"
#include "host/interfaces/entities.h"
#include "member/form1.h"
#include "member/spec_text.h"
#include "session/session.h"

namespace bexel::member {
namespace {

// The drawing texts that may hold a section text: a letter, digits, "x", digits, "x", digits, "x"...
// (the host's wildcards: "@" a letter, "#" a digit, "*" any run, brackets one of the listed).
constexpr std::string_view kSpecTextPattern = "@[A-Za-z0-9(]#*[Xx]##*[Xx]#*[Xx]#*";

}  // namespace

bool Form1::JiShiGX(std::string_view s) {
  Load();
  const AppliedSpec spec = ParseAppliedSpec(s);
  {
    forms::FlagPause busy(mReady);
    Txt("txtGouJianName").SetText(spec.name);
    const auto apply = [this](const SpecValues& values, std::string_view check, std::string_view first,
                              std::string_view second) {
      Chk(check).SetValue(values.second ? 1 : 0);
      Txt(first).SetText(values.first);
      if (values.second) Txt(second).SetText(*values.second);
    };
    apply(spec.heights, "chkJieMian", "txtJieMian1", "txtJieMian2");
    apply(spec.widths, "chkWidth", "txtWidth1", "txtWidth2");
    Txt("txtFuBanHou").SetText(spec.web);
    apply(spec.flanges, "chkYiHou", "txtYiHou1", "txtYiHou2");
  }
  YuLan();
  return true;
}

void Form1::WireSpecSet() {
  auto& list = Get<forms::ListBox>("lstGuiGe");
  list.OnClick = Handler([this] { PickSpec(); });
  list.OnMouseUp = [this](const forms::MouseEvent& event) { Trapped([&] { ListMouseUp(event); }); };
  Get<forms::CommandButton>("cmdAdd").OnClick = Handler([this] { AddSpec(); });
  Get<forms::CommandButton>("cmdDel").OnClick = Handler([this] { DeleteSpec(); });
  Get<forms::MenuItem>("mnuDelete").OnClick = Handler([this] { DeleteSpec(); });
  Get<forms::CommandButton>("cmdRead").OnClick = Handler([this] { ReadSpecsFromDrawing(); });
}

void Form1::PickSpec() {
  auto& list = Get<forms::ListBox>("lstGuiGe");
  if (!list.Tag().empty() || list.ListIndex() < 0) return;
  const std::string entry = list.Text();
  std::optional<std::string> spec;
  {
    forms::FlagPause busy(mReady);
    Txt("txtGuiGe").SetText(entry);
    spec = PrepareListSpec(entry);
  }
  if (spec) {
    JiShiGX(*spec);
    return;
  }
  redrawPassed_ = false;
  ShowPreviewError(kInvalidSpecMessage, "", list);
  Txt("txtGuiGe").SetText("");
}

void Form1::AddSpec() {
  switch (specs_.Add(Trim(Txt("txtGuiGe").Text()))) {
    case AddOutcome::Ignored: return;
    case AddOutcome::AlreadyPresent: ui().Information(kSpecAlreadyInSetMessage, MessageTitle()); return;
    case AddOutcome::Added:
      ShowSpecSet(-1);
      // Selecting the new entry applies it, as a pick from the list does.
      Get<forms::ListBox>("lstGuiGe").SetListIndex(0);
      return;
  }
}

void Form1::DeleteSpec() {
  auto& list = Get<forms::ListBox>("lstGuiGe");
  const std::optional<SpecListState> state = DeleteSelected(specs_, list.ListIndex());
  if (!state) {
    forms::ShowInputError(*this, kSelectSpecToDeleteMessage, list);
    return;
  }
  ShowSpecSet(state->selected);
  if (state->delEnabled) SetAvailable("cmdDel", *state->delEnabled);
  SetAvailable("cmdAdd", state->addEnabled);
}

void Form1::ListMouseUp(const forms::MouseEvent& event) {
  const auto& list = Get<forms::ListBox>("lstGuiGe");
  if (event.button != forms::kRightButton) return;
  if (list.ListIndex() < 0 || list.ListCount() == 0 || !Ctl("cmdDel").Enabled()) return;
  PopupMenu(Get<forms::MenuItem>("mnuList"));
}

// Every text of the drawing that holds a section text goes to the front of the set, unless the set has
// it already. A host failure is reported; what was read before it stays.
void Form1::ReadSpecsFromDrawing() {
  const std::shared_ptr<host::SelectionSet> selection = SpecSelection();
  // The texts found are added together, and the set cut to its limit once, so that a text
  // equal to the oldest entry is not dropped and added back.
  std::vector<std::string> found;
  const auto show = [this, &found] {
    specs_.AddDrawingTexts(found);
    ShowSpecSet(-1);
    if (redrawPassed_) {
      SyncSpecList(Txt("txtGuiGe").Text());
    } else {
      SetAvailable("cmdDel", false);
    }
  };
  try {
    selection->Clear();
    selection->Select(host::kSelectAll, {0, 1}, {"TEXT", std::string(kSpecTextPattern)});
    for (long i = 0; i < selection->Count(); ++i) {
      if (const auto text = std::dynamic_pointer_cast<host::Text>(selection->Item(i))) {
        found.push_back(text->TextString());
      }
    }
  } catch (...) {
    show();
    throw;
  }
  show();
}

std::shared_ptr<host::SelectionSet> Form1::SpecSelection() {
  if (!specSelection_) PrepareSpecSelection();
  return specSelection_;
}

void Form1::ShowSpecSet(int selected) {
  auto& list = Get<forms::ListBox>("lstGuiGe");
  list.SetTag("1");
  list.Clear();
  for (const std::string& entry : specs_.entries()) list.AddItem(entry);
  list.SetListIndex(selected);
  list.SetTag("");
}

void Form1::SelectListQuietly(int index) {
  auto& list = Get<forms::ListBox>("lstGuiGe");
  if (list.ListIndex() == index) return;
  list.SetTag("1");
  list.SetListIndex(index);
  list.SetTag("");
}

void Form1::SyncSpecList(const std::string& spec) {
  const SpecListState state = member::SyncSpecList(specs_, spec);
  if (!specs_.empty()) SelectListQuietly(state.selected);
  if (state.delEnabled) SetAvailable("cmdDel", *state.delEnabled);
  SetAvailable("cmdAdd", state.addEnabled);
}

}  // namespace bexel::member
