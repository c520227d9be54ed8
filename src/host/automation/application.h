#pragma once
// The host interfaces over the CAD host's own automation objects: the application object the
// loader passes in, and everything reached from it, called by member name through IDispatch.
#include <memory>

#include "host/automation/dispatch.h"
#include "host/interfaces/application.h"

namespace bexel::host::automation {

// The host application behind `application` (Nothing is refused with "object not set").
std::shared_ptr<Application> WrapApplication(const Dispatch& application);

}  // namespace bexel::host::automation
