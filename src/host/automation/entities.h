#pragma once
// The host's entities behind the entity interfaces, each property read and written by name.
#include <memory>

#include "common/error.h"
#include "host/automation/dispatch.h"
#include "host/interfaces/entities.h"

namespace bexel::host::automation {

// The entity interface that fits the object's class name ("AcDbLine", ...); an entity of
// another class gets the common entity interface only.
std::shared_ptr<Entity> WrapEntity(const Dispatch& object);

// The dispatch object behind an entity made by this host; refused for any other entity.
const Dispatch& DispatchOf(const Entity& entity);

template <class Interface>
std::shared_ptr<Interface> WrapAs(const Dispatch& object) {
  auto entity = std::dynamic_pointer_cast<Interface>(WrapEntity(object));
  if (!entity) throw RuntimeError(ErrorNumber::TypeMismatch);
  return entity;
}

}  // namespace bexel::host::automation
