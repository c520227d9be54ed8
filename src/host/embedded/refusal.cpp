/*
 * Every refusal is a thrown RuntimeError carrying the automation error number.
 */
#include "host/embedded/refusal.h"

#include "common/error.h"

namespace bexel::host::embedded {

void Refuse(const std::string& description) { throw RuntimeError(ErrorNumber::Automation, description); }

}  // namespace bexel::host::embedded
