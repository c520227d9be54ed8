#pragma once
// Running Debian's python3 with ezdxf on a file: the independent reader of the DXF tests.
#include <filesystem>
#include <optional>
#include <string>

namespace bexel::testing {

// Why the checker cannot run ("" when it can): /usr/bin/python3 or its ezdxf is missing.
std::string PythonCheckerMissing();

// Runs the script with the arguments and returns what it printed; nothing when it failed.
std::optional<std::string> RunPython(const std::string& script, const std::string& arguments);

}  // namespace bexel::testing
