#pragma once
// The file a save replaces, held open across the rename: the system frees the blocks of a file
// when its last name and its last open descriptor are gone, which for a large drawing takes a
// while. Held, they are freed when it is closed, and that is left to the next save's writer
// thread, which has time while the next text is made (or to the end of the process).
#include <filesystem>

namespace bexel::host::embedded {

// A descriptor of the file `file` names that only holds it (-1 when there is none).
int HoldReplacedFile(const std::filesystem::path& file);
// Keeps `held` (from HoldReplacedFile, -1 for none) until a later save takes it; one kept before
// is closed.
void KeepReplacedFile(int held);
// The descriptor kept, to be closed by the caller, or -1.
int TakeReplacedFile();

}  // namespace bexel::host::embedded
