#pragma once
// The help dialog: a short usage text, the table of the five commands with their short names,
// and the option that shows or hides the tool's tool bar in the host.
//
// The short names are read from the registry when the dialog loads, checked and stored when
// the user saves them (or agrees to save them on closing), and defined at once as aliases in
// the open drawing through the host's VisualLISP object. Split by job: frm_help_layout.cpp
// (controls and texts), frm_help_names.cpp (reading, saving, defining, the close rule),
// frm_help_toolbar.cpp (the tool bar option).
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "commands/short_names.h"
#include "forms/forms.h"
#include "host/interfaces/application.h"

namespace bexel::commands {

inline constexpr std::string_view kHelpCaption = "Trabex 帮助";
inline constexpr std::string_view kHelpMessageTitle = "Trabex";
// The result of an evaluation that kept failing.
inline constexpr long kEvalFailed = -11;
// How often an evaluation is tried in all.
inline constexpr int kEvalAttempts = 5;
// The tool bar the option shows or hides: group and tag string, compared in upper case.
inline constexpr std::string_view kMenuGroupName = "MERVANE";
inline constexpr std::string_view kToolbarTag = "ID_BEXEL";

// What EvalLisp returns: the value of the expression, or kEvalFailed.
using LispResult = std::variant<std::shared_ptr<const host::LispObject>, long>;

class frmHelp : public forms::Dialog {
 public:
  explicit frmHelp(forms::Ui& ui);
  ~frmHelp() override;

  // Checks the five names, writes them to the registry and defines them in the open drawing.
  // True when they were stored and all five aliases were defined.
  bool SaveShortNames();
  // Evaluates one LISP expression in the host, trying up to five times.
  LispResult EvalLisp(const std::string& expr);

  // What the dialog did, for reports: each expression evaluated with the printed result (or
  // "-11"), and each value written to the registry.
  struct Evaluation {
    std::string expression;
    std::string result;
  };
  const std::vector<Evaluation>& Evaluations() const { return evaluations_; }
  const std::vector<std::string>& RegistryWrites() const { return registryWrites_; }
  // The saved copy of box `row`: the name last loaded from or written to the registry.
  const std::string& SavedName(int row) const;

 protected:
  void OnLoad() override;
  void OnQueryUnload(forms::UnloadMode mode, bool& cancel) override;
  void OnUnload(bool& cancel) override;

 private:
  // frm_help_layout.cpp
  void CreateLayout();
  void WriteUsageLabels();
  void DrawGrid();

  // frm_help_names.cpp
  void ReadShortNames();
  void SetDefaults();
  bool WriteRegistry(const std::string& value);
  void OpenVisualLisp();
  std::optional<int> FirstModifiedRow() const;

  // frm_help_toolbar.cpp
  std::shared_ptr<host::Toolbar> FindToolbar() const;
  void ReadToolbarOption();
  void ToolbarOptionClicked();

  std::shared_ptr<host::VisualLispApplication> vlApp_;
  std::shared_ptr<host::VisualLispFunctions> functions_;
  std::vector<Evaluation> evaluations_;
  std::vector<std::string> registryWrites_;
};

}  // namespace bexel::commands
