/*
 * Tests the quoted-line data file. WriteQuotedLines stores each string in double quotes, encoded
 * as GBK, with CRLF endings, and ReadQuotedLines and ReadQuotedStrings read them back. Failures
 * throw a RuntimeError whose number names the problem. The write cases check that a file being
 * replaced ends up either wholly new or as it was, with no temporary left in the folder, even when
 * a file-size limit kills the write in a forked child.
 */
#include "common/data_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>

#include "common/error.h"
#include "support/temp_root.h"

namespace bexel {
namespace {

namespace fs = std::filesystem;

std::string ReadRaw(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  // Reads the whole file as raw bytes, with no newline translation, so the exact encoding and line
  // endings can be compared.
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteRaw(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

std::vector<std::string> FolderEntries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  return names;
}

// Returns the number of the RuntimeError the action throws. An action that throws nothing fails
// the test, and InvalidCall is returned only so the caller has a value.
ErrorNumber ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const RuntimeError& error) {
    return error.number();
  }
  ADD_FAILURE() << "no error raised";
  return ErrorNumber::InvalidCall;
}

class DataFileTest : public ::testing::Test {
 protected:
  testing::TempRoot root_;
  // Members initialise in declaration order, so root_ exists before file_ is built from its path.
  fs::path file_ = root_.path() / "Bexel.dat";
};

TEST_F(DataFileTest, WritesQuotedGbkLinesWithCrLfAndReadsThemBack) {
  // The \001 separators pass through unchanged and the empty last string is written as a bare pair
  // of quotes.
  const std::vector<std::string> lines = {"H\001400\001度", "H300x200x6x8\001H400~300x200x6x10/12", ""};
  WriteQuotedLines(file_, lines);
  EXPECT_EQ(ReadRaw(file_), "\"H\001400\x01\xB6\xC8\"\r\n\"H300x200x6x8\x01H400~300x200x6x10/12\"\r\n\"\"\r\n");
  EXPECT_EQ(ReadQuotedLines(file_), lines);
  // A count of 2 returns only the first two strings.
  EXPECT_EQ(ReadQuotedStrings(file_, 2), std::vector<std::string>(lines.begin(), lines.begin() + 2));
}

TEST_F(DataFileTest, AQuoteInsideAStringReadsBack) {
  // A lone quote, a doubled pair and quotes inside text must all come back unchanged.
  const std::vector<std::string> lines = {"say \"yes\"", "\"", "a\"\"b"};
  WriteQuotedLines(file_, lines);
  EXPECT_EQ(ReadQuotedLines(file_), lines);
}

TEST_F(DataFileTest, ReadsLinesAsTheyStandInTheFile) {
  // Blanks around a quoted string are dropped, an unquoted line is kept trimmed, a lone LF also
  // ends a line, an unterminated quote takes the rest of its line, a bare CRLF gives an empty
  // string and the last line needs no line break.
  WriteRaw(file_, "  \"a\"  \r\nplain text  \n\"unterminated\r\n\r\n\"last\"");
  EXPECT_EQ(ReadQuotedLines(file_), (std::vector<std::string>{"a", "plain text", "unterminated", "", "last"}));
  // An empty file reads as no lines instead of failing.
  WriteRaw(file_, "");
  EXPECT_TRUE(ReadQuotedLines(file_).empty());
}

TEST_F(DataFileTest, ReadingReportsMissingShortAndBadFiles) {
  // A missing file, a missing folder on the path and a folder named as the file each map to an
  // error number of their own.
  EXPECT_EQ(ErrorOf([&] { ReadQuotedLines(file_); }), ErrorNumber::FileNotFound);
  EXPECT_EQ(ErrorOf([&] { ReadQuotedLines(root_.path() / "missing" / "Bexel.dat"); }), ErrorNumber::PathNotFound);
  EXPECT_EQ(ErrorOf([&] { ReadQuotedLines(root_.path()); }), ErrorNumber::PathFileAccess);
  WriteRaw(file_, "\"only one\"\r\n");
  // Asking for two strings from a file that holds one fails with InputPastEnd.
  EXPECT_EQ(ErrorOf([&] { ReadQuotedStrings(file_, 2); }), ErrorNumber::InputPastEnd);
  // Bytes that are not valid GBK are refused with InvalidCall.
  WriteRaw(file_, "\"\xFF\xFF\"\r\n");
  EXPECT_EQ(ErrorOf([&] { ReadQuotedLines(file_); }), ErrorNumber::InvalidCall);
}

TEST_F(DataFileTest, ARefusedWriteLeavesTheOldFileAndNoTemporary) {
  const std::vector<std::string> old = {"old settings", "H300x200x6x8"};
  WriteQuotedLines(file_, old);
  const struct {
    const char* what;
    std::vector<std::string> lines;
    ErrorNumber error;
    // clang-format off
  } cases[] = {
      {"unencodable last line", {"new", "图层😀"}, ErrorNumber::InvalidCall},
      {"line break in a string", {"new\r\nline", "x"}, ErrorNumber::InvalidCall},
  };
  // clang-format on
  for (const auto& c : cases) {
    // Both writes are refused before anything is replaced: the old lines read back and the folder
    // holds only Bexel.dat, so no temporary is left behind.
    EXPECT_EQ(ErrorOf([&] { WriteQuotedLines(file_, c.lines); }), c.error) << c.what;
    EXPECT_EQ(ReadQuotedLines(file_), old) << c.what;
    EXPECT_EQ(FolderEntries(root_.path()), std::vector<std::string>{"Bexel.dat"}) << c.what;
  }
  // Writing into a folder that does not exist fails with PathNotFound.
  EXPECT_EQ(ErrorOf([&] { WriteQuotedLines(root_.path() / "missing" / "x.dat", {"a"}); }), ErrorNumber::PathNotFound);
}

TEST_F(DataFileTest, AFailedRenameRemovesTheTemporary) {
  const fs::path folderTarget = root_.path() / "target";
  fs::create_directory(folderTarget);
  WriteRaw(folderTarget / "inside", "kept");
  // The target is a folder, so the write fails with PathFileAccess. The folder and its content
  // stay, and the root holds no entry but target.
  EXPECT_EQ(ErrorOf([&] { WriteQuotedLines(folderTarget, {"a"}); }), ErrorNumber::PathFileAccess);
  EXPECT_EQ(FolderEntries(root_.path()), std::vector<std::string>{"target"});
  EXPECT_EQ(ReadRaw(folderTarget / "inside"), "kept");
}

// The write dies half way (the file-size limit stops it after 64 bytes): the old file must
// survive whole and the partial temporary must be gone.
TEST_F(DataFileTest, AWriteFailingHalfWayLeavesTheOldFileWhole) {
  const std::vector<std::string> old = {"old settings", "H300x200x6x8"};
  WriteQuotedLines(file_, old);
  const std::string before = ReadRaw(file_);
  // The limit and the ignored signal apply only to the forked child, so the test process writes
  // without them.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // With SIGXFSZ ignored, a write past the limit returns an error instead of killing the child,
    // so the write code sees the failure.
    std::signal(SIGXFSZ, SIG_IGN);
    // A 500-character first line cannot fit in 64 bytes, so the write must fail part way through.
    const rlimit limit{64, 64};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    try {
      WriteQuotedLines(file_, {std::string(500, 'x'), "new"});
    } catch (const RuntimeError& error) {
      ::_exit(error.number() == ErrorNumber::PathFileAccess ? 0 : 2);
    }
    ::_exit(1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  // Exit 0 means the write failed with PathFileAccess; the parent then checks that the old bytes
  // and the lone file remain.
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the write succeeded, 2: another error";
  EXPECT_EQ(ReadRaw(file_), before);
  EXPECT_EQ(FolderEntries(root_.path()), std::vector<std::string>{"Bexel.dat"});
}

TEST_F(DataFileTest, ReplacingKeepsThePermissionsOfTheOldFile) {
  WriteQuotedLines(file_, {"a"});
  // Owner read-write plus group read. The second write must carry this mode over to the replacing
  // file.
  fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  WriteQuotedLines(file_, {"b"});
  EXPECT_EQ(fs::status(file_).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(ReadQuotedLines(file_), std::vector<std::string>{"b"});
}

}  // namespace
}  // namespace bexel
