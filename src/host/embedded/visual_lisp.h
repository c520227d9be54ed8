#pragma once
// The VisualLISP automation object over a document's LISP machine: the function collection
// knows "read" (text to a LISP object) and "eval" (an object to its value).
#include <functional>
#include <memory>

#include "host/interfaces/visual_lisp.h"

namespace bexel::host::embedded {

class DocumentImpl;

// The VisualLISP application of the host; its active document is the host's active document
// at the time of the call.
class VisualLispApplicationImpl final : public host::VisualLispApplication {
 public:
  using ActiveDocument_ = std::function<std::shared_ptr<DocumentImpl>()>;
  explicit VisualLispApplicationImpl(ActiveDocument_ active) : active_(std::move(active)) {}
  std::shared_ptr<host::VisualLispDocument> ActiveDocument() override;

 private:
  ActiveDocument_ active_;
};

}  // namespace bexel::host::embedded
