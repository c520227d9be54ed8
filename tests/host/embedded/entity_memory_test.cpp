// The memory the drawing's entities are made in: pieces of every size stay apart and keep
// their content while others are freed and taken again, and an entity made in it lives as long
// as someone shares it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "host/embedded/document.h"
#include "host/embedded/entity_kinds.h"
#include "host/embedded/entity_memory.h"

namespace bexel::host::embedded {
namespace {

struct Piece {
  unsigned char* bytes;
  std::size_t size;
  unsigned char mark;
};

void Fill(const Piece& piece) { std::memset(piece.bytes, piece.mark, piece.size); }

bool Intact(const Piece& piece) {
  for (std::size_t i = 0; i < piece.size; ++i) {
    if (piece.bytes[i] != piece.mark) return false;
  }
  return true;
}

TEST(EntityMemory, PiecesOfEverySizeStayApartWhileOthersAreFreedAndTakenAgain) {
  std::vector<Piece> pieces;
  // Sizes on and off the 8-byte steps, up to beyond what is cut from the regions; many of each
  // so that several regions are used.
  for (int round = 0; round < 40; ++round) {
    for (std::size_t size = 1; size <= 1100; size += 13) {
      Piece piece{static_cast<unsigned char*>(AllocateEntityMemory(size)), size,
                  static_cast<unsigned char>(pieces.size() * 7 + 1)};
      ASSERT_EQ(reinterpret_cast<std::uintptr_t>(piece.bytes) % kEntityMemoryAlignment, 0u) << size;
      Fill(piece);
      pieces.push_back(piece);
    }
  }
  for (std::size_t i = 0; i < pieces.size(); i += 2) FreeEntityMemory(pieces[i].bytes, pieces[i].size);
  for (std::size_t i = 0; i < pieces.size(); i += 2) {
    pieces[i].bytes = static_cast<unsigned char*>(AllocateEntityMemory(pieces[i].size));
    pieces[i].mark = static_cast<unsigned char>(pieces[i].mark + 3);
    Fill(pieces[i]);
  }
  std::size_t broken = 0;
  for (const Piece& piece : pieces) broken += Intact(piece) ? 0 : 1;
  EXPECT_EQ(broken, 0u);
  for (const Piece& piece : pieces) FreeEntityMemory(piece.bytes, piece.size);
}

TEST(EntityMemory, AnEntityOutlivesItsDrawingWhileItIsShared) {
  std::shared_ptr<host::Entity> kept;
  std::weak_ptr<host::Entity> watched;
  {
    auto document = DocumentImpl::New("memory.dxf");
    kept = document->ModelSpace()->AddLine({0, 0, 0}, {10, 0, 0});
    watched = kept;
  }
  ASSERT_FALSE(watched.expired());
  EXPECT_EQ(kept->ObjectName(), "AcDbLine");
  kept.reset();
  EXPECT_TRUE(watched.expired());
}

}  // namespace
}  // namespace bexel::host::embedded
