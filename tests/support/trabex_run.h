#pragma once
// One end-to-end run of the trabex program, as a user starts it from a shell: in `folder`,
// without a display, the drive root in `folder`/windows, the output and the error output
// together. Any command's end-to-end test runs the program through here:
//
//   const auto ran = bexel::testing::RunTrabex(TRABEX_EXE, root.path(), "DK plate.dxf --script s --report r.json");
#include <filesystem>
#include <string>

namespace bexel::testing {

struct TrabexRun {
  int exitCode = -1;  // -1: the program did not exit normally
  std::string output;
};

TrabexRun RunTrabex(const std::filesystem::path& program, const std::filesystem::path& folder,
                    const std::string& arguments);

}  // namespace bexel::testing
