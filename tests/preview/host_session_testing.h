#pragma once
// A session on the embedded host for the preview's text outlines: a new drawing from the
// template, the install folder in a temporary root, texts on "H-文字".
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/paths.h"
#include "host/embedded/application.h"
#include "forms/ui.h"
#include "preview/outline_cache.h"
#include "preview/text_outline.h"
#include "session/session.h"
#include "support/temp_root.h"

namespace bexel::preview::testing {

class HostSession {
 public:
  HostSession() {
    session::ResetSession();
    session::SessionState& s = session::Session();
    s.gApp = app_;
    s.gDoc = app_->ActiveDocument();
    s.gModelSpace = s.gDoc->ModelSpace();
    s.gInstallDir = "C:\\MERVANE";
    s.gTextLayer = "H-文字";
    s.gTextColor = host::TrueColor{0, 255, 0};
    s.gTextScale = 0.8f;
    std::filesystem::create_directories(MapWindowsPath(s.gInstallDir));
    document_ = s.gDoc;
  }
  ~HostSession() { session::ResetSession(); }
  HostSession(const HostSession&) = delete;
  HostSession& operator=(const HostSession&) = delete;

  // The drawing, also after a test took it out of the session.
  host::Document& Document() const { return *document_; }

  // What a generation must leave as it found it.
  struct Footprint {
    long entities = 0;
    long blocks = 0;
    long selectionSets = 0;
    bool file = false;
    friend bool operator==(const Footprint&, const Footprint&) = default;
    friend void PrintTo(const Footprint& f, std::ostream* out) {
      *out << f.entities << " entities, " << f.blocks << " blocks, " << f.selectionSets
           << " selection sets, file " << (f.file ? "present" : "absent");
    }
  };
  Footprint Now() const {
    return {Document().ModelSpace()->Count(), Document().Blocks()->Count(),
            Document().SelectionSets()->Count(),
            std::filesystem::exists(MapWindowsPath(OutlineFileName() + ".wmf"))};
  }

 private:
  bexel::testing::TempRoot root_;
  std::shared_ptr<host::embedded::ApplicationImpl> app_ = host::embedded::ApplicationImpl::Start();
  std::shared_ptr<host::Document> document_;
};

// The host's outlines, each request noted as (text, divisor).
class CountingSource {
 public:
  using Made = std::vector<std::pair<std::string, double>>;

  CountingSource(forms::Ui& ui, std::string title) : host_(HostOutlines(ui, std::move(title))) {}
  OutlineSource Source() {
    return [this](std::string_view text, double divisor, Outline& outline) {
      made_.emplace_back(std::string(text), divisor);
      return host_(text, divisor, outline);
    };
  }
  Made Take() { return std::exchange(made_, {}); }

 private:
  OutlineSource host_;
  Made made_;
};

}  // namespace bexel::preview::testing
