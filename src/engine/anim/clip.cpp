/*
 * Turns authored animations into clips, and applies a clip's tracks to poses. ReadClips spells out
 * what each animation is `like`, then a ClipReader settles the length, reads settings and events,
 * and makes one track for each channel that a line names. A line that uses a shared motion is
 * replaced by that motion's own tracks. Key times become phases from 0 to 1, so a track stretches
 * with its clip. ClipTargets turns names into the indices by which Clip::Apply picks poses, so the
 * poses must come in that same order.
 */
#include "engine/anim/clip.h"

#include "engine/assets/fields.h"

namespace kiru {
namespace {

constexpr std::string_view kMotionsPath = "common/motions";
// LinesOf skips these keys. A new setting has to be added here, or it would be read as a target
// that uses a shared motion.
constexpr std::string_view kSettings[] = {"like", "seconds", "loop", "fade", "next", "events"};
constexpr int kDeepestLike = 8;

// What a track's key can name, and the channels from `first` to `last` that it then fills.
struct Property {
  std::string_view name;
  Channel first, last;
};
// AddTracks steps from `first` to `last` by number, so these ranges depend on the order of the
// channels: "color" needs red, green and blue side by side.
constexpr Property kProperties[] = {
    {"x", Channel::X, Channel::X},
    {"y", Channel::Y, Channel::Y},
    {"rot", Channel::Rotation, Channel::Rotation},
    {"scale", Channel::ScaleX, Channel::ScaleY},
    {"scaleX", Channel::ScaleX, Channel::ScaleX},
    {"scaleY", Channel::ScaleY, Channel::ScaleY},
    {"color", Channel::Red, Channel::Blue},
    {"alpha", Channel::Alpha, Channel::Alpha},
    {"active", Channel::Active, Channel::Active},
    {"show", Channel::Picture, Channel::Picture},
};

// The long forms of a track and of a shared motion.
struct TrackSource {
  Data keys;
  std::optional<Data> ease;
  float amount = 1;
  int times = 1;

  void Describe(Fields& fields) {
    fields("keys", keys);
    fields("ease", ease);
    fields("amount", amount);
    fields("times", times);
  }
};

struct MotionUse {
  Data motion;
  float amount = 1;
  // When unset, AddMotion fits the count to the clip, while SecondsOf counts one pass.
  std::optional<int> times;

  void Describe(Fields& fields) {
    fields("motion", motion);
    fields("amount", amount);
    fields("times", times);
  }
};

// One line of an animation: "head.rot: ...", "rot: ..." for the root, or "head: wobble" for a shared motion.
struct Line {
  std::string_view target;
  const Property* property;  // null for a motion
  const Data* value;
};

// The lines point into the animation's data, which must outlive them.
std::vector<Line> LinesOf(const Data& animation) {
  std::vector<Line> lines;
  for (const auto& [text, value] : animation.Entries()) {
    const std::string_view key = text;
    if (std::ranges::find(kSettings, key) != std::end(kSettings)) continue;
    const size_t dot = key.rfind('.');
    // Without a dot, `npos + 1` wraps to 0 and the name is the whole key. Such a key is tried as a
    // property of the root first, and only then taken as a target with a motion.
    const std::string_view name = key.substr(dot + 1);
    const Property* property = std::ranges::find(kProperties, name, &Property::name);
    if (property != std::end(kProperties)) {
      lines.push_back({dot == key.npos ? ClipTargets::kRoot : key.substr(0, dot), property, &value});
    } else if (dot == key.npos) {
      lines.push_back({key, nullptr, &value});
    } else {
      std::string names;
      for (const Property& known : kProperties) names.append(" ").append(known.name);
      value.Fail("'{}' cannot be animated; these can:{}", name, names);
    }
  }
  return lines;
}

TrackSource ReadTrackSource(const Data& value) {
  // Anything without "keys" is itself the keys, with an amount of 1, one pass and no ease.
  if (value.Find("keys")) return ReadAs<TrackSource>(value);
  return {.keys = value, .ease = {}};
}

float TimeOfKey(const Data::Entry& entry) { return Data::Scalar(entry.first, entry.second.Place()).Float(); }

const Data& SharedMotion(const Data& name) {
  const Ref<Document> document = Assets().Load<Document>(kMotionsPath);
  const Data* motion = document ? document->Root().At("motions").Find(name.Text()) : nullptr;
  if (!motion) name.Fail("'{}' is no motion of {}.yaml", name.Text(), kMotionsPath);
  return *motion;
}

bool Loops(const Data& animation) { return animation.Find("loop") && animation.At("loop").Bool(); }

// As written; else as long as its timed keys and its motions need; else one second.
float SecondsOf(const Data& animation) {
  if (const Data* seconds = animation.Find("seconds")) {
    if (seconds->Float() <= 0) seconds->Fail("an animation must last longer than 0 seconds");
    return seconds->Float();
  }
  // Lists and single values have no times of their own and do not count. Timed keys describe one
  // repeat: a last key at 0.4 with `times` 3 needs 1.2 seconds, which outlasts a motion of 0.5
  // seconds used twice.
  float longest = 0;
  for (const Line& line : LinesOf(animation)) {
    if (!line.property) {
      const auto use = ReadAs<MotionUse>(*line.value);
      longest = std::max(longest, SecondsOf(SharedMotion(use.motion)) * use.times.value_or(1));
    } else if (const TrackSource track = ReadTrackSource(*line.value); track.keys.IsMap()) {
      for (const Data::Entry& key : track.keys.Entries())
        longest = std::max(longest, TimeOfKey(key) * track.times);
    }
  }
  return longest > 0 ? longest : 1;
}

// The animation with whatever it is `like` spelt out beneath it. A bare name is short for {like: name}.
Data SpeltOut(const Data& animation, const Data& siblings, int depth = 0) {
  const Data* like = animation.IsScalar() ? &animation : animation.Find("like");
  if (!like) return animation;
  // A ring, such as a like b and b like a, would never end, so the ninth `like` in a row is taken
  // for one.
  if (depth == kDeepestLike) like->Fail("'{}' is like itself", like->Text());
  const Data* sibling = siblings.Find(like->Text());
  Data spelt =
      sibling && sibling != &animation ? SpeltOut(*sibling, siblings, depth + 1) : SharedMotion(*like);
  // What the animation writes itself wins over what it is like. A bare name has nothing to add.
  if (animation.IsMap()) spelt.Overlay(animation);
  return spelt;
}

class ClipReader {
 public:
  ClipReader(Clip& clip, ClipTargets& targets) : clip_(clip), targets_(targets) {}

