#pragma once
// The buffers a file is written in, kept from one save to the next: a buffer whose pages the
// system has already given costs nothing to fill again, while a new one costs a page fault
// every few kilobytes.
#include <cstddef>
#include <string>

namespace bexel::host::embedded {

inline constexpr std::size_t kChunkSize = 2 << 20;

// A buffer of kChunkSize bytes (what it holds is left over from before).
std::string TakeChunkBuffer();
// Keeps `buffer` for a later save (a few are kept; the others are freed).
void KeepChunkBuffer(std::string&& buffer);

}  // namespace bexel::host::embedded
