// The DXF engine side by side with ezdxf (Debian's /usr/bin/python3 with python3-ezdxf) on the
// same files, in one run: each drawing is saved by us, then loaded and saved by both tools; the
// best of three runs counts. Then 1M lines loaded and saved in a fresh process, with its peak
// memory per entity.
//
//   build-release/bench/host/dxf_vs_ezdxf [FOLDER] [--no-ezdxf]
//   build-release/bench/host/dxf_vs_ezdxf --lines COUNT FILE      (a drawing of lines)
//   build-release/bench/host/dxf_vs_ezdxf --load-save FILE OUTPUT (one load and save, timed)
//
// Build it in a Release tree (-DCMAKE_BUILD_TYPE=Release).
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "host/embedded/document.h"
#include "host/embedded/dxf_reader.h"
#include "host/embedded/dxf_writer.h"
#include "support/bench_drawings.h"

namespace fs = std::filesystem;
using bexel::host::embedded::DocumentImpl;

namespace {

double Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

// The processor time of this process: on a machine others load, the figure that says what the
// work itself costs.
double Cpu() {
  timespec now{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct Times {
  double wall = 1e300, cpu = 1e300;
};

// The best wall time and the best processor time of a few runs.
template <class F>
Times Best(F f, int runs = 3) {
  Times best;
  for (int i = 0; i < runs; ++i) {
    const double start = Now(), startCpu = Cpu();
    f();
    best.wall = std::min(best.wall, Now() - start);
    best.cpu = std::min(best.cpu, Cpu() - startCpu);
  }
  return best;
}

long LinesOf(const fs::path& file) {
  std::FILE* in = std::fopen(file.c_str(), "rb");
  long lines = 0;
  char buffer[1 << 16];
  while (std::size_t n = std::fread(buffer, 1, sizeof buffer, in)) {
    for (std::size_t i = 0; i < n; ++i) lines += buffer[i] == '\n';
  }
  std::fclose(in);
  return lines;
}

constexpr const char* kEzdxfScript = R"PY(
import sys, time, ezdxf
path, out = sys.argv[1], sys.argv[2]
best = [1e300] * 4
for _ in range(int(sys.argv[3])):
    t, c = time.perf_counter(), time.process_time(); doc = ezdxf.readfile(path)
    best[0], best[2] = min(best[0], time.perf_counter() - t), min(best[2], time.process_time() - c)
    t, c = time.perf_counter(), time.process_time(); doc.saveas(out)
    best[1], best[3] = min(best[1], time.perf_counter() - t), min(best[3], time.process_time() - c)
print("%.6f %.6f %.6f %.6f" % tuple(best))
)PY";

bool EzdxfTimes(const fs::path& folder, const fs::path& file, int runs, Times& load, Times& save) {
  const fs::path script = folder / "ezdxf_times.py";
  std::FILE* out = std::fopen(script.c_str(), "w");
  std::fputs(kEzdxfScript, out);
  std::fclose(out);
  const std::string command = "/usr/bin/python3 '" + script.string() + "' '" + file.string() + "' '" +
                              (folder / "ezdxf_out.dxf").string() + "' " + std::to_string(runs);
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return false;
  const bool read = std::fscanf(pipe, "%lf %lf %lf %lf", &load.wall, &save.wall, &load.cpu, &save.cpu) == 4;
  return ::pclose(pipe) == 0 && read;
}

// The child mode: loads and saves the file once, prints the times and the peak memory.
int LoadSave(const char* file, const char* out) {
  rusage before{};
  ::getrusage(RUSAGE_SELF, &before);
  const double start = Now(), startCpu = Cpu();
  auto document = DocumentImpl::Open(file);
  const double loaded = Now(), loadedCpu = Cpu();
  document->SaveAs(out);
  const double saved = Now(), savedCpu = Cpu();
  rusage after{};
  ::getrusage(RUSAGE_SELF, &after);
  std::printf("%.6f %.6f %ld %ld %.6f %.6f\n", loaded - start, saved - loaded, before.ru_maxrss, after.ru_maxrss,
              loadedCpu - startCpu, savedCpu - loadedCpu);
  std::fflush(stdout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "--load-save") == 0) return LoadSave(argv[2], argv[3]);
  if (argc == 4 && std::strcmp(argv[1], "--lines") == 0) {
    bexel::bench::LinesDrawing(std::atol(argv[2]))->SaveAs(argv[3]);
    return 0;
  }
  fs::path folder = fs::temp_directory_path() / "bexel-dxf-bench";
  bool ezdxf = true;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--no-ezdxf") == 0)
      ezdxf = false;
    else
      folder = argv[i];
  }
  fs::create_directories(folder);
  if (ezdxf && std::system("/usr/bin/python3 -c 'import ezdxf' >/dev/null 2>&1") != 0) {
    std::printf("ezdxf is missing (apt-get install python3-ezdxf): our figures only\n");
    ezdxf = false;
  }