  void Read(const Data& animation) {
    // The length must be known first, because events and tracks both divide their times by it.
    clip_.seconds = SecondsOf(animation);
    clip_.loop = Loops(animation);
    if (const Data* fade = animation.Find("fade")) clip_.fade = fade->Float();
    if (const Data* next = animation.Find("next")) clip_.next = next->Text();
    if (const Data* events = animation.Find("events")) ReadEvents(*events);
    for (const Line& line : LinesOf(animation)) {
      line.property ? AddTracks(line, ReadTrackSource(*line.value), clip_.seconds, clip_.loop)
                    : AddMotion(line);
    }
  }

 private:
  struct SourceKey {
    float phase;
    const Data* value;
  };

  void ReadEvents(const Data& events) {
    for (const Data::Entry& entry : events.Entries()) {
      // The way through PhaseOf checks the range and pulls a time a hair past the end back onto
      // it.
      clip_.events.push_back({PhaseOf(entry, clip_.seconds) * clip_.seconds, entry.second.Text()});
    }
    // Events may be written in any order; those at the same time keep the order in which they were
    // written.
    std::ranges::stable_sort(clip_.events, {}, &Clip::Event::seconds);
  }

  // A motion fills the clip: one that loops as often as fits best, any other once.
  void AddMotion(const Line& line) {
    const auto use = ReadAs<MotionUse>(*line.value);
    const Data& motion = SharedMotion(use.motion);
    const float seconds = SecondsOf(motion);
    // For a clip of 2 seconds, a looping motion of 0.6 gives 3.33, so it runs 3 times, each pass
    // slightly slower. In a clip of 0.2 seconds the result rounds to 0 and is raised to 1.
    const int fitting =
        Loops(motion) ? std::max(1, static_cast<int>(std::lround(clip_.seconds / seconds))) : 1;
    for (const Line& inner : LinesOf(motion)) {
      if (!inner.property) inner.value->Fail("a shared motion holds only tracks");
      TrackSource source = ReadTrackSource(*inner.value);
      const int repeats = use.times.value_or(fitting);
      source.amount *= use.amount;
      source.times *= repeats;
      // The motion's tracks go to the target of the line that uses it, and errors point to that
      // line too. AddTracks divides the time by all repeats: 0.6 seconds used 3 times, on a track
      // with `times` 2, gives 1.8 / 6 = 0.3 seconds for its keys to span.
      AddTracks({line.target, inner.property, line.value}, source, seconds * repeats, Loops(motion));
    }
  }

