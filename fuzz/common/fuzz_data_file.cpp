// Any bytes as a data file ("Bexel.dat", "Bexel_DK.dat"): its strings or a RuntimeError, never
// a crash. The strings it reads are written again and read back unchanged.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "common/data_file.h"
#include "common/error.h"

namespace {

// One file per process in memory-backed /dev/shm when there is one.
std::filesystem::path Folder() {
  static const std::filesystem::path folder = [] {
    std::filesystem::path base =
        std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    base /= "bexel-fuzz-data-" + std::to_string(::getpid());
    std::filesystem::create_directories(base);
    return base;
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto file = Folder() / "Bexel.dat";
  if (FILE* out = std::fopen(file.c_str(), "wb")) {
    std::fwrite(data, 1, size, out);
    std::fclose(out);
  }
  std::vector<std::string> lines;
  try {
    lines = bexel::ReadQuotedLines(file);
  } catch (const bexel::RuntimeError&) {
    return 0;
  }
  try {
    bexel::WriteQuotedLines(file, lines);
  } catch (const bexel::RuntimeError&) {
    return 0;  // a string with a character GBK lacks, or a line break, is refused
  }
  const std::vector<std::string> again = bexel::ReadQuotedLines(file);
  if (again != lines) __builtin_trap();
  return 0;
}
