#pragma once

#include <vector>

#include "bake/picture.h"

namespace kiru::bake {

struct Atlas {
  // The top left pixel of a picture.
  struct Spot {
    int page = 0, x = 0, y = 0;
  };

  std::vector<Picture> pages;
  std::vector<Spot> spots;  // one for each picture, in their order
};

// Packs pictures onto as few pages as it can, each cropped to what it uses. Every picture's edge is repeated
// outwards, so that filtering never blends in a neighbour and tiles meet without a seam.
Atlas PackAtlas(const std::vector<const Picture*>& pictures);

}  // namespace kiru::bake
