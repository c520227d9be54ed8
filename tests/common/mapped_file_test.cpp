// A file's bytes through MappedFile: a plain file whole (an empty one too), and what is no
// plain file named as such, so that each reader can word it for its user.
#include "common/mapped_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>

#include "support/temp_root.h"

namespace bexel {
namespace {

TEST(MappedFile, GivesAPlainFilesBytesAndNamesWhatIsNone) {
  testing::TempRoot root;
  const auto file = root.path() / "图形.dxf";
  const std::string text("  0\r\nEOF\r\n\0after a NUL", 22);
  std::ofstream(file, std::ios::binary) << text;
  std::ofstream(root.path() / "empty.dxf", std::ios::binary).flush();

  const MappedFile mapped(file);
  EXPECT_EQ(mapped.problem(), MappedFile::Problem::None);
  EXPECT_EQ(mapped.bytes(), text);
  mapped.Release(mapped.bytes().data() + mapped.bytes().size());  // pages let go read back the same
  EXPECT_EQ(mapped.bytes(), text);

  const MappedFile empty(root.path() / "empty.dxf");
  EXPECT_EQ(empty.problem(), MappedFile::Problem::None);
  EXPECT_TRUE(empty.bytes().empty());

  struct Case {
    std::filesystem::path path;
    MappedFile::Problem problem;
    int systemError;
  } cases[] = {
      {root.path(), MappedFile::Problem::IsFolder, 0},
      {"/dev/null", MappedFile::Problem::NotPlainFile, 0},
      {root.path() / "missing.dxf", MappedFile::Problem::CannotOpen, ENOENT},
      {file / "below a file", MappedFile::Problem::CannotOpen, ENOTDIR},
  };
  for (const Case& c : cases) {
    const MappedFile failed(c.path);
    EXPECT_EQ(failed.problem(), c.problem) << c.path;
    EXPECT_EQ(failed.systemError(), c.systemError) << c.path;
    EXPECT_TRUE(failed.bytes().empty()) << c.path;
  }
  EXPECT_EQ(SystemReason(ENOENT), "文件或文件夹不存在");
}

}  // namespace
}  // namespace bexel
