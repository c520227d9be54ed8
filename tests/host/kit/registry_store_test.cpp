/*
 * Tests a store that keeps registry keys and string values in a text file laid out like a .reg
 * export. Key and value names match regardless of case, and an empty value name means the key's
 * default value. The tests require that several stores on the same path see each other's writes at
 * once, and that reading never creates the file. Writes must leave no extra files in the
 * directory. A file that does not parse makes every call throw RuntimeError without touching its
 * bytes, and the error names the file and the line.
 */
#include "host/embedded/kit/registry_store.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "common/error.h"
#include "support/temp_root.h"

namespace bexel::host::kit {
namespace {

// Later lookups spell this path in other capitalisations to show that key matching ignores case.
constexpr const char* kKey = "Software\\Microsoft\\MyLispSettings\\Trabex";

// Reads raw bytes so that line endings and non-ASCII text compare exactly with what was written.
std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The temporary stream is flushed and closed at the end of the statement, before any store opens
// the file; the parent directory must already exist.
void WriteAll(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

// Each test gets a fresh temporary root. The registry directory below it is not created here, so
// tests that write the file by hand create it first.
class RegistryStoreTest : public ::testing::Test {
 protected:
  testing::TempRoot root;
  std::filesystem::path file = root.path() / "registry" / "HKCU.reg";
};

TEST_F(RegistryStoreTest, ValuesSurviveIntoAnotherStoreAndNamesIgnoreCase) {
  // Quotes, backslashes, a newline, a tab, a control byte, non-ASCII text and a bracketed
  // assignment would each break the file's line structure unless they are escaped on write and
  // unescaped on read.
  const std::string tricky = "a\"b\\c\nd\te\x01 中文 [x]=\"y\"";
  {
    // The inner scope destroys the first store before the second opens, so the values must come
    // from the file.
    RegistryStore store(file);
    store.WriteString(kKey, "JHML", "TB DH DF PJB DK");
    store.WriteString(kKey, "Other", tricky);
    // An empty value name is the key's default value, kept apart from the named values.
    store.WriteString(kKey, "", "default value");
    store.WriteString(kKey, "jhml", "(TB DH DF PJB DK)");  // the same value, other spelling
  }
  RegistryStore again(file);
  EXPECT_EQ(again.ReadString("software\\MICROSOFT\\mylispsettings\\trabex", "JHML"), "(TB DH DF PJB DK)");
  EXPECT_EQ(again.ReadString(kKey, "OTHER"), tricky);
  EXPECT_EQ(again.ReadString(kKey, ""), "default value");
  EXPECT_EQ(again.ReadString(kKey, "Missing"), std::nullopt);
  EXPECT_EQ(again.ReadString("Software\\Other", "JHML"), std::nullopt);
  // Keys keep the spelling they were created with; parents exist too.
  EXPECT_NE(ReadAll(file).find("[Software\\Microsoft\\MyLispSettings\\Trabex]"), std::string::npos);
  // Writing under the four-level path also created its parents, so a prefix of whole components
  // exists but a cut-off component does not.
  EXPECT_TRUE(again.KeyExists("SOFTWARE\\microsoft"));
  EXPECT_FALSE(again.KeyExists("Software\\Micro"));
}

TEST_F(RegistryStoreTest, TwoLiveStoresSeeEachOthersChanges) {
  // Both stores stay alive throughout, so a store that kept its own copy would miss the other
  // store's writes.
  RegistryStore a(file), b(file);
  a.WriteString(kKey, "JHML", "TB DH DF PJB DK");
  EXPECT_EQ(b.ReadString(kKey, "JHML"), "TB DH DF PJB DK");
  b.WriteString(kKey, "Second", "2");
  EXPECT_EQ(a.ReadString(kKey, "JHML"), "TB DH DF PJB DK");
  EXPECT_EQ(a.ReadString(kKey, "Second"), "2");
}

// On an absent path, reads, existence checks and deletes all answer as if the registry were empty
// and leave no file. CreateKey then makes a key that has no values.
TEST_F(RegistryStoreTest, AMissingFileIsAnEmptyRegistryAndReadingDoesNotCreateIt) {
  RegistryStore store(file);
  EXPECT_FALSE(store.KeyExists(kKey));
  EXPECT_EQ(store.ReadString(kKey, "JHML"), std::nullopt);
  EXPECT_FALSE(store.DeleteValue(kKey, "JHML"));
  EXPECT_FALSE(std::filesystem::exists(file));
  store.CreateKey(kKey);
  EXPECT_TRUE(store.KeyExists(kKey));
  EXPECT_EQ(store.ReadString(kKey, "JHML"), std::nullopt);
}

TEST_F(RegistryStoreTest, DeleteValueRemovesOnlyThatValue) {
  RegistryStore store(file);
  store.WriteString(kKey, "JHML", "x");
  store.WriteString(kKey, "Keep", "y");
  // DeleteValue returns true only when a value was removed, so the second call on the same name
  // returns false. New stores then confirm that the change reached the file.
  EXPECT_TRUE(store.DeleteValue(kKey, "jhml"));
  EXPECT_FALSE(store.DeleteValue(kKey, "jhml"));
  EXPECT_EQ(RegistryStore(file).ReadString(kKey, "JHML"), std::nullopt);
  EXPECT_EQ(RegistryStore(file).ReadString(kKey, "Keep"), "y");
  EXPECT_TRUE(store.KeyExists(kKey));
}

// After three rewrites the directory holds only the registry file itself.
TEST_F(RegistryStoreTest, WritesLeaveNoTemporaryFilesBehind) {
  RegistryStore store(file);
  for (int i = 0; i < 3; ++i) store.WriteString(kKey, "JHML", std::to_string(i));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);
}

TEST_F(RegistryStoreTest, ACorruptFileIsRefusedAndNeverOverwritten) {
  // clang-format off
  const char* corrupt[] = {
      "garbage\n",
      "\"JHML\"=\"value before any key\"\n",
      "[Software]\n\"JHML\"=\"unterminated\n",
      "[Software]\n\"JHML\"=\"bad escape \\q\"\n",
      "[Software]\n\"JHML\"\n",
      "[Software\\\\Twice]\n",
      "[Software\n",
      "[Software]\n\"a\"=\"b\" trailing\n",
      "[Soft\xFF]\n",
  };
  // clang-format on
  std::filesystem::create_directories(file.parent_path());
  // Each text breaks the format in one way: a bare line, a value before any key, an unterminated
  // string, an unknown escape, a name with no value, an empty path component, an unclosed bracket,
  // trailing text, and a stray byte in a key. Every read and write must throw.
  for (const char* text : corrupt) {
    WriteAll(file, text);
    RegistryStore store(file);
    EXPECT_THROW(store.ReadString("Software", "JHML"), RuntimeError) << text;
    EXPECT_THROW(store.KeyExists("Software"), RuntimeError) << text;
    EXPECT_THROW(store.WriteString(kKey, "JHML", "TB"), RuntimeError) << text;
    EXPECT_THROW(store.CreateKey(kKey), RuntimeError) << text;
    // Refused writes must not replace the damaged file, so its bytes stay as they were.
    EXPECT_EQ(ReadAll(file), text);
  }
}

TEST_F(RegistryStoreTest, TheErrorNamesTheFileAndTheLine) {
  std::filesystem::create_directories(file.parent_path());
  WriteAll(file, "; comment\n[Software]\n\"a\"=\"b\"\nbroken\n");
  try {
    RegistryStore(file).ReadString("Software", "a");
    FAIL() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_NE(e.description().find(file.string()), std::string::npos) << e.description();
    EXPECT_NE(e.description().find("第 4 行"), std::string::npos) << e.description();
  }
}

TEST_F(RegistryStoreTest, InvalidKeyNamesAreRefused) {
  RegistryStore store(file);
  // Refused key names: an empty key, a leading or trailing separator, an empty component, a
  // newline, and a name ending in a lone non-ASCII byte.
  for (const char* key : {"", "\\Software", "Software\\", "Software\\\\Microsoft", "Soft\nware", "Soft\xC3"}) {
    EXPECT_THROW(store.WriteString(key, "JHML", "x"), RuntimeError) << key;
  }
  // A write with a refused key creates no file.
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(RegistryStoreTest, AFileWrittenByHandReads) {
  std::filesystem::create_directories(file.parent_path());
  // A byte-order mark, a comment, CRLF endings, a blank line and an indented value line must all
  // be accepted, and the runs of spaces inside the quotes are kept.
  WriteAll(file,
           "\xEF\xBB\xBF; saved by hand\r\n\r\n[Software\\Microsoft\\MyLispSettings\\Trabex]\r\n"
           "  \"JHML\"=\"(TB  DH DF   PJB DK)\"\r\n\"Esc\"=\"\\x41\\t\\\"\"\r\n");
  RegistryStore store(file);
  EXPECT_EQ(store.ReadString(kKey, "JHML"), "(TB  DH DF   PJB DK)");
  // The expected text shows \x41 read as A, \t as a tab and \" as a quote.
  EXPECT_EQ(store.ReadString(kKey, "Esc"), "A\t\"");
}

}  // namespace
}  // namespace bexel::host::kit
