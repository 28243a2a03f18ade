#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

// What must hold once a spell of wild play has ended and everything has had time to come to rest.
namespace kiru {

class AbsKiruScene;

// Notes where each venue put its things, as each venue is first seen in play, so that what was moved can be
// told from what was not.
class VenueWatch {
 public:
  // Once a frame. Cheap while the child stays where it is.
  void Look();
  // Each thing that was moved and now rests on no holder, catcher or floor, and each thing still falling:
  // one line apiece.
  std::vector<std::string> Adrift() const;

 private:
  struct Seen {
    Ref<AbsKiruScene> scene;
    // By instance, each unit that was there: where it stood, or nothing if something carried it.
    std::map<int, std::optional<Vec2>> units;
  };

  std::vector<Seen> venues_;
};

// The looping sounds that play beside the music, one line apiece: on the town map there should be none.
std::vector<std::string> StrayLoops();

}  // namespace kiru