  struct Case {
    const char* name;
    std::shared_ptr<DocumentImpl> (*make)(long);
    long count;
  } cases[] = {{"100k lines", bexel::bench::LinesDrawing, 100000}, {"100k mixed", bexel::bench::MixedDrawing, 100000}};
  std::printf("%-12s %9s %10s | %9s %9s | %9s %9s | %7s %7s\n", "drawing", "entities", "file lines", "load ms",
              "save ms", "ezdxf ld", "ezdxf sv", "load x", "save x");
  std::printf("(wall clock, best of 3; below it the processor time of each side, best of 3)\n");
  for (const Case& c : cases) {
    auto document = c.make(c.count);
    const fs::path file = folder / (std::string(c.name).replace(4, 1, "_") + ".dxf");
    document->SaveAs(file);
    const Times load = Best([&] { DocumentImpl::Open(file); });
    auto loaded = DocumentImpl::Open(file);
    const fs::path resaved = folder / "resaved.dxf";
    const Times save = Best([&] { loaded->SaveAs(resaved); });
    const Times text = Best([&] { bexel::host::embedded::DxfText(*loaded->drawing()); });
    Times ezLoad, ezSave;
    const bool haveEz = ezdxf && EzdxfTimes(folder, file, 3, ezLoad, ezSave);
    const auto row = [&](const char* name, double Times::*part) {
      std::printf(
          "%-12s %9ld %10ld | %9.1f %9.1f | %9.1f %9.1f | %7.1f %7.1f   (save without the file: %.1f ms, %.1fx)\n",
          name, c.count, LinesOf(file), load.*part * 1e3, save.*part * 1e3, haveEz ? ezLoad.*part * 1e3 : 0.0,
          haveEz ? ezSave.*part * 1e3 : 0.0, haveEz ? ezLoad.*part / load.*part : 0.0,
          haveEz ? ezSave.*part / save.*part : 0.0, text.*part * 1e3, haveEz ? ezSave.*part / text.*part : 0.0);
    };
    row(c.name, &Times::wall);
    row("  cpu", &Times::cpu);
    std::fflush(stdout);
  }

  // 1M lines, loaded and saved by a fresh process: time and peak memory.
  const long million = 1000000;
  const fs::path big = folder / "1M_lines.dxf";
  bexel::bench::LinesDrawing(million)->SaveAs(big);
  const std::string command = "'" + fs::read_symlink("/proc/self/exe").string() + "' --load-save '" + big.string() +
                              "' '" + (folder / "1M_saved.dxf").string() + "'";
  std::FILE* pipe = ::popen(command.c_str(), "r");
  double load = 0, save = 0, loadCpu = 0, saveCpu = 0;
  long rssBefore = 0, rssAfter = 0;
  if (pipe != nullptr &&
      std::fscanf(pipe, "%lf %lf %ld %ld %lf %lf", &load, &save, &rssBefore, &rssAfter, &loadCpu, &saveCpu) == 6) {
    std::printf(
        "1M lines (%ld file lines, %.0f MB): load %.0f ms + save %.0f ms = %.2f s (processor time %.2f s); "
        "peak %ld MB, %.0f bytes per entity (%.0f above the process's start)\n",
        LinesOf(big), static_cast<double>(fs::file_size(big)) / 1e6, load * 1e3, save * 1e3, load + save,
        loadCpu + saveCpu, rssAfter / 1024, rssAfter * 1024.0 / million, (rssAfter - rssBefore) * 1024.0 / million);
  }
  if (pipe != nullptr) ::pclose(pipe);
  fs::remove(big);
  fs::remove(folder / "1M_saved.dxf");
  return 0;
}
