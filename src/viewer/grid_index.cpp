/*
 * Indexes item boxes on a uniform grid. Reset fixes the bounds and cell size and clears
 * everything. Insert records each item's cell range, or sets aside items spanning many cells.
 * Build files the recorded items into one flat array grouped by cell. Query then collects the
 * items of the cells a box covers, each once and in ascending order. The calls must run in the
 * order Reset, Insert..., Build, Query. An item inserted after Build is not found until Build runs
 * again.
 */
#include "viewer/grid_index.h"

#include <algorithm>
#include <cmath>

namespace bexel::viewer {
namespace {

// An item spanning more cells than this is kept aside instead of in every cell.
constexpr long kLargeItemCells = 64;

}  // namespace

void GridIndex::Reset(const Box& bounds, int cells) {
  bounds_ = bounds;
  pending_.clear();
  starts_.clear();
  items_.clear();
  cellCount_ = 0;
  large_.clear();
  seen_.clear();
  count_ = 0;
  skipped_ = false;
  if (bounds.Empty()) {
    columns_ = rows_ = 0;
    return;
  }
  const double w = bounds.max.x - bounds.min.x, h = bounds.max.y - bounds.min.y;
  // The cell is square, sized from the longer side: bounds 1000 by 400 with 256 cells give cell
  // 3.90625, 256 columns and 103 rows. The 1e-9 floor keeps a zero-size bounds from dividing by
  // zero.
  cell_ = std::max(std::max(w, h) / std::max(1, cells), 1e-9);
  columns_ = std::max(1, static_cast<int>(std::ceil(w / cell_)));
  rows_ = std::max(1, static_cast<int>(std::ceil(h / cell_)));
  cellCount_ = static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_);
}

GridIndex::Range GridIndex::Cells(const Box& box) const {
  const auto column = [this](double x) {
    return std::clamp(static_cast<int>(std::floor((x - bounds_.min.x) / cell_)), 0, columns_ - 1);
  };
  const auto row = [this](double y) {
    return std::clamp(static_cast<int>(std::floor((y - bounds_.min.y) / cell_)), 0, rows_ - 1);
  };
  return {column(box.min.x), row(box.min.y), column(box.max.x), row(box.max.y)};
}

void GridIndex::Insert(std::uint32_t item, const Box& box) {
  // Item numbers need not be dense. A jump past count_ leaves numbers that no cell holds, which
  // rules out the take-everything shortcut in Query.
  if (item > count_) skipped_ = true;  // items left out between
  count_ = std::max(count_, item + 1);
  if (cellCount_ == 0 || box.Empty()) {
    skipped_ = true;
    return;
  }
  const Range r = Cells(box);
  const long span = static_cast<long>(r.x1 - r.x0 + 1) * (r.y1 - r.y0 + 1);
  // For example, a box over 10 by 10 cells spans 100 cells, more than 64, so it goes to large_ and
  // every Query that reaches the cells returns it.
  if (span > kLargeItemCells) {
    large_.push_back(item);
    return;
  }
  pending_.push_back({item, r});
}

void GridIndex::Build() {
  // Count each cell's items, then lay them out cell after cell.
  starts_.assign(cellCount_ + 1, 0);
  const auto each = [this](const Pending& p, auto&& f) {
    for (int y = p.cells.y0; y <= p.cells.y1; ++y) {
      for (int x = p.cells.x0; x <= p.cells.x1; ++x) f(static_cast<std::size_t>(y) * columns_ + x);
    }
  };
  // Counting sort in two passes: count into starts_[cell + 1], turn the counts into prefix sums,
  // then place each item at its cell's cursor in `next`. Counts 2, 0, 3 become starts 0, 2, 2, 5.
  for (const Pending& p : pending_) each(p, [this](std::size_t cell) { ++starts_[cell + 1]; });
  for (std::size_t c = 0; c < cellCount_; ++c) starts_[c + 1] += starts_[c];
  items_.resize(starts_[cellCount_]);
  std::vector<std::uint32_t> next(starts_.begin(), starts_.end() - 1);
  for (const Pending& p : pending_) each(p, [&](std::size_t cell) { items_[next[cell]++] = p.item; });
  pending_.clear();
  pending_.shrink_to_fit();
}

std::vector<std::uint32_t> GridIndex::Query(const Box& box) const {
  std::vector<std::uint32_t> found;
  if (cellCount_ == 0 || starts_.empty() || !box.Intersects(bounds_)) {
    return found;
  }
  const bool coversAll = box.min.x <= bounds_.min.x && box.min.y <= bounds_.min.y && box.max.x >= bounds_.max.x &&
                         box.max.y >= bounds_.max.y;
  // A box covering the whole bounds gets every number below count_ without the cells. This holds
  // only while no number is missing from the cells.
  if (coversAll && !skipped_) {  // every item, no need to look at the cells
    found.resize(count_);
    for (std::uint32_t i = 0; i < count_; ++i) found[i] = i;
    return found;
  }
  if (seen_.size() < count_) seen_.resize(count_, 0);
  // The stamp marks items already taken in this query without clearing seen_ each time. Only when
  // the stamp wraps to zero is the array cleared.
  if (++stamp_ == 0) {
    std::fill(seen_.begin(), seen_.end(), 0);
    stamp_ = 1;
  }
  const auto take = [&](std::uint32_t item) {
    if (seen_[item] == stamp_) return;
    seen_[item] = stamp_;
    found.push_back(item);
  };
  for (std::uint32_t item : large_) take(item);
  const Range r = Cells(box);
  for (int y = r.y0; y <= r.y1; ++y) {
    for (int x = r.x0; x <= r.x1; ++x) {
      const std::size_t cell = static_cast<std::size_t>(y) * columns_ + x;
      for (std::uint32_t i = starts_[cell]; i < starts_[cell + 1]; ++i) take(items_[i]);
    }
  }
  // When more than an eighth of all items were found, scanning seen_ in order yields them sorted
  // without a sort. With 800 items, 101 found takes the scan.
  if (found.size() * 8 > count_) {
    // Many of the items: reading them off in order is quicker than sorting them.
    found.clear();
    for (std::uint32_t i = 0; i < count_; ++i) {
      if (seen_[i] == stamp_) found.push_back(i);
    }
  } else {
    std::sort(found.begin(), found.end());
  }
  return found;
}

}  // namespace bexel::viewer
