/*
 * Turns drawings into atlas pages and sprite records for the pack. Drawings are grouped by folder,
 * and each group is baked in parallel into one string of serialized entries, which is what the
 * cache stores. Inside a group the parts are drawn, packed onto pages and described by records
 * that name their page. The entries are then added to the pack one after another, where a path
 * that is already taken stops the bake.
 */
#include "bake/sprites.h"

#include <lz4.h>

#include <map>

#include "bake/atlas.h"
#include "bake/bake_error.h"
#include "bake/drawing.h"
#include "bake/files.h"
#include "bake/parallel.h"
#include "bake/pieces.h"
#include "engine/assets/sprite.h"
#include "engine/core/bytes.h"

namespace kiru::bake {
namespace {

// Cache keys: raise the first when drawing changes, the second when packing or the choice of pieces does.
constexpr std::string_view kDrawingVersion = "drawing 1\n";
constexpr std::string_view kAtlasVersion = "atlas 4\n";
constexpr int kGroupDepth = 2;
// Folders whose drawings are drawn interleaved, part over part, and so are packed on the pages of another: a
// dressed role alternates between its limbs and its clothes.
constexpr std::pair<std::string_view, std::string_view> kPackedWith[] = {{"wardrobe/outfits/", "roles/"}};

// Points into the vector of drawings given to AddSprites, which has to outlive the groups.
struct Group {
  std::string folder;
  std::vector<const Source*> drawings;
};

// One entry of the pack, and where it came from.
struct Baked {
  PackKind kind;
  std::string_view path;
  std::string_view file;
  int line;
  std::string_view bytes;

  void WriteTo(ByteWriter& out) const {
    out.Write(kind);
    out.WriteText(path);
    out.WriteText(file);
    out.Write(line);
    out.WriteText(bytes);
  }

