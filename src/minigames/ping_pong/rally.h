#pragma once

#include <map>
#include <span>
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ordered_map.h"
#include "framework/audio/sound_id.h"

// What ping-pong and badminton share: two opponents, one a round, who stand as root nodes of the game's
// scene; a bat or racket that a finger holds; and the board's numbers.
namespace kiru {

class Armature;
class Camera;
class Collider;
class Node;
class Particles;
class Scene;

namespace Rally {

// The animation of each mood, by the game's own numbering of moods.
using Moods = std::map<int, std::string>;
// By the name of the opponent's root node, in the order of the scene.
using Roster = OrderedMap<std::string, Moods>;

struct Opponent {
  std::string key;
  Moods moods;
};

// Either opponent, by lot.
Opponent PickAny(const Roster& roster);
// The first that is not `current`: the second round's opponent.
Opponent PickOther(const Roster& roster, const std::string& current);

// The armature of the first root node of that name.
Ref<Armature> FindOpponent(const Scene& scene, const std::string& key);
// The armatures of every opponent that the scene has.
std::vector<Ref<Armature>> AllOpponents(const Scene& scene, const Roster& roster);
// Hides `current` and shows the opponent of that name, which it returns.
Ref<Armature> SwapOpponent(const Scene& scene, Armature& current, const std::string& key);

// A screen narrower than the court was drawn for still shows the court's whole width.
void FitCourtWidth(Camera& camera);

// Puts the effect over the new opponent and shows it for a while.
void ShowChangeEffect(const Object& owner, Ref<Node> effect, const Node& opponent);

// Three digits: "000", "001"...
std::string FormatScore(int points);

// Whether the short line from `from` in `direction` crosses a collider of the scene.
bool HitsAlong(const Scene& scene, Vec2 from, Vec2 direction, float length);

void PlayAny(std::span<const SoundId> sounds);

// A burst of the effect at that point of the world, when there is one.
void BurstAt(Ref<Particles> effect, Vec2 at);

}  // namespace Rally
}  // namespace kiru
