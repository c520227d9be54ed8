#pragma once
// A uniform grid over boxes, so that a view or a pick window finds the few items it meets
// without looking at every item of a large drawing.
#include <cstdint>
#include <vector>

#include "viewer/view_transform.h"

namespace bexel::viewer {

class GridIndex {
 public:
  // `bounds` holds every box that will be added; about `cells` cells across its longer side.
  void Reset(const Box& bounds, int cells);
  void Insert(std::uint32_t item, const Box& box);
  // Files the inserted items into their cells; call it after the last Insert, before Query.
  void Build();
  // The items whose cells meet `box`, each once, ascending (the order they were drawn in).
  std::vector<std::uint32_t> Query(const Box& box) const;

 private:
  struct Range {
    int x0, y0, x1, y1;
  };
  Range Cells(const Box& box) const;

  Box bounds_;
  double cell_ = 1;
  int columns_ = 0, rows_ = 0;
  struct Pending {
    std::uint32_t item;
    Range cells;
  };
  std::vector<Pending> pending_;       // inserted, not yet built
  std::vector<std::uint32_t> starts_;  // cell c holds items_[starts_[c], starts_[c + 1])
  std::vector<std::uint32_t> items_;
  std::size_t cellCount_ = 0;
  std::vector<std::uint32_t> large_;  // items that cover many cells: always returned
  mutable std::vector<std::uint32_t> seen_;
  mutable std::uint32_t stamp_ = 0;
  std::uint32_t count_ = 0;
  bool skipped_ = false;  // some item below count_ is in no cell (an empty box)
};

}  // namespace bexel::viewer