  static Baked ReadFrom(ByteReader& in) {
    // Braces evaluate their items from left to right, so the fields are read in the order WriteTo
    // wrote them; a call with parentheses would not promise that.
    return {in.Read<PackKind>(), in.ReadText(), in.ReadText(), in.Read<int>(), in.ReadText()};
  }
};

std::vector<Group> GroupByFolder(const std::vector<Source>& drawings) {
  std::map<std::string, std::vector<const Source*>> byFolder;
  for (const Source& drawing : drawings) {
    std::size_t end = 0;
    // Moves `end` past one slash per level: "gym/props/stool.svg" gives 4, then 10, so
    // "gym/props/". When no slash is left, find returns npos and adding 1 wraps to 0, so max keeps
    // the last cut: "gym/stool.svg" stays at "gym/".
    for (int level = 0; level < kGroupDepth; ++level) end = std::max(end, drawing.name.find('/', end) + 1);
    std::string folder = NormalizePath(drawing.name.substr(0, end));
    for (const auto& [member, host] : kPackedWith) {
      if (folder.starts_with(member)) folder = host;
    }
    // The map orders the groups by folder, and the drawings in each keep their incoming order, so
    // equal input gives an equal cache key.
    byFolder[folder].push_back(&drawing);
  }
  std::vector<Group> groups;
  for (auto& [folder, members] : byFolder) groups.push_back({folder, std::move(members)});
  return groups;
}

int ByteCount(const Picture& picture) { return picture.width * picture.height * 4; }

std::string EncodeParts(const std::vector<DrawnPart>& parts) {
  ByteWriter out;
  for (const DrawnPart& part : parts) {
    out.WriteText(part.name);
    out.WriteText(part.alias);
    out.Write(part.layout);
    out.Write(part.picture.width);
    out.Write(part.picture.height);
    // Sized for the worst case, so the compression cannot run out of room, then cut to what was
    // used.
    std::string packed(LZ4_compressBound(ByteCount(part.picture)), '\0');
    packed.resize(LZ4_compress_default(reinterpret_cast<const char*>(part.picture.pixels.data()),
                                       packed.data(), ByteCount(part.picture),
                                       static_cast<int>(packed.size())));
    out.WriteText(packed);
  }
  return out.Take();
}

std::vector<DrawnPart> DecodeParts(std::string_view bytes) {
  std::vector<DrawnPart> parts;
  for (ByteReader in(bytes); !in.Rest().empty();) {
    // Reads in the order of EncodeParts. The width and height come before the pixels because a raw
    // LZ4 block does not record its unpacked size.
    DrawnPart part{std::string(in.ReadText()), std::string(in.ReadText()), in.Read<PartLayout>(),
                   Picture{in.Read<int>(), in.Read<int>()}};
    const std::string_view packed = in.ReadText();
    LZ4_decompress_safe(packed.data(), reinterpret_cast<char*>(part.picture.pixels.data()),
                        static_cast<int>(packed.size()), ByteCount(part.picture));
    parts.push_back(std::move(part));
  }
  return parts;
}

Bitmap ToBitmap(const Picture& picture) {
  Bitmap bitmap{picture.width, picture.height, std::vector<std::uint8_t>(ByteCount(picture))};
  std::uint8_t* out = bitmap.rgba.data();
  for (const std::uint32_t argb : picture.pixels) {
    // Picks red, green, blue and then alpha: 0x80FF4020 becomes the bytes FF 40 20 80.
    for (const int shift : {16, 8, 0, 24}) *out++ = static_cast<std::uint8_t>(argb >> shift);
  }
  return bitmap;
}

SpriteShape ShapeOf(const DrawnPart& part, Atlas::Spot spot) {
  // Drawings count y downwards and the world upwards, so y is negated. That is why the lower
  // corner of the bounds below takes the drawing's bottom edge, top + height.
  const auto toWorld = [](float x, float y) { return Vec2(x, -y) / kPixelsPerUnit; };
  const PartLayout& layout = part.layout;
  const float left = layout.left - layout.pivotX;
  const float top = layout.top - layout.pivotY;
  const Vec2 corner(spot.x, spot.y);
  return {.region = {corner, corner + Vec2(part.picture.width, part.picture.height)},
          .bounds = {toWorld(left, top + layout.height), toWorld(left + layout.width, top)},
          .pivotInDrawing = toWorld(layout.pivotX, layout.pivotY),
          .slice = Vec4(layout.slice[0], layout.slice[1], layout.slice[2], layout.slice[3]) / kPixelsPerUnit};
}

// The group's pages and sprites, one Baked after another.
std::string PackGroup(const Group& group, const std::vector<std::vector<DrawnPart>>& drawn) {
  // The spots are read back below by walking the same parts in the same order, so both loops must
  // change together.
  std::vector<const Picture*> pictures;
  for (const std::vector<DrawnPart>& parts : drawn) {
    for (const DrawnPart& part : parts) pictures.push_back(&part.picture);
  }
  const Atlas atlas = PackAtlas(pictures);
  std::vector<std::string> pages(atlas.pages.size());
  ParallelFor(pages.size(), [&](std::size_t i) { pages[i] = Texture::Encode(ToBitmap(atlas.pages[i])); });

  ByteWriter out;
  const auto pagePath = [&](auto page) { return fmt::format("atlases/{}{}", group.folder, page); };
  for (std::size_t i = 0; i < pages.size(); ++i) {
    Baked{PackKind::Texture, pagePath(i), group.folder, 0, pages[i]}.WriteTo(out);
  }
  auto spot = atlas.spots.begin();
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    const Source& source = *group.drawings[i];
    for (const DrawnPart& part : drawn[i]) {
      const std::string record =
          SpriteRecord{pagePath(spot->page), source.Path(), ShapeOf(part, *spot), InkedPieces(part.picture)}
              .Encode();
      ++spot;
      // An unnamed part goes by the drawing's own path, "gym/stool", and a part named "seat" by
      // "gym/stool/seat".
      const std::string path = part.name.empty() ? source.Path() : source.Path() + "/" + part.name;
      Baked{PackKind::Sprite, path, source.name, part.layout.line, record}.WriteTo(out);
      // An alias repeats the record under a second path and points at the same spot, so it takes
      // no extra room on the page.
      if (!part.alias.empty())
        Baked{PackKind::Sprite, part.alias, source.name, part.layout.line, record}.WriteTo(out);
    }
  }
  return out.Take();
}

// Cached twice over: a changed drawing is the only one drawn again, and its group the only one packed again.
std::string BakeGroup(const Group& group, const Cache& cache) {
  std::vector<std::string> texts;
  // An empty record and page stand for the engine's formats, so that a change to either is noticed.
  std::string inputs =
      std::string(kAtlasVersion) + SpriteRecord{}.Encode() + Texture::Encode({1, 1, {0, 0, 0, 0}});
  for (const Source* drawing : group.drawings) {
    texts.push_back(std::string(kDrawingVersion) + ReadFile(drawing->file));
    // The name belongs in the key because the sprite paths and error locations inside the baked
    // entries are made from it.
    inputs += drawing->name + '\n' + Fingerprint(texts.back());
  }
  return cache.Get(inputs, [&] {
    std::vector<std::vector<DrawnPart>> drawn(texts.size());
    ParallelFor(texts.size(), [&](std::size_t i) {
      const std::string_view svg = std::string_view(texts[i]).substr(kDrawingVersion.size());
      // Fresh and cached parts both go through the encoded form. The key is the text without the
      // drawing's name, so equal drawings share an entry, and the encoded parts must not depend on
      // the name.
      drawn[i] = DecodeParts(
          cache.Get(texts[i], [&] { return EncodeParts(DrawParts(svg, group.drawings[i]->name)); }));
    });
    return PackGroup(group, drawn);
  });
}

}  // namespace

void AddSprites(const std::vector<Source>& drawings, const Cache& cache, PackWriter& pack) {
  const std::vector<Group> groups = GroupByFolder(drawings);
  std::vector<std::string> baked(groups.size());
  // Each task writes its own slot, and the loop below adds them in group order, so the pack does
  // not depend on which task finishes first.
  ParallelFor(groups.size(), [&](std::size_t i) { baked[i] = BakeGroup(groups[i], cache); });

  for (const std::string& group : baked) {
    for (ByteReader in(group); !in.Rest().empty();) {
      const Baked entry = Baked::ReadFrom(in);
      if (!pack.Add(entry.kind, entry.path, std::string(entry.bytes))) {
        // Reports the later of the two entries, with the drawing and the line of the part that it
        // came from.
        throw BakeError(entry.file, entry.line, fmt::format("there already is a sprite '{}'", entry.path));
      }
    }
  }
}

}  // namespace kiru::bake
