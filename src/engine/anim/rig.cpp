/*
 * Turns authored bone data, or the sprites of a drawing when there is no such data, into a Rig
 * whose bones refer to one another by index. Index 0 is the root, made before anything is read, so
 * a bone with the default parent of 0 hangs from it. Authored bones are all added first, then
 * linked by name, then sorted so that each follows its parent and the bone it aims at. Clips come
 * last, because the reader that resolves their bone and picture names needs the finished bones.
 */
#include "engine/anim/rig.h"

#include "engine/assets/sprite.h"

namespace kiru {
namespace {

struct BoneSource {
  Data parent;
  std::optional<std::vector<Data>> displays;
  Data show;
  std::optional<Vec2> pos;
  Data aim;
  Data behind;
  bool optional = false;

  void Describe(Fields& fields) {
    fields("parent", parent);
    fields("displays", displays);
    fields("show", show);
    fields("pos", pos);
    fields("aim", aim);
    fields("behind", behind);
    fields("optional", optional);
  }
};

// Without a slash, rfind gives npos and npos + 1 wraps to 0, so the whole path is kept; "a/b/c"
// gives "c".
std::string LastStep(std::string_view path) { return std::string(path.substr(path.rfind('/') + 1)); }

class RigReader final : public ClipTargets {
 public:
  explicit RigReader(Rig& rig) : rig_(rig) { rig_.bones.emplace_back().name = kRoot; }

  // A bone for each part of the first drawing there is; a drawing with no parts is shown by the root.
  void ReadDrawing(std::span<const std::string> art) {
    for (const std::string& drawing : art) {
      for (const Ref<Sprite> part : Assets().LoadAll<Sprite>(drawing)) {
        // Sprites that come from another drawing are passed over, with both paths normalized so
        // that spelling alone does not tell them apart.
        if (NormalizePath(part->Drawing()) != NormalizePath(drawing)) continue;
        Rig::Bone& bone = rig_.bones.emplace_back();
        bone.name = part->Name();
        bone.pivot = part->Shape().pivotInDrawing;
        bone.displays = {{bone.name, part}};
      }
      // A count of 1 means that only the root exists, so the drawing gave no parts and is tried as
      // a whole; if that fails too, the next drawing gets its turn.
      if (rig_.bones.size() > 1) break;
      if (const Ref<Sprite> whole = Assets().Load<Sprite>(drawing)) {
        rig_.bones[0].pivot = whole->Shape().pivotInDrawing;
        rig_.bones[0].displays = {{LastStep(drawing), whole}};
        break;
      }
    }
    // These bones keep parent 0 and no aim, so the written order already serves as the pose order
    // and needs no sorting.
    OrderAsWritten();
  }

  void ReadBones(const Data& data, const ReadContext& context) {
    // The one empty source stands for the root, which keeps sources[i] in step with rig_.bones[i]
    // for the loop that links them.
    std::vector<BoneSource> sources(1);
    if (data.IsList()) {
      for (const Data& name : data.Items()) AddBone(name.Text(), sources.emplace_back(), name, context);
    } else {
      for (const auto& [name, value] : data.Entries()) {
        AddBone(name, sources.emplace_back(ReadAs<BoneSource>(value)), value, context);
      }
    }
    OrderAsWritten();
    // Linking waits until every bone has been added, so a bone may name a parent, aim or front
    // bone that is written after it.
    for (size_t i = 1; i < sources.size(); ++i) Link(i, sources[i]);
    OrderByDependence(data);
  }

  size_t Target(std::string_view name, Channel channel, const Data& place) override {
    if (channel == Channel::Active) place.Fail("a bone has no 'active'; hide it with 'show: none'");
    return BoneNamed(name, place);
  }

  int Picture(size_t target, const Data& name) override {
    // The target is an index into the bones, as returned by Target; AddBone also calls this for
    // the bone it has just appended.
    const Rig::Bone& bone = rig_.bones[target];
    const std::optional<int> index = bone.FindDisplay(name.Text());
    if (!index) name.Fail("the bone '{}' has no display '{}'", bone.name, name.Text());
    return *index;
  }

 private:
  size_t BoneNamed(std::string_view name, const Data& place) const {
    const std::optional<size_t> index = rig_.FindBone(name);
    if (!index) place.Fail("there is no bone '{}'", name);
    return *index;
  }

