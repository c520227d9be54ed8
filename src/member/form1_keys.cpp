// Typing and clicking helpers of the member dialog: the key filter of each input (a dropped key
// beeps), the capitals of the section text name, and the labels whose click exchanges the values of the
// two member ends.
#include "common/text_ops.h"
#include "member/form1.h"
#include "member/key_filters.h"

namespace bexel::member {
namespace {

struct Exchange {
  std::string_view label;
  int index;
  std::string_view first;
  std::string_view second;
};

// Label clicks that exchange the two values of a pair of end-plate inputs.
// clang-format off
constexpr Exchange kTextExchanges[] = {
    {"Label1", 0, "txtShen1", "txtShen2"},       {"Label1", 11, "txtShen1", "txtShen2"},
    {"Label1", 1, "txtKuanDu1", "txtKuanDu2"},   {"Label1", 10, "txtKuanDu1", "txtKuanDu2"},
    {"Label1", 3, "cboHouDu1", "cboHouDu2"},     {"Label1", 8, "cboHouDu1", "cboHouDu2"},
    {"Label1", 4, "cboPoDu1", "cboPoDu2"},       {"Label1", 7, "cboPoDu1", "cboPoDu2"},
    {"Label1", 6, "txtNeiShou1", "txtNeiShou2"}, {"Label1", 9, "txtNeiShou1", "txtNeiShou2"},
};
// clang-format on

}  // namespace

void Form1::WireKeys() {
  for (forms::Control* control : Controls()) {
    auto* edit = dynamic_cast<forms::EditControl*>(control);
    if (edit == nullptr) continue;
    const KeyFilter filter = KeyFilterFor(edit->Name());
    if (filter == KeyFilter::Any) continue;
    edit->OnKeyPress = [this, filter](int& key) {
      Trapped([&] {
        char32_t typed = static_cast<char32_t>(key);
        if (FilterKey(filter, typed)) {
          key = static_cast<int>(typed);
        } else {
          DropKey(key);
        }
      });
    };
  }
  Txt("txtGouJianName").OnChange = Handler([this] { CapitaliseSpecName(); });
}

// A pasted name is turned into capitals too; the caret stays where it was.
void Form1::CapitaliseSpecName() {
  auto& name = Txt("txtGouJianName");
  const std::string capitals = ToUpperAscii(name.Text());
  if (capitals != name.Text()) {
    const int caret = name.SelStart();
    name.SetText(capitals);  // fires Change again, which redraws
    name.SetSelStart(caret);
    return;
  }
  YuLan();
}

void Form1::WireExchanges() {
  for (const Exchange& exchange : kTextExchanges) {
    Ctl(exchange.label, exchange.index).OnClick =
        Handler([this, exchange] { ExchangeTexts(exchange.first, exchange.second); });
  }
  for (const char* label : {"lbJin1", "lbJin2"}) Ctl(label).OnClick = Handler([this] { ExchangeStiffeners(); });
  Ctl("lbJMG").OnClick = Handler([this] { ExchangeHeights(); });
  Ctl("Frame1", 1).OnClick = Handler([this] { ExchangeHeights(); });
}

void Form1::ExchangeTexts(std::string_view first, std::string_view second) {
  auto& a = Edit(first);
  auto& b = Edit(second);
  if (!a.Enabled() || !b.Enabled()) return;
  {
    forms::FlagPause busy(mReady);
    const std::string kept = a.Text();
    a.SetText(b.Text());
    b.SetText(kept);
  }
  YuLan();
}

void Form1::ExchangeStiffeners() {
  auto& a = Cbo("cboMode1");
  auto& b = Cbo("cboMode2");
  if (!a.Enabled() || !b.Enabled()) return;
  {
    forms::FlagPause busy(mReady);
    const int kept = a.ListIndex();
    a.SetListIndex(b.ListIndex());
    b.SetListIndex(kept);
  }
  YuLan();
}

void Form1::ExchangeHeights() { ExchangeTexts("txtJieMian1", "txtJieMian2"); }

}  // namespace bexel::member
