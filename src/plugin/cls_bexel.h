#pragma once
// clsBexel: the automation object the loader creates. It captures the host session, opens the
// tool dialogs modally and hands their results back, and draws entities for the loader.
// Instances hold no state of their own: every instance sees the one session (session/session.h).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/interfaces/application.h"

namespace bexel::forms {
class Ui;
}

namespace bexel::plugin {

// The title of the tool's message boxes.
inline constexpr const char* kMessageTitle = "Trabex";

class clsBexel {
 public:
  // Works out and makes the install folder; a failure is reported and the object stays usable.
  explicit clsBexel(forms::Ui& ui);
  // The user interface its dialogs and messages show through.
  forms::Ui& ui() const { return ui_; }

  // Session set-up: keeps the application, its active document and that document's model
  // space. `an`, `pt` and `Ag` are accepted and not used. Returns 0.
  std::int32_t shouhg38(std::shared_ptr<host::Application> AObj, std::int32_t an, const host::Coordinates& pt,
                        double Ag);
  // The scale factor of the dimension primitives. No error trap.
  void gh6ds3g5(float A);
  // Ends the session: releases the text colour, model space, document and application. No error trap.
  bool dfhrstas();

  // Opens the member dialog: keeps the colour, width factor and layer of the texts it writes,
  // applies the section text `s` unless it is empty (to the dialog still loaded after "屏幕选取",
  // or to a freshly loaded one), shows the dialog modally and returns its result split at the
  // field separator. A cancelled dialog gives no elements; "屏幕选取" gives the one field "2".
  std::vector<std::string> jkdf4u(const std::optional<host::TrueColor>& Col, float Sc, const std::string& La,
                                  const std::string& s);

  // Opens the purlin dialog: takes the session from `AObj`, keeps the base count `n` and the
  // settings `strSet` the dialog restores, centres the dialog on the host window, sets the
  // reference text height after the dialog loaded, shows it modally and returns its result
  // whole ("" for a cancel; otherwise a code, "|" and the 42 settings).
  std::string QiangLin(std::shared_ptr<host::Application> AObj, double ZiGao, const std::string& strSet,
                       std::int32_t n);
  // Opens the bolt-hole dialog and returns its record split at "|" (27 fields); a cancelled
  // dialog gives no elements.
  std::vector<std::string> DaKong();

  // Drawing primitives: each creates one entity in the session's model space, sets its
  // properties in a fixed order and reports success.
  bool lac3df(const host::Coordinates& p1, const host::Coordinates& p2, const std::string& Layer, std::int16_t Col);
  bool j1hkqlk(const host::Coordinates& Pts, const std::string& Layer, std::int16_t Col, std::int16_t isClosed);
  bool k1gjdfh(const host::Coordinates& p1, const host::Coordinates& p2, const host::Coordinates& p3, double Ag);
  bool rgaslkqt(const host::Coordinates& p1, const host::Coordinates& p2, const host::Coordinates& p3,
                const host::Coordinates& p4, double Ag);
  bool kauqmdh(const host::Coordinates& p1, const host::Coordinates& p2, const host::Coordinates& p3);
  bool qwpzmasf(const host::Coordinates& p1, const host::Coordinates& p2, const host::Coordinates& p3,
                const host::Coordinates& p4);

  // 1 when the host has two or more drawings and a top-level window after the host's main
  // window is titled exactly with the last drawing's name, else 0. No error trap.
  std::int16_t CadTB(const std::shared_ptr<host::Application>& AObj);

 private:
  forms::Ui& ui_;
};

}  // namespace bexel::plugin
