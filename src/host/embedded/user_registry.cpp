#include "host/embedded/user_registry.h"

#include "common/paths.h"

namespace bexel::host::embedded {

UserRegistry::UserRegistry() : store_(WindowsRoot() / "registry" / "HKCU.reg") {}

}  // namespace bexel::host::embedded