  void AddBone(const std::string& name, const BoneSource& source, const Data& place,
               const ReadContext& context) {
    // The root is already in the list, so its name is refused here as well.
    if (rig_.FindBone(name)) place.Fail("there is a bone '{}' already", name);
    Rig::Bone& bone = rig_.bones.emplace_back();
    bone.name = name;
    if (source.displays) {
      for (const Data& display : *source.displays) {
        bone.displays.push_back({LastStep(display.Text()), ReadAs<Ref<Sprite>>(display, context)});
      }
    } else if (const Ref<Sprite> part = context.FindAsset<Sprite>(name, place)) {
      // With no displays listed, the bone's own name is looked up as a part. If that finds
      // nothing, the bone stays without a picture, which is allowed only when it has a 'pos' or is
      // marked optional.
      bone.displays = {{name, part}};
    } else if (!source.pos && !source.optional) {
      place.Fail("there is no part '{}'; a bone that shows nothing needs a 'pos'", name);
    }

    // The first display sets the rest pivot, and the others on its drawing are measured from it:
    // with pivots at (2, 1) and (5, 1), the second gets the offset (3, 0). A display from another
    // drawing keeps the offset 0.
    if (!bone.displays.empty()) bone.pivot = bone.displays.front().sprite->Shape().pivotInDrawing;
    // Parts of one drawing keep their places in it, whatever their own pivots.
    for (Rig::Display& display : bone.displays) {
      const Sprite& sprite = *display.sprite;
      if (sprite.Drawing() != bone.displays.front().sprite->Drawing()) continue;
      display.offset = sprite.Shape().pivotInDrawing - bone.pivot;
    }
    // An authored 'pos' moves the bone only after the offsets are worked out; set earlier, it
    // would shift every display by its distance from the first one's pivot.
    bone.pivot = source.pos.value_or(bone.pivot);
    if (!source.show.IsNull()) {
      // The word "none" is tested before any lookup, so a display with that name cannot be chosen
      // here. Other names need the displays filled in above.
      bone.shown =
          source.show.Text() == "none" ? Pose::kNoPicture : Picture(rig_.bones.size() - 1, source.show);
    }
  }

  void Link(size_t index, const BoneSource& source) {
    Rig::Bone& bone = rig_.bones[index];
    if (!source.parent.IsNull()) bone.parent = BoneNamed(source.parent.Text(), source.parent);
    if (!source.aim.IsNull()) bone.aim = BoneNamed(source.aim.Text(), source.aim);
    if (source.behind.IsNull()) return;
    // The bone is taken out of the draw order and put back just before the front one: in 0, 1, 2,
    // 3, placing 3 behind 1 gives 0, 3, 1, 2. Each link works on the order left by the links
    // before it.
    const size_t front = BoneNamed(source.behind.Text(), source.behind);
    std::erase(rig_.drawOrder, index);
    rig_.drawOrder.insert(std::ranges::find(rig_.drawOrder, front), index);
  }

  void OrderAsWritten() {
    for (size_t i = 0; i < rig_.bones.size(); ++i) rig_.drawOrder.push_back(i);
    // Copied before any linking, so 'behind' changes only the drawing order and never the order of
    // posing.
    rig_.poseOrder = rig_.drawOrder;
  }

  // Grows a sorted front part of the pose order, starting with the root, by swapping in the first
  // bone whose parent and aim are already there. If bone 1 hangs from 2 and 2 from the root, 0, 1,
  // 2 becomes 0, 2, 1. When no remaining bone is ready, some of them depend on each other or on
  // themselves, and reading fails.
  void OrderByDependence(const Data& place) {
    std::vector<size_t>& order = rig_.poseOrder;
    for (auto placed = order.begin() + 1; placed != order.end(); ++placed) {
      const auto isPlaced = [&](size_t index) { return std::find(order.begin(), placed, index) != placed; };
      const auto ready = std::find_if(placed, order.end(), [&](size_t index) {
        // A bone without an aim is treated as aiming at the root, which is placed from the start.
        return isPlaced(rig_.bones[index].parent) && isPlaced(rig_.bones[index].aim.value_or(0));
      });
      if (ready == order.end())
        place.Fail("the bone '{}' hangs from a loop of bones", rig_.bones[*placed].name);
      std::iter_swap(placed, ready);
    }
  }

  Rig& rig_;
};

}  // namespace

Rig Rig::Read(const Authored::Source& bones, const Authored::Source& animations) {
  Rig rig;
  RigReader reader(rig);
  bones.data.IsNull() ? reader.ReadDrawing(animations.art) : reader.ReadBones(bones.data, bones.Context());
  rig.clips = ReadClips(animations.data, reader);
  // Reading clips accepts a 'next', so it is refused here, at the place of the clip that has it.
  for (const Clip& clip : rig.clips) {
    if (!clip.next.empty()) animations.data.At(clip.name).Fail("only an animator's states have a 'next'");
  }
  return rig;
}

std::optional<size_t> Rig::FindBone(std::string_view name) const {
  // The search is linear and returns the first match; the position found is the index that
  // parents, aims and both orders use.
  const auto found = std::ranges::find(bones, name, &Bone::name);
  return found == bones.end() ? std::nullopt : std::optional<size_t>(found - bones.begin());
}

std::optional<int> Rig::Bone::FindDisplay(std::string_view display) const {
  const auto found = std::ranges::find(displays, display, &Display::name);
  return found == displays.end() ? std::nullopt : std::optional<int>(found - displays.begin());
}

}  // namespace kiru