  // `seconds` is the time that all its repeats take together, as its keys count it.
  void AddTracks(const Line& line, const TrackSource& source, float seconds, bool looping) {
    if (source.times < 1) line.value->Fail("'times' must be at least 1");
    // This relies on the switches, Active and Picture, being the last channels.
    const bool isSwitch = line.property->first >= Channel::Active;
    const std::vector<SourceKey> sourceKeys = KeysOf(source.keys, seconds / source.times, isSwitch);
    for (Channel channel = line.property->first; channel <= line.property->last;
         channel = static_cast<Channel>(static_cast<int>(channel) + 1)) {
      // Asked once for each channel, so that the target can refuse one it lacks and note those it
      // has to drive.
      const size_t target = targets_.Target(line.target, channel, *line.value);
      std::vector<Curve::Key> keys;
      for (const SourceKey& key : sourceKeys)
        keys.push_back({key.phase, ValueOf(*key.value, target, channel)});
      // A switch jumps between its values and ignores any ease. A smooth curve is told when its
      // end runs on into its start, which is also so in a clip that plays once but repeats this
      // track.
      Curve curve = isSwitch      ? Curve::Stepped(std::move(keys))
                    : source.ease ? Curve::WithEases(std::move(keys), EasesOf(*source.ease))
                                  : Curve::Smooth(std::move(keys), looping || source.times > 1);
      clip_.tracks.push_back({target, channel, std::move(curve), source.amount, source.times});
    }
  }

  // Listed values span the whole time; those of a switch get an equal share of it each.
  static std::vector<SourceKey> KeysOf(const Data& data, float seconds, bool isSwitch) {
    std::vector<SourceKey> keys;
    if (data.IsScalar()) {
      keys.push_back({0, &data});
    } else if (data.IsMap()) {
      for (const Data::Entry& entry : data.Entries())
        keys.push_back({PhaseOf(entry, seconds), &entry.second});
      std::ranges::stable_sort(keys, {}, &SourceKey::phase);
    } else {
      // Three values lie at 0, 0.5 and 1, but those of a switch at 0, 1/3 and 2/3, so that the
      // last one also gets time to show. The lower limit of 1 keeps a single value from dividing
      // by 0.
      const float shares = std::max<float>(1, data.Items().size() - (isSwitch ? 0 : 1));
      for (const Data& item : data.Items()) keys.push_back({keys.size() / shares, &item});
    }
    if (keys.empty()) data.Fail("a track needs at least one key");
    return keys;
  }

  static float PhaseOf(const Data::Entry& entry, float seconds) {
    // Divided lengths are seldom exact. If the keys span a third of a second, one at 0.33334 has
    // phase 1.00002 and is clamped to 1, while one at 0.334 fails.
    constexpr float kRounding = 1e-4f;
    const float phase = TimeOfKey(entry) / seconds;
    if (phase < 0 || phase > 1 + kRounding)
      entry.second.Fail("{} lies outside 0 to {} seconds", entry.first, seconds);
    return Clamp01(phase);
  }

  static std::vector<Ease> EasesOf(const Data& data) {
    // A single ease becomes a list of one. An empty list is also read as an ease, so WithEases is
    // not handed an empty list from here.
    if (!data.IsList() || data.Items().empty()) return {ReadAs<Ease>(data)};
    return ReadAs<std::vector<Ease>>(data);
  }

  float ValueOf(const Data& value, size_t target, Channel channel) {
    switch (channel) {
      case Channel::Red:
        return ReadAs<Color>(value).r;
      case Channel::Green:
        return ReadAs<Color>(value).g;
      case Channel::Blue:
        return ReadAs<Color>(value).b;
      case Channel::Active:
        return value.Bool();
      case Channel::Picture:
        // The curve carries the picture's number as a float. The word "none" is taken before the
        // target is asked, so it cannot name a picture.
        return value.Text() == "none" ? Pose::kNoPicture : targets_.Picture(target, value);
      default:
        return value.Float();
    }
  }

  Clip& clip_;
  ClipTargets& targets_;
};

}  // namespace

void Clip::Apply(float phase, std::span<Pose> poses) const {
  for (const Track& track : tracks) {
    const float repeated = phase * static_cast<float>(track.times);
    // At phase 1 the fraction would fall back to 0 and show the start, so the end is set outright.
    // With 3 repeats, phase 0.5 gives 1.5 and so time 0.5, while phase 1 gives 1, not 0.
    const float time = phase < 1 ? repeated - std::floor(repeated) : 1;
    poses[track.target].Apply(track.channel, track.curve.At(time), track.amount);
  }
}

std::vector<Clip> ReadClips(const Data& animations, ClipTargets& targets) {
  std::vector<Clip> clips;
  for (const auto& [name, animation] : animations.Entries()) {
    Clip& clip = clips.emplace_back();
    clip.name = name;
    ClipReader(clip, targets).Read(SpeltOut(animation, animations));
    // Looked up in the authored data, not in `clips`, because the next animation may not have been
    // read yet.
    if (!clip.next.empty() && !animations.Find(clip.next))
      animation.Fail("there is no '{}' to come next", clip.next);
  }
  return clips;
}

// The pointer leads into the caller's clips and holds only while they stay in place. An unknown
// name gives null.
const Clip* FindClip(std::span<const Clip> clips, std::string_view name) {
  const auto found = std::ranges::find(clips, name, &Clip::name);
  return found == clips.end() ? nullptr : &*found;
}

}  // namespace kiru
