/*
 * Gives each test an engine of its own and content made on the spot. YAML text becomes Data, which
 * Build turns into nodes at once and AddDocument packs under a path. The methods that add content
 * all end in AddToPack, which gathers the entries in one writer and mounts the result. Step and
 * Wait move the engine on, and the destructor fails the test if a failure report is left over.
 */
#include "support/engine_test.h"

#include <fcntl.h>
#include <unistd.h>
#include <yaml-cpp/yaml.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/clock.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/scene/template.h"

namespace kiru {
namespace {

constexpr int kSwatchPixels = 4;

Data ToData(const YAML::Node& node, const std::shared_ptr<const std::string>& file) {
  // The parser counts lines from 0, a place from 1.
  const SourcePlace place{file, node.Mark().line + 1};
  if (node.IsScalar()) return Data::Scalar(node.Scalar(), place);
  Data data = node.IsMap() ? Data::Map(place) : node.IsSequence() ? Data::List(place) : Data::Null(place);
  for (const auto& item : node) {
    if (node.IsMap()) {
      data.Set(item.first.Scalar(), ToData(item.second, file));
    } else {
      data.Append(ToData(item, file));
    }
  }
  return data;
}

}  // namespace

Data ParseYaml(const std::string& yaml, const std::string& file) {
  return ToData(YAML::Load(yaml), std::make_shared<std::string>(file));
}

size_t BytesInMemory(std::string_view bytes) {
  const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  const uintptr_t first = reinterpret_cast<uintptr_t>(bytes.data()) / page;
  // Rounded up, so that a page touched only in part counts whole. With pages of 4096, 200 bytes at
  // address 4000 run from page 0 up to, not including, page 2.
  const uintptr_t end = (reinterpret_cast<uintptr_t>(bytes.data()) + bytes.size() + page - 1) / page;
  // An entry of eight bytes for each page of the address space, whose top bit is set while the page is in
  // memory, read eight bytes at a time.
  const int pages = open("/proc/self/pagemap", O_RDONLY);
  if (pages < 0) Fail("cannot open the page map");
  size_t held = 0;
  for (uintptr_t at = first; at < end; ++at) {
    uint64_t entry = 0;
    const auto offset = static_cast<off_t>(at * sizeof entry);
    if (pread(pages, &entry, sizeof entry, offset) != sizeof entry) Fail("cannot read the page map");
    held += (entry >> 63) * page;
  }
  close(pages);
  return held;
}

EngineTest::EngineTest() { engine.emplace(); }

EngineTest::~EngineTest() {
  // The engine goes first, so that failures reported while it shuts down are still caught by the
  // check below.
  engine.reset();
  EXPECT_THAT(TakeFailures(), testing::IsEmpty());
}

void EngineTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) engine->Step();
}

void EngineTest::Wait(float seconds) {
  // Rounded to the nearest frame, since cutting off a product just short of a whole number would
  // lose one.
  Step(static_cast<int>(std::lround(seconds * Clock::kFramesPerSecond)));
}

Ref<Node> EngineTest::Build(const std::string& nodeYaml, Ref<Node> parent) {
  return Template::FromData(ParseYaml(nodeYaml))->Instantiate(parent);
}

void EngineTest::AddDocument(const std::string& path, const std::string& yaml) {
  AddToPack(PackKind::Document, path, ParseYaml(yaml, path + ".yaml").Encode());
}

void EngineTest::AddSprite(const std::string& path, Vec2 size, Color color, Vec2 pivotInDrawing) {
  Bitmap swatch{kSwatchPixels, kSwatchPixels, {}};
  for (int i = 0; i < kSwatchPixels * kSwatchPixels; ++i) {
    for (const float channel : {color.r, color.g, color.b, 1.0f}) {
      // Colours are multiplied by alpha, and the 1 in the list becomes alpha itself: (1, 0.5, 0)
      // at alpha 0.5 gives 128, 64, 0, 128.
      swatch.rgba.push_back(static_cast<uint8_t>(std::lround(channel * color.a * 255)));
    }
  }
  AddToPack(PackKind::Texture, path, Texture::Encode(swatch));
  const SpriteShape shape{{{}, Vec2(kSwatchPixels)}, Rect::FromCenter({}, size), pivotInDrawing, {}};
  // The second field is the path up to its last slash: "ui/button" gives "ui", and a path without
  // a slash gives itself.
  AddToPack(PackKind::Sprite, path, SpriteRecord{path, path.substr(0, path.rfind('/')), shape}.Encode());
}

void EngineTest::AddFonts() {
  const auto read = [](const char* file) {
    return (std::ostringstream() << std::ifstream(file, std::ios::binary).rdbuf()).str();
  };
  AddToPack(PackKind::Font, "fonts/latin", read(KIRU_LATIN_FONT));
  AddToPack(PackKind::Font, "fonts/chinese", read(KIRU_CHINESE_FONT));
}

void EngineTest::AddToPack(PackKind kind, const std::string& path, std::string bytes) {
  content_.Add(kind, path, std::move(bytes));
  // The process id keeps test programs that run side by side from writing to the same file.
  const std::string file = fmt::format("{}kiru-test-{}.pack", testing::TempDir(), getpid());
  // Writes everything added so far, not just the new entry, so the pack mounted last is complete.
  content_.Write(file);
  Assets().Mount(Pack(file));
  std::filesystem::remove(file);
}

}  // namespace kiru
