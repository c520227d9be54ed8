#pragma once
// One line with everything the host tells about an entity, to compare entities across a copy
// or a save and load.
#include <memory>
#include <string>
#include <vector>

#include "host/interfaces/document.h"

namespace bexel::host::embedded::testing {

std::string Describe(const std::shared_ptr<host::Entity>& entity);
// Every entity of the container, in order.
std::vector<std::string> DescribeAll(const host::EntityCollection& entities);
// Model space, then each block's name and entities.
std::vector<std::string> DescribeDrawing(host::Document& document);

}  // namespace bexel::host::embedded::testing
