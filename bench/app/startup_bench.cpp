// The trabex program's start, as a shell starts it: the usage, a new drawing, the example beam
// designed headless, and the same run writing the preview as a PNG (which loads the Qt front
// end). Each run is a fresh process (wall time, the child's own work included), in a temporary
// folder that is also the drive root; the drawing a run changes is replaced untimed.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/temp_root.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Runs the program with `arguments` in `folder`, its output thrown away; its exit code.
int Run(const fs::path& folder, const std::vector<std::string>& arguments) {
  std::vector<std::string> words = {TRABEX_EXE};
  words.insert(words.end(), arguments.begin(), arguments.end());
  ::setenv("BEXEL_ROOT", (folder / "windows").c_str(), 1);
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int failed = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) throw std::runtime_error("cannot start " + words[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void Check(benchmark::State& state, int code) {
  if (code != 0) state.SkipWithError(("exit code " + std::to_string(code)).c_str());
}

void BM_Usage(benchmark::State& state) {
  const bexel::testing::TempRoot root;
  for (auto _ : state) Check(state, Run(root.path(), {"--help"}));
}
BENCHMARK(BM_Usage)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_NewDrawing(benchmark::State& state) {
  const bexel::testing::TempRoot root;
  for (auto _ : state) Check(state, Run(root.path(), {"new", "member.dxf", "--force"}));
}
BENCHMARK(BM_NewDrawing)->UseRealTime()->Unit(benchmark::kMillisecond);

// The example beam on a new drawing; `extra` are further arguments.
void DesignBeam(benchmark::State& state, const std::vector<std::string>& extra) {
  const bexel::testing::TempRoot root;
  Check(state, Run(root.path(), {"new", "template.dxf"}));
  std::vector<std::string> arguments = {"TB", "member.dxf", "--script", EXAMPLES_DIR "/beam.script"};
  arguments.insert(arguments.end(), extra.begin(), extra.end());
  for (auto _ : state) {
    state.PauseTiming();
    fs::copy_file(root.path() / "template.dxf", root.path() / "member.dxf", fs::copy_options::overwrite_existing);
    state.ResumeTiming();
    Check(state, Run(root.path(), arguments));
  }
}

void BM_HeadlessBeam(benchmark::State& state) { DesignBeam(state, {}); }
BENCHMARK(BM_HeadlessBeam)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_HeadlessBeamWithPng(benchmark::State& state) { DesignBeam(state, {"--png", "member.png"}); }
BENCHMARK(BM_HeadlessBeamWithPng)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
