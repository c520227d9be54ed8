/*
 * Keeps the current user's registry in a file through a RegistryStore. Reads catch a RuntimeError
 * from the store, report it through Damaged and answer as if the key or value were absent. A
 * successful read clears the recorded problem. Writes go straight to the store.
 */
#include "host/embedded/user_registry.h"

#include <cstdio>

#include "common/error.h"
#include "common/paths.h"

namespace bexel::host::embedded {

UserRegistry::UserRegistry() : store_(WindowsRoot() / "registry" / "HKCU.reg") {}

void UserRegistry::Damaged(const std::string& description) const {
  const std::string problem = description + "；已改用默认设置，该文件不会被改写，请修复或删除它";
  // Prints only when the message differs from the last one recorded, so repeated reads of the same
  // damaged file print once. After a successful read clears problem_, the same damage prints
  // again.
  if (problem != problem_) std::fprintf(stderr, "trabex: %s\n", problem.c_str());
  problem_ = problem;
}

bool UserRegistry::KeyExists(const std::string& key) const {
  try {
    const bool exists = store_.KeyExists(key);
    problem_.clear();
    return exists;
  } catch (const RuntimeError& error) {
    Damaged(error.description());
    return false;
  }
}

std::optional<std::string> UserRegistry::ReadString(const std::string& key, const std::string& valueName) const {
  try {
    auto value = store_.ReadString(key, valueName);
    problem_.clear();
    return value;
  } catch (const RuntimeError& error) {
    Damaged(error.description());
    return std::nullopt;
  }
}

}  // namespace bexel::host::embedded
