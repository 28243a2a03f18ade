/*
 * Builds the units of the town from its documents and turns $names in data into ids. Venues are
 * registered first, then their placed entries become units along with whatever these hold, and
 * then come the things that the game reaches by itself. A unit's recipe is layered from the thing
 * it uses, the thing itself and the keys at the place where it is put. Looking up a name can still
 * add a unit, so ids depend on the order of the calls.
 */
#include "bake/town.h"

#include <algorithm>
#include <cctype>

#include "bake/behaviour_rows.h"
#include "bake/data_edit.h"

namespace kiru::bake {
namespace {

constexpr int kFirstGeneratedUnitId = 500001;  // above every id that the code names
// Bounds both `holds` and `use`: depths 0 to 16 pass and 17 fails, which ends a cycle with an
// error instead of endless recursion.
constexpr int kMaxNesting = 16;
constexpr std::string_view kUnitPrefix = "unit.";
constexpr std::string_view kSoundPrefix = "sound.";

// Dots and slashes count as part of a name, so one written straight after a name is read with it.
// The cast is needed because isalnum is undefined for negative values.
bool IsNameCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) ||
         std::string_view("_-./").find(c) != std::string_view::npos;
}

// `dragger: Arrow` is short for `dragger: {kind: Arrow}`, and so keeps the columns that it inherits.
Data WithKindsSpelledOut(const Data& keys) {
  Data result = MapAt(keys);
  for (const auto& [key, value] : keys.Entries()) {
    Data spelled = value;
    if (IsBehaviourKey(key) && value.IsScalar()) {
      spelled = MapAt(value);
      spelled.Set("kind", value);
    }
    result.Set(key, std::move(spelled));
  }
  return result;
}

// A label wins over a thing's name. Units with a label are not listed under their thing's name, so
// of two stools with one labelled, plain "stool" finds the other.
const Unit* FindPlaced(const Venue& venue, std::string_view name, const Data& at) {
  if (const auto labelled = venue.byLabel.find(name); labelled != venue.byLabel.end())
    return labelled->second;
  const auto found = venue.byThingName.find(name);
  if (found == venue.byThingName.end()) return nullptr;
  if (venue.byThingName.count(name) > 1) {
    at.Fail("{} has several '{}': give one a label, or write ${} for a new one", venue.name, name,
            found->second->thing->path);
  }
  return found->second;
}

const Data* OwnKey(const Document& thing, std::string_view key) {
  const Data* unit = thing.data.Find("unit");
  return unit && unit->IsMap() ? unit->Find(key) : nullptr;
}

// Whether the game reaches a thing by itself, with no row that names it.
bool IsKnownToTheGame(const Document& thing) {
  const Data* role = OwnKey(thing, "role");
  return OwnKey(thing, "id") || (role && role->IsMap() && role->Find("id"));
}

}  // namespace

// Accepts three forms: `stool` has no keys, `stool: [3, 4]` is short for `stool: {at: [3, 4]}`,
// and a map gives its keys as they are.
Entry::Entry(const Data& written) : keys(MapAt(written)) {
  if (written.IsScalar()) {
    name = written.Text();
    return;
  }
  if (!written.IsMap() || written.Entries().size() != 1)
    written.Fail("expected `name`, `name: [x, y]` or `name: {{...}}`");
  const auto& [key, value] = written.Entries().front();
  name = key;
  if (value.IsList()) {
    keys.Set("at", value);
  } else {
    for (const auto& [own, ownValue] : value.Entries()) keys.Set(own, ownValue);
  }
}

Town::Town(const Documents& documents, const SoundIds& sounds)
    : documents_(documents), sounds_(sounds), nextUnitId_(kFirstGeneratedUnitId) {
  AddVenues();
  // A venue's own document goes before the others that place things in it, so its entries come
  // first in the venue's list.
  for (const auto& [id, venue] : venues_) PlaceAll(*venue.document);
  for (const auto& [path, document] : documents_.All()) {
    const Venue* venue = VenueOf(document);
    if (!venue || venue->document != &document) PlaceAll(document);
  }
  // Comes after the placing, so that a placed unit can claim the thing's fixed id; here just the
  // things that nothing has claimed get a unit.
  for (const auto& [path, document] : documents_.All()) {
    if (IsKnownToTheGame(document)) UnitOfThing(document);
  }
}

