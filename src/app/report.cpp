/*
 * Turns a RunReport into indented JSON text and writes it to a file. nlohmann's ordered_json keeps
 * keys in insertion order, so the report's layout follows the code. Helpers map the message icons,
 * answers and run status to lowercase names, and turn the last dialog snapshot and the command's
 * variant details into JSON.
 */
#include "app/report.h"

#include <nlohmann/json.hpp>

#include "common/data_file.h"

namespace bexel::app {

namespace {

using Json = nlohmann::ordered_json;

// The trailing return covers values outside the listed enumerators.
const char* IconName(forms::MessageIcon icon) {
  switch (icon) {
    case forms::MessageIcon::None: return "none";
    case forms::MessageIcon::Critical: return "critical";
    case forms::MessageIcon::Question: return "question";
    case forms::MessageIcon::Exclamation: return "exclamation";
    case forms::MessageIcon::Information: return "information";
  }
  return "none";
}

const char* AnswerName(forms::MessageResult answer) {
  switch (answer) {
    case forms::MessageResult::Ok: return "ok";
    case forms::MessageResult::Cancel: return "cancel";
    case forms::MessageResult::Abort: return "abort";
    case forms::MessageResult::Retry: return "retry";
    case forms::MessageResult::Ignore: return "ignore";
    case forms::MessageResult::Yes: return "yes";
    case forms::MessageResult::No: return "no";
  }
  return "ok";
}

// When no row ran, the result's status is not looked at, so the default result cannot show up as a
// status.
const char* StatusName(const RunOutcome& outcome) {
  if (!outcome.ran) return "not run";
  switch (outcome.result.status) {
    case loader::CommandStatus::Drawn: return "drawn";
    case loader::CommandStatus::Done: return "done";
    case loader::CommandStatus::Cancelled: return "cancelled";
    case loader::CommandStatus::Failed: return "failed";
  }
  return "failed";
}

// Optional fields are left out rather than written as null. "index" appears only when it is 0 or
// more, so the default -1 writes no key.
Json ControlJson(const ControlState& c) {
  Json j{{"name", c.name}};
  if (c.index >= 0) j["index"] = c.index;
  j["kind"] = c.kind;
  j["enabled"] = c.enabled;
  j["visible"] = c.visible;
  if (c.caption) j["caption"] = *c.caption;
  if (c.picture) j["picture"] = *c.picture;
  if (c.text) j["text"] = *c.text;
  if (c.value) j["value"] = *c.value;
  if (c.listIndex) j["listIndex"] = *c.listIndex;
  if (!c.items.empty()) j["items"] = c.items;
  return j;
}

// A point becomes a two-element array [x, y].
Json PointJson(Point p) { return Json::array({p.x, p.y}); }

Json DialogJson(const DialogSnapshot& d) {
  Json controls = Json::array();
  for (const ControlState& c : d.controls) controls.push_back(ControlJson(c));
  Json points = Json::object();
  // Points with the same name overwrite one another; the last one stays.
  for (const auto& [name, at] : d.points) points[name] = PointJson(at);
  return {{"form", d.form},
          {"caption", d.caption},
          {"focus", d.focus ? Json(*d.focus) : Json(nullptr)},
          {"bannerLines", d.bannerLines},
          {"weightTexts", d.weightTexts},
          {"points", points},
          {"controls", controls}};
}

// The overloads for null, single points and named-point lists come before the template, which
// converts any other alternative through nlohmann's own conversion.
struct DetailJson {
  Json operator()(std::nullptr_t) const { return nullptr; }
  Json operator()(const Point& p) const { return PointJson(p); }
  Json operator()(const std::vector<NamedPoint>& points) const {
    Json j = Json::object();
    for (const NamedPoint& p : points) j[p.name] = PointJson(p.at);
    return j;
  }
  template <class T>
  Json operator()(const T& value) const {
    return value;
  }
};

// Details are keyed by name; a later detail with the same name replaces an earlier one.
Json DetailsJson(const std::vector<loader::ReportDetail>& details) {
  Json j = Json::object();
  for (const loader::ReportDetail& detail : details) j[detail.name] = std::visit(DetailJson{}, detail.value);
  return j;
}

}  // namespace

std::string ReportJson(const RunReport& r) {
  Json messages = Json::array();
  Json dialog = nullptr;
  // Without a Ui, the messages stay empty, the dialog stays null and the show count stays 0.
  int shows = 0;
  if (r.ui != nullptr) {
    for (const ShownMessage& m : r.ui->Messages()) {
      messages.push_back(
          {{"text", m.text}, {"title", m.title}, {"icon", IconName(m.icon)}, {"answer", AnswerName(m.answer)}});
    }
    if (r.ui->LastDialog()) dialog = DialogJson(*r.ui->LastDialog());
    shows = r.ui->Shows();
  }
  Json report{{"command", r.command},
              {"drawing", r.drawing},
              {"mode", r.mode},
              {"status", StatusName(r.outcome)},
              {"exitCode", r.outcome.exitCode},
              {"message", r.outcome.message},
              {"saved", r.outcome.saved},
              {"dialogShows", shows},
              {"dialog", dialog},
              {"messages", messages},
              {"returnedFieldCount", r.outcome.result.fields.size()},
              {"returnedFields", r.outcome.result.fields}};
  // Details go under a key named by the result's section, and only when the section is non-empty.
  if (!r.outcome.result.section.empty()) report[r.outcome.result.section] = DetailsJson(r.outcome.result.details);
  report["printed"] = r.printed;
  report["scriptNotes"] = r.notes;
  // The text is indented by two spaces, and ensure_ascii is false so that Chinese stays UTF-8.
  // Invalid UTF-8 is replaced instead of throwing.
  return report.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

// The whole text is built before the write starts, so a serialization error is raised before the
// file is touched.
void WriteReport(const std::filesystem::path& file, const RunReport& report) {
  WriteFileAtomically(file, ReportJson(report));
}

}  // namespace bexel::app
