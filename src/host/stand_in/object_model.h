#pragma once
// The embedded host as an automation object model: the objects a caller holds, numbered, and
// every member the component calls on them by name (case does not matter), each mapped onto the
// host interfaces. The application is object 1. Calls never throw: a refused call answers with
// the host's own description. Documents of the embedded host also take SaveAs(file), which
// writes the drawing as DXF; Windows paths ("C:\...") map onto files as the tool maps them.
// The application's ListOf(array) returns the array it is given: the proxy hands arrays of
// texts out as arrays of variants, which a VBScript loader can index (a typed one it cannot).
#include <cstdint>
#include <map>
#include <memory>
#include <variant>

#include "host/interfaces/application.h"
#include "host/stand_in/object_model_ids.h"
#include "host/stand_in/wire.h"

namespace bexel::host::stand_in {

// A colour object: a true colour read and set through Red, Green, Blue and SetRGB.
struct ColorObject {
  TrueColor color;
};

using HeldObject =
    std::variant<std::shared_ptr<Application>, std::shared_ptr<Documents>, std::shared_ptr<Document>,
                 std::shared_ptr<EntityContainer>, std::shared_ptr<Blocks>, std::shared_ptr<SelectionSets>,
                 std::shared_ptr<SelectionSet>, std::shared_ptr<Entity>, std::shared_ptr<MenuGroups>,
                 std::shared_ptr<MenuGroup>, std::shared_ptr<Toolbars>, std::shared_ptr<Toolbar>,
                 std::shared_ptr<VisualLispApplication>, std::shared_ptr<VisualLispDocument>,
                 std::shared_ptr<VisualLispFunctions>, std::shared_ptr<VisualLispFunction>,
                 std::shared_ptr<const LispObject>, std::shared_ptr<ColorObject>>;

class ObjectModel {
 public:
  explicit ObjectModel(std::shared_ptr<Application> application);

  Response Handle(const Request& request);

  // Objects handed out and not released yet (the application included).
  std::size_t LiveObjects() const { return objects_.size(); }

  // For the member calls: the object behind a number, and a number for a new object.
  const HeldObject& Find(std::uint32_t id) const;
  ObjectRef Hand(HeldObject object);

 private:
  std::map<std::uint32_t, HeldObject> objects_;
  std::uint32_t next_ = kApplicationObject + 1;
};

}  // namespace bexel::host::stand_in
