// The host exchange the member preview uses to get text outlines: a temporary text, scaled
// to half the view width, exported as a metafile, imported as a block, read and deleted.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "common/error.h"
#include "common/paths.h"
#include "host/embedded/document.h"
#include "support/temp_root.h"

namespace bexel::host::embedded {
namespace {

// points holds the points of all polylines in one list, and counts gives how many of them belong
// to each polyline in turn; the counts add up to points.size().
struct Outline {
  std::vector<std::pair<double, double>> points;
  std::vector<long> counts;
};

// Runs the sequence step by step as the preview does, for divisor D.
Outline TextOutline(host::Document& document, const std::string& text, double divisor) {
  auto space = document.ModelSpace();
  const auto c = std::get<host::Coordinates>(document.GetVariable("viewctr"));
  const double v = std::get<double>(document.GetVariable("viewsize"));
  const auto screen = std::get<host::Coordinates>(document.GetVariable("screensize"));
  // viewsize is taken as the view height, so the width follows from the screen ratio: 20000 × 1024
  // / 768 ≈ 26667 in the test below.
  const double viewWidth = v * screen[0] / screen[1];

  // The height is only a start, since the text is scaled next; with view size 20000 it is 1000.
  auto entity = space->AddText(text, c, v / 20);
  entity->SetLayer("H-文字");
  entity->SetTrueColor({0, 255, 0});
  entity->SetLineweight(0);
  entity->SetStyleName("DIM-FONT");
  entity->SetScaleFactor(0.8);
  entity->SetAlignment(kAlignmentMiddle);
  entity->SetTextAlignmentPoint(c);
  auto box = entity->GetBoundingBox();
  // Scales about the view centre, which is also the alignment point, so the text stays centred
  // while its width becomes half the view width, about 13333 in the test.
  entity->ScaleEntity(c, (viewWidth / 2) / (box.maxPoint[0] - box.minPoint[0]));
  entity->Update();

  const std::string path = "C:\\MERVANE\\fhg23rt59";
  // The set must already exist, because Item throws for an unknown name, so the caller adds it
  // first.
  auto set = document.SelectionSets()->Item("qad#%hg");
  set->Clear();
  set->AddItems({entity});
  // The file is written as path plus ".wmf", the name imported and removed below.
  document.Export(path, "wmf", *set);
  // Read after the scaling, so h is the height the text really has in the exported file.
  const double h = entity->Height();
  // Inserted one view size below the centre at scale divisor / h, which maps a text h tall to the
  // divisor's size.
  auto reference = document.Import(path + ".wmf", {c[0], c[1] - v, 0}, divisor / h);
  auto blocks = document.Blocks();
  // The imported block is taken to be the last in the block table.
  auto block = blocks->Item(blocks->Count() - 1);
  auto refBox = reference->GetBoundingBox();
  // Box centre of the reference, read while it still exists and subtracted below, so the outline
  // is centred on 0, 0.
  const double mx = (refBox.minPoint[0] + refBox.maxPoint[0]) / 2;
  const double my = (refBox.minPoint[1] + refBox.maxPoint[1]) / 2;
  // Both are deleted before the block is read; deleting the reference leaves its block definition
  // in place until it is deleted too.
  entity->Delete();
  reference->Delete();

  Outline outline;
  for (long i = 0; i < block->Count(); ++i) {
    auto coordinates = std::dynamic_pointer_cast<host::Polyline>(block->Item(i))->Coordinates();
    // Coordinates are flat x, y, z triples; the loop condition k + 2 < size stops before any
    // incomplete triple.
    outline.counts.push_back(static_cast<long>(coordinates.size() / 3));
    for (std::size_t k = 0; k + 2 < coordinates.size(); k += 3) {
      // Block units are scaled like the reference, moved to its insertion point, then shifted by
      // the box centre and rounded to whole units.
      outline.points.emplace_back(std::round(coordinates[k] * divisor / h + c[0] - mx),
                                  std::round(coordinates[k + 1] * divisor / h + (c[1] - v) - my));
    }
  }
  block->Delete();
  std::filesystem::remove(MapWindowsPath(path + ".wmf"));
  return outline;
}

// For each divisor the outline must be centred within 2 units and about half the divisor tall
// within 3 percent, so 300 for 600 and 100 for 200. Afterwards the model space and block counts
// must be as before and the metafile gone, so nothing is left behind.
TEST(TextOutline, ExportAndImportGiveCentredOutlinesHalfTheDivisorTallAndLeaveNothingBehind) {
  bexel::testing::TempRoot root;
  // The directory Export writes into must exist before the exchange.
  std::filesystem::create_directories(MapWindowsPath("C:\\MERVANE"));
  auto document = DocumentImpl::New("Drawing1.dxf");
  document->SetView({12000, 8000, 20000, 1024, 768});
  document->SelectionSets()->Add("qad#%hg");
  // Counts taken before any exchange, checked again after both runs.
  const long entities = document->ModelSpace()->Count();
  const long blocks = document->Blocks()->Count();

  for (double divisor : {600.0, 200.0}) {
    Outline outline = TextOutline(*document, "HXH", divisor);
    ASSERT_FALSE(outline.points.empty());
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    for (auto [x, y] : outline.points) {
      minX = std::min(minX, x), maxX = std::max(maxX, x);
      minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
    EXPECT_NEAR((minX + maxX) / 2, 0, 2) << divisor;
    EXPECT_NEAR((minY + maxY) / 2, 0, 2) << divisor;
    EXPECT_NEAR(maxY - minY, divisor / 2, divisor * 0.03) << "capital letters are about D/2 tall";
    long total = 0;
    for (long count : outline.counts) total += count;
    EXPECT_EQ(total, static_cast<long>(outline.points.size()));
  }
  EXPECT_EQ(document->ModelSpace()->Count(), entities);
  EXPECT_EQ(document->Blocks()->Count(), blocks);
  EXPECT_FALSE(std::filesystem::exists(MapWindowsPath("C:\\MERVANE\\fhg23rt59.wmf")));
}

// Exporting an empty set, exporting to "dwg", importing a missing file and importing a file that
// is not a metafile each throw; the failed import adds no block.
TEST(TextOutline, ExportAndImportRefuseWhatTheyCannotDo) {
  bexel::testing::TempRoot root;
  std::filesystem::create_directories(MapWindowsPath("C:\\MERVANE"));
  auto document = DocumentImpl::New("Drawing1.dxf");
  auto set = document->SelectionSets()->Add("s");
  EXPECT_THROW(document->Export("C:\\MERVANE\\x", "wmf", *set), RuntimeError);  // nothing selected
  set->AddItems({document->ModelSpace()->AddText("H", {0, 0, 0}, 10)});
  EXPECT_THROW(document->Export("C:\\MERVANE\\x", "dwg", *set), RuntimeError);
  EXPECT_THROW(document->Import("C:\\MERVANE\\missing.wmf", {0, 0, 0}, 1), RuntimeError);
  std::ofstream(MapWindowsPath("C:\\MERVANE\\bad.wmf")) << "no metafile";
  const long blocks = document->Blocks()->Count();
  EXPECT_THROW(document->Import("C:\\MERVANE\\bad.wmf", {0, 0, 0}, 1), RuntimeError);
  EXPECT_EQ(document->Blocks()->Count(), blocks);
}

}  // namespace
}  // namespace bexel::host::embedded
