#pragma once
// The small quoted-line data files ("Bexel.dat", "Bexel_DK.dat"): one string per line, enclosed
// in double quotes, ended by CR LF, in code page 936.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bexel {

// Reads the quoted string of each line (UTF-8). The string of a line is what stands between
// its first and its last double quote, so a quote inside a string reads back; after a lone
// quote it is the rest of the line; a line without a quote is taken as it stands, trimmed.
// Lines end in CR LF (a bare LF is accepted too). Raises a RuntimeError when the file cannot be
// read: file not found (53), path not found (76) when its folder is missing, path/file access
// (75) for any other failure, invalid call (5) when it is no GBK text.
std::vector<std::string> ReadQuotedLines(const std::filesystem::path& file);

// Like ReadQuotedLines, but exactly `count` strings are wanted: a file with fewer lines raises
// the input-past-end error.
std::vector<std::string> ReadQuotedStrings(const std::filesystem::path& file, std::size_t count);

// Writes each string quoted, with CR LF, in code page 936. The old file is replaced
// atomically: the text goes to a temporary file beside it, is flushed to disk and renamed over
// the target, so a crash at any moment leaves either the old or the new file whole.
// Raises a RuntimeError (the target untouched, no temporary file left) when a string cannot be
// encoded or holds a CR or LF (it would not read back as one line), when the folder is
// missing (76) or when writing fails (75).
void WriteQuotedLines(const std::filesystem::path& file, const std::vector<std::string>& lines);

// Replaces `file` with `bytes` the same safe way: a temporary file beside it (which gets the old
// file's permissions), flushed to disk, renamed over the target. Errors as WriteQuotedLines.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

}  // namespace bexel
