/*
 * Turns each entity into a single text line built only from the host interfaces: the common
 * properties first, then the fields of every interface the entity casts to. DescribeAll walks a
 * collection by index, and DescribeDrawing puts model space first, then a header line for each
 * block (name, origin, entity count) followed by that block's entities indented by two spaces.
 * Blocks named with a leading '*' get their header line only. Numbers are printed with nine
 * significant digits, so values that agree to that precision print alike.
 */
#include "host/embedded/entity_description.h"

#include <cstdio>
#include <sstream>

namespace bexel::host::embedded::testing {
namespace {

std::string N(double v) {
  char buffer[40];
  // "%.9g" prints 1000 as "1000" and 0.5 as "0.5"; differences beyond the ninth significant digit
  // are lost.
  std::snprintf(buffer, sizeof buffer, "%.9g", v);
  return buffer;
}
std::string N(const host::Coordinates& c) {
  std::string text;
  // Each value is followed by a comma, so (1,2,3) gives "1,2,3," and the next field stays apart.
  for (double v : c) text += N(v) + ",";
  return text;
}

}  // namespace

std::string Describe(const std::shared_ptr<host::Entity>& e) {
  std::ostringstream s;
  s << e->ObjectName() << "|" << e->Layer() << "|" << e->Color() << "|" << e->Linetype() << "|" << e->Lineweight()
    << "|";
  // The casts are separate ifs, so an entity matching more than one interface gets each part
  // appended.
  if (auto l = std::dynamic_pointer_cast<host::Line>(e)) s << N(l->StartPoint()) << N(l->EndPoint());
  if (auto p = std::dynamic_pointer_cast<host::LightWeightPolyline>(e)) {
    s << N(p->Coordinates()) << p->Closed() << N(p->ConstantWidth());
  }
  if (auto p = std::dynamic_pointer_cast<host::Polyline>(e)) s << N(p->Coordinates()) << p->Closed();
  if (auto t = std::dynamic_pointer_cast<host::Text>(e)) {
    // Only the green channel of a true colour is written, and -1 when there is none.
    s << t->TextString() << N(t->Height()) << N(t->ScaleFactor()) << N(t->Rotation()) << t->StyleName()
      << t->Alignment() << N(t->TextAlignmentPoint()) << (t->TrueColor() ? int(t->TrueColor()->green) : -1);
  }
  if (auto p = std::dynamic_pointer_cast<host::PointEntity>(e)) s << N(p->Coordinates());
  if (auto r = std::dynamic_pointer_cast<host::BlockReference>(e)) {
    s << r->Name() << N(r->InsertionPoint()) << N(r->XScaleFactor()) << N(r->YScaleFactor()) << N(r->Rotation());
  }
  if (auto d = std::dynamic_pointer_cast<host::Dimension>(e)) {
    s << N(d->ExtLine1Point()) << N(d->ExtLine2Point()) << N(d->DimLinePoint()) << d->StyleName() << N(d->ScaleFactor())
      << N(d->TextPosition()) << N(d->Measurement());
  }
  return s.str();
}

std::vector<std::string> DescribeAll(const host::EntityCollection& entities) {
  std::vector<std::string> all;
  for (long i = 0; i < entities.Count(); ++i) all.push_back(Describe(entities.Item(i)));
  return all;
}

std::vector<std::string> DescribeDrawing(host::Document& document) {
  std::vector<std::string> all = DescribeAll(*document.ModelSpace());
  auto blocks = document.Blocks();
  for (long i = 0; i < blocks->Count(); ++i) {
    auto block = blocks->Item(i);
    all.push_back("BLOCK " + block->Name() + " " + N(block->Origin()) + std::to_string(block->Count()));
    // rfind with position 0 tests whether the name starts with '*'.
    if (block->Name().rfind('*', 0) == 0) continue;  // the layouts: model space is above
    for (std::string& line : DescribeAll(*block)) all.push_back("  " + line);
  }
  return all;
}

}  // namespace bexel::host::embedded::testing
