#pragma once

#include <yaml-cpp/yaml.h>

#include <functional>
#include <optional>
#include <string>

#include "bake/sound/recipe.h"

namespace kiru::bake {

// Gives the recipe that `use:` names, if there is one.
using RecipeFinder = std::function<std::optional<Recipe>(const std::string& name)>;

// Reads one entry of `sounds:`. `file` only names it in a BakeError.
Recipe ReadRecipe(const YAML::Node& node, const std::string& file, const RecipeFinder& find);

}  // namespace kiru::bake
