#pragma once

#include <functional>
#include <optional>
#include <string>

#include "bake/sound/recipe.h"
#include "engine/core/data.h"

namespace kiru::bake {

// Gives the recipe that `use:` names, if there is one.
using RecipeFinder = std::function<std::optional<Recipe>(const std::string& name)>;

// Reads one entry of `sounds:`.
Recipe ReadRecipe(const Data& sound, const RecipeFinder& find);

}  // namespace kiru::bake