void Town::AddVenues() {
  for (const auto& [path, document] : documents_.All()) {
    const Data* row = document.data.Find("venue");
    // A map defines a venue, while a plain number, as in `venue: 12`, refers to one defined
    // elsewhere.
    if (!row || !row->IsMap()) continue;
    const auto [entry, added] = venues_.try_emplace(row->At("id").Int());
    Venue& venue = entry->second;
    if (!added) {
      row->Fail("venue {} is already defined at {}", entry->first, Where(venue.document->data));
    }
    const Data* name = row->Find("sceneName");
    venue.name = name ? std::string(name->Text()) : document.Name();
    venue.id = entry->first;
    venue.document = &document;
  }
}

const Venue* Town::VenueOf(const Document& document) const {
  const Data* written = document.data.Find("venue");
  if (!written) return nullptr;
  const int id = (written->IsMap() ? written->At("id") : *written).Int();
  // Needs AddVenues to have finished, or a document could refer to a venue that is not registered
  // yet.
  if (!venues_.contains(id)) written->Fail("there is no venue {}", id);
  return &venues_.at(id);
}

void Town::PlaceAll(const Document& document) {
  const Data* list = document.data.Find("place");
  if (!list) return;
  if (!VenueOf(document)) list->Fail("place: needs a venue: beside it");
  Venue& venue = venues_.at(VenueOf(document)->id);
  for (const Data& written : ItemsOf(*list)) venue.placed.push_back(&Place(Entry(written), &venue, 0));
}

const Unit& Town::Place(const Entry& entry, Venue* venue, int depth) {
  if (depth > kMaxNesting) entry.keys.Fail("'{}' holds itself", entry.name);
  return AddUnit(documents_.Get(entry.name, "unit", entry.keys), entry.keys, venue, depth);
}

Unit& Town::AddUnit(const Document& thing, const Data& overrides, Venue* venue, int depth) {
  // Other units, venues and unitOfThing_ keep pointers to this one, and placing what it holds adds
  // more, so units_ must not move its elements.
  Unit& unit = units_.emplace_back();
  unit.thing = &thing;
  unit.venue = venue;
  unit.recipe = MapAt(overrides);
  unit.recipe.Overlay(RecipeOf(thing));
  // Laid on last, so that the keys written at the place win over the thing's recipe.
  unit.recipe.Overlay(WithKindsSpelledOut(overrides));

  Data id = Take(unit.recipe, "id");
  // RecipeOf drops the thing's own id, so an id found here was written at the place. Without one,
  // the first unit of a known thing takes the fixed id and later ones get generated ids: a thing
  // with id 42, placed twice, gives 42 and then perhaps 500001.
  if (id.IsNull() && IsKnownToTheGame(thing) && unitOfThing_.try_emplace(&thing, &unit).second) {
    if (const Data* fixed = OwnKey(thing, "id")) id = *fixed;
  }
  unit.id = id.IsNull() ? nextUnitId_++ : id.Int();

  const Data label = Take(unit.recipe, "label");
  unit.name = label.IsNull() ? thing.Name() : std::string(label.Text());
  if (venue && label.IsNull()) {
    venue->byThingName.emplace(unit.name, &unit);
  } else if (venue && !venue->byLabel.try_emplace(unit.name, &unit).second) {
    label.Fail("{} already has a unit labelled '{}'", venue->name, unit.name);
  }

  for (const Data& written : ItemsOf(Take(unit.recipe, "holds"))) {
    // Held units join the same venue, so they can be found there by name too.
    unit.held.push_back(&Place(Entry(written), venue, depth + 1));
  }
  return unit;
}

Data Town::RecipeOf(const Document& thing, int depth) const {
  Data own = WithKindsSpelledOut(*thing.data.Find("unit"));
  if (depth > kMaxNesting) own.Fail("'{}' uses itself", thing.path);
  // An id belongs to one thing and must not pass to those that use it; the id inside an inherited
  // role is removed below for the same reason.
  Take(own, "id");

  Data recipe = MapAt(own);
  if (const Data use = Take(own, "use"); !use.IsNull()) {
    recipe = RecipeOf(documents_.Get(use.Text(), "unit", use), depth + 1);
    if (Data role = Take(recipe, "role"); role.IsMap()) {
      Take(role, "id");
      recipe.Set("role", std::move(role));
    }
  }
  // A named template is resolved to its document's path. Otherwise a thing with a node of its own
  // is its own template, and one without keeps the template it inherits.
  if (const Data* named = own.Find("template")) {
    own.Set("template", TextAt(documents_.Get(named->Text(), "node", *named).path, *named));
  } else if (thing.data.Find("node")) {
    own.Set("template", TextAt(thing.path, own));
  }
  recipe.Overlay(own);
  return recipe;
}

