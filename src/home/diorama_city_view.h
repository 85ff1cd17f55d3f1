// The diorama's cities as templates, built from content: the ground, the scenery, each building with its
// rising meshes, its points and its cost label, the construction effect and the three shields. A city is laid out
// about its root, on the ground's top at height 0, across `groundSize`; the diorama spaces the cities by the
// ground's x scale.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "home/diorama_cities.h"
#include "home/diorama_system_manager.h"

namespace popcomb {

class ModelLibrary;

// The cities of content/cities.json in building order, and the coming-soon city, read once a run. A file that
// cannot be used is named in the log: a broken cities file leaves no cities, a broken model leaves its
// building or scenery without a look.
const std::vector<DioramaCityTemplate>& DioramaCityTemplates();
const DioramaCityTemplate& DioramaComingSoonCityTemplate();

// A city's template from its record, with its models from `models`. Models that cannot be used are logged and
// left out.
DioramaCityTemplate MakeDioramaCityTemplate(const DioramaCityRecord& record, ModelLibrary& models);

}  // namespace popcomb
