#pragma once
// An automation object of the host, called by member name at run time: property get and put
// and method calls through IDispatch. A call the host refuses raises a RuntimeError whose
// description is the host's own error text (the automation error number when it gives none).
#include "com/windows_headers.h"

#include <string>
#include <vector>

#include "host/automation/variant.h"

namespace bexel::host::automation {

class Dispatch {
 public:
  Dispatch() = default;
  // Takes a reference of its own; a null object is refused with "object not set".
  explicit Dispatch(IDispatch* object);
  // Takes over the reference the caller holds.
  static Dispatch Adopt(IDispatch* object);
  ~Dispatch();
  Dispatch(const Dispatch& other);
  Dispatch& operator=(const Dispatch& other);

  IDispatch* get() const { return object_; }

  Variant Get(const std::string& name) const;
  Variant Get(const std::string& name, std::vector<Variant> arguments) const;  // an indexed property
  void Put(const std::string& name, Variant value) const;
  Variant Call(const std::string& name, std::vector<Variant> arguments = {}) const;
  // A property or method result that is an object (Nothing is refused with "object not set").
  Dispatch GetObject(const std::string& name) const;
  Dispatch CallObject(const std::string& name, std::vector<Variant> arguments = {}) const;

 private:
  Variant Invoke(const std::string& name, WORD flags, std::vector<Variant> arguments) const;

  IDispatch* object_ = nullptr;
};

// The object a value holds; Nothing is refused with "object not set".
Dispatch ObjectOf(const Variant& value);

}  // namespace bexel::host::automation
