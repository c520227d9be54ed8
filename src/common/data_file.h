#pragma once
// The small quoted-line data files ("Bexel.dat", "Bexel_DK.dat"): one string per line, enclosed
// in double quotes, ended by CR LF, in code page 936.
#include <filesystem>
#include <string>
#include <vector>

namespace bexel {

// Reads the quoted string of each line (UTF-8). The string of a line is what stands between
// its first and its last double quote, so a quote inside a string reads back; a line without a
// quote is taken as it stands, trimmed. Raises a RuntimeError when the file cannot be read or
// is no GBK text.
std::vector<std::string> ReadQuotedLines(const std::filesystem::path& file);

// Like ReadQuotedLines, but exactly `count` strings are wanted: a file with fewer lines raises
// the input-past-end error.
std::vector<std::string> ReadQuotedStrings(const std::filesystem::path& file, std::size_t count);

// Writes each string quoted, with CR LF, in code page 936. The old file is replaced
// atomically: the text goes to a temporary file beside it, is flushed to disk and renamed over
// the target, so a crash at any moment leaves either the old or the new file whole.
// Raises a RuntimeError (the target untouched) when a string cannot be encoded or the folder
// cannot be written.
void WriteQuotedLines(const std::filesystem::path& file, const std::vector<std::string>& lines);

}  // namespace bexel
