#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bake/documents.h"

namespace kiru::bake {

// The id of the sound with a label, if there is one.
using SoundIds = std::function<std::optional<int>(std::string_view label)>;

struct Venue;

// What will become one row of the unit table: a placement, or a thing that stands nowhere.
struct Unit {
  int id = 0;
  std::string name;
  const Document* thing = nullptr;
  const Venue* venue = nullptr;
  Data recipe;  // the thing's `unit:` with all it inherits, under the placement's own keys
  std::vector<const Unit*> held;
};

struct Venue {
  int id = 0;
  std::string name;
  const Document* document = nullptr;
  std::vector<const Unit*> placed;  // not those that holders start with
  std::map<std::string, const Unit*, std::less<>> byLabel;
  std::multimap<std::string, const Unit*, std::less<>> byThingName;
};

// An entry of `place:`, `holds:` or `roles:`, whichever of its three forms was written.
struct Entry {
  explicit Entry(const Data& written);

  std::string name;
  Data keys;
};

// Every venue and unit that the documents describe, with their ids, and the meaning of `$names`.
class Town {
 public:
  Town(const Documents& documents, const SoundIds& sounds);

  const std::map<int, Venue>& Venues() const { return venues_; }

  // Grows when a thing is first named, so walk it by index. References stay valid.
  const std::deque<Unit>& Units() const { return units_; }

  // The one row of a thing that is named rather than placed.
  const Unit& UnitOfThing(std::string_view name, const Data& at);

  // The venue that a document defines or adds to, if any.
  const Venue* VenueOf(const Document& document) const;

  // A copy with the id in place of each `$name`, as seen from `venue` (which may be null).
  Data WithIds(const Data& data, const Venue* venue);

 private:
  void AddVenues();
  void PlaceAll(const Document& document);
  const Unit& Place(const Entry& entry, Venue* venue, int depth);
  Unit& AddUnit(const Document& thing, const Data& overrides, Venue* venue, int depth);
  const Unit& UnitOfThing(const Document& thing);
  Data RecipeOf(const Document& thing, int depth = 0) const;

  std::string Expand(const Data& text, const Venue* venue);
  int IdOf(std::string_view name, const Venue* venue, const Data& at);
  const Unit* FindUnit(std::string_view name, const Venue* venue, const Data& at);

  const Documents& documents_;
  const SoundIds& sounds_;
  std::map<int, Venue> venues_;
  std::deque<Unit> units_;
  std::map<const Document*, const Unit*> unitOfThing_;
  int nextUnitId_;
};

}  // namespace kiru::bake
