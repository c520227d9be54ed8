#pragma once
// A session on the embedded host for the preview's text outlines, and the host's outlines
// counted.
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/paths.h"
#include "forms/ui.h"
#include "preview/outline_cache.h"
#include "preview/text_outline.h"
#include "session/session.h"
#include "support/host_session.h"

namespace bexel::preview::testing {

// The shared host session (support/host_session.h) with what the outline tests compare.
class HostSession : public bexel::testing::HostSession {
 public:
  // What a generation must leave as it found it.
  struct Footprint {
    long entities = 0;
    long blocks = 0;
    long selectionSets = 0;
    bool file = false;
    friend bool operator==(const Footprint&, const Footprint&) = default;
    friend void PrintTo(const Footprint& f, std::ostream* out) {
      *out << f.entities << " entities, " << f.blocks << " blocks, " << f.selectionSets << " selection sets, file "
           << (f.file ? "present" : "absent");
    }
  };
  Footprint Now() const {
    return {Document().ModelSpace()->Count(), Document().Blocks()->Count(), Document().SelectionSets()->Count(),
            std::filesystem::exists(MapWindowsPath(OutlineFileName() + ".wmf"))};
  }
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
