// The program loads the Qt front end only for windows and PNG files: the libraries the dynamic
// loader maps (LD_DEBUG=files) for headless runs and for a run that writes the preview, and a
// program without its module beside it.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/temp_root.h"
#include "support/trabex_run.h"

namespace bexel::app {
namespace {

namespace fs = std::filesystem;

using Ran = bexel::testing::TrabexRun;

class GuiModuleTest : public ::testing::Test {
 protected:
  // A run with the dynamic loader's list of the files it maps in the output.
  Ran TraceLoads(const fs::path& program, const std::string& arguments) const {
    ::setenv("LD_DEBUG", "files", 1);
    Ran ran = bexel::testing::RunTrabex(program, root_.path(), arguments);
    ::unsetenv("LD_DEBUG");
    return ran;
  }
  // Whether a file whose name starts with `library` was mapped ("file=/path/libX.so [0]; ...").
  static bool Mapped(const Ran& ran, const std::string& library) {
    for (std::size_t at = ran.output.find("file="); at != std::string::npos; at = ran.output.find("file=", at + 1)) {
      const std::string file = ran.output.substr(at + 5, ran.output.find(' ', at) - at - 5);
      if (fs::path(file).filename().string().rfind(library, 0) == 0) return true;
    }
    return false;
  }

  bexel::testing::TempRoot root_;
};

TEST_F(GuiModuleTest, HeadlessRunsMapNoQtAndNoWindowSystem) {
  ASSERT_EQ(bexel::testing::RunTrabex(TRABEX_EXE, root_.path(), "new beam.dxf").exitCode, 0);
  // clang-format off
  const char* const runs[] = {
      "--help",
      "new other.dxf",
      "TB beam.dxf --script '" EXAMPLES_DIR "/beam.script'",
  };
  // clang-format on
  for (const char* arguments : runs) {
    const Ran ran = TraceLoads(TRABEX_EXE, arguments);
    EXPECT_EQ(ran.exitCode, 0) << arguments << "\n" << ran.output;
    EXPECT_TRUE(Mapped(ran, "libstdc++")) << "the trace is not in the output";
    for (const char* library : {"libtrabex_gui", "libQt6", "libX11", "libxcb", "libEGL", "libGL"}) {
      EXPECT_FALSE(Mapped(ran, library)) << arguments << " maps " << library;
    }
  }
}

TEST_F(GuiModuleTest, ThePreviewPngLoadsTheModule) {
  ASSERT_EQ(bexel::testing::RunTrabex(TRABEX_EXE, root_.path(), "new beam.dxf").exitCode, 0);
  const Ran ran = TraceLoads(TRABEX_EXE, "TB beam.dxf --script '" EXAMPLES_DIR "/beam.script' --png beam.png");
  EXPECT_EQ(ran.exitCode, 0) << ran.output;
  EXPECT_TRUE(Mapped(ran, "libtrabex_gui"));
  EXPECT_TRUE(Mapped(ran, "libQt6Gui"));
  std::ifstream png(root_.path() / "beam.png", std::ios::binary);
  std::string signature(8, '\0');
  png.read(signature.data(), 8);
  EXPECT_EQ(signature, "\x89PNG\r\n\x1a\n");
}

// Without the module the program still runs headless; what needs it stops before the drawing
// is touched, and says why.
TEST_F(GuiModuleTest, WithoutTheModuleWhatNeedsItIsRefusedClearly) {
  const fs::path alone = root_.path() / "alone";
  fs::create_directories(alone);
  fs::copy_file(TRABEX_EXE, alone / "trabex");
  ASSERT_EQ(bexel::testing::RunTrabex(alone / "trabex", root_.path(), "new beam.dxf").exitCode, 0);
  const auto before = fs::last_write_time(root_.path() / "beam.dxf");
  const std::string script = "--script '" EXAMPLES_DIR "/beam.script'";

  const Ran png = bexel::testing::RunTrabex(alone / "trabex", root_.path(), "TB beam.dxf " + script + " --png b.png");
  EXPECT_EQ(png.exitCode, 5) << png.output;
  EXPECT_NE(png.output.find("无法加载图形界面模块"), std::string::npos) << png.output;
  EXPECT_NE(png.output.find("libtrabex_gui.so"), std::string::npos) << png.output;
  EXPECT_EQ(fs::last_write_time(root_.path() / "beam.dxf"), before);
  EXPECT_FALSE(fs::exists(root_.path() / "b.png"));

  EXPECT_EQ(bexel::testing::RunTrabex(alone / "trabex", root_.path(), "TB beam.dxf " + script).exitCode, 0);
}

}  // namespace
}  // namespace bexel::app
