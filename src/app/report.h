#pragma once
// The JSON report of a run: what the dialog showed and returned, the messages, what the
// command drew, and how the run ended.
#include <filesystem>
#include <string>
#include <vector>

#include "app/drawing_run.h"
#include "app/recording_ui.h"

namespace bexel::app {

struct RunReport {
  std::string command;
  std::string drawing;
  std::string mode;  // "dialog" or "script"
  RunOutcome outcome;
  const RecordingUi* ui = nullptr;
  std::vector<std::string> printed;  // the command line's lines
  std::vector<std::string> notes;    // script actions that did nothing
};

std::string ReportJson(const RunReport& report);
// Replaces the file safely; a failure raises a RuntimeError.
void WriteReport(const std::filesystem::path& file, const RunReport& report);

}  // namespace bexel::app