const Unit& Town::UnitOfThing(std::string_view name, const Data& at) {
  return UnitOfThing(documents_.Get(name, "unit", at));
}

const Unit& Town::UnitOfThing(const Document& thing) {
  if (!unitOfThing_.contains(&thing)) {
    // This unit stands outside any venue. It is remembered, so the next mention of the thing gets
    // the same id.
    const Unit& unit = AddUnit(thing, MapAt(*thing.data.Find("unit")), nullptr, 0);
    unitOfThing_[&thing] = &unit;
  }
  return *unitOfThing_.at(&thing);
}

Data Town::WithIds(const Data& data, const Venue* venue) {
  if (data.IsScalar()) {
    return data.Text().find('$') == std::string::npos ? data : TextAt(Expand(data, venue), data);
  }
  if (data.IsList()) return MapItems(data, [&](const Data& item) { return WithIds(item, venue); });
  if (data.IsNull()) return data;
  Data result = MapAt(data);
  for (const auto& [key, value] : data.Entries()) result.Set(key, WithIds(value, venue));
  return result;
}

std::string Town::Expand(const Data& text, const Venue* venue) {
  std::string result;
  std::string_view rest = text.Text();
  for (std::size_t sign = rest.find('$'); sign != rest.npos; sign = rest.find('$')) {
    result += rest.substr(0, sign);
    rest.remove_prefix(sign + 1);
    // A doubled sign is an escape: "$$5" becomes "$5".
    if (rest.starts_with('$')) {
      result += '$';
      rest.remove_prefix(1);
      continue;
    }
    // The name runs to the first character that cannot belong to one, so "$a;$b" gives two ids
    // with the semicolon kept between them.
    const std::string_view name(rest.begin(), std::ranges::find_if_not(rest, IsNameCharacter));
    result += std::to_string(IdOf(name, venue, text));
    rest.remove_prefix(name.size());
  }
  return result += rest;
}

int Town::IdOf(std::string_view written, const Venue* venue, const Data& at) {
  const bool unitOnly = written.starts_with(kUnitPrefix);
  const bool soundOnly = written.starts_with(kSoundPrefix);
  const std::string_view name = unitOnly || soundOnly ? written.substr(written.find('.') + 1) : written;

  const Unit* unit = soundOnly ? nullptr : FindUnit(name, venue, at);
  const std::optional<int> sound = unitOnly ? std::nullopt : sounds_(name);
  // A name with both meanings fails instead of one quietly winning; the prefix skips the other
  // lookup.
  if (unit && sound) {
    at.Fail("'{0}' is both a unit and a sound: write $unit.{0} or $sound.{0}", name);
  }
  if (!unit && !sound) at.Fail("nothing is called ${}", written);
  return unit ? unit->id : *sound;
}

const Unit* Town::FindUnit(std::string_view name, const Venue* venue, const Data& at) {
  if (const Unit* near = venue ? FindPlaced(*venue, name, at) : nullptr) return near;
  for (const auto& [id, other] : venues_) {
    // "gym.stool" looks for "stool" in the venue named "gym", and the answer is final even when
    // nothing is found.
    if (name.starts_with(other.name + ".")) return FindPlaced(other, name.substr(other.name.size() + 1), at);
  }
  // Comes before the labels of other venues, so a thing's document hides an equal label elsewhere.
  if (const Document* thing = documents_.Find(name, "unit", at)) return &UnitOfThing(*thing);

  const Unit* only = nullptr;
  for (const auto& [id, other] : venues_) {
    const auto labelled = other.byLabel.find(name);
    if (labelled == other.byLabel.end()) continue;
    // A label from another venue counts when a single venue has it; with two, the writer has to
    // name the venue.
    if (only) at.Fail("write ${1}.{0} or ${2}.{0}", name, only->venue->name, other.name);
    only = labelled->second;
  }
  return only;
}

}  // namespace kiru::bake
