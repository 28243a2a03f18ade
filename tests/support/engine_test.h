#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/sprite.h"
#include "engine/core/data.h"
#include "engine/engine.h"
#include "engine/scene/node.h"

namespace kiru {

// `file` is where the text claims to have been written.
Data ParseYaml(const std::string& yaml, const std::string& file = "test.yaml");

// How many bytes of the memory pages that `bytes` lies on the process holds in memory now.
size_t BytesInMemory(std::string_view bytes);

// A bare engine for one test. A failure report that the test does not take with TakeFailures fails it.
class EngineTest : public testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  void Step(int frames = 1);
  void Wait(float seconds);

  // An instance of a template's "node", written in place.
  Ref<Node> Build(const std::string& nodeYaml, Ref<Node> parent = {});

  // Content for the test: add it all before anything is loaded.
  void AddDocument(const std::string& path, const std::string& yaml);
  // A plain rectangle of one colour, `size` units large and centred on its pivot.
  void AddSprite(const std::string& path, Vec2 size = {1, 1}, Color color = {}, Vec2 pivotInDrawing = {});
  // The game's own, for anything that shows text.
  void AddFonts();
  void AddToPack(PackKind kind, const std::string& path, std::string bytes);

  std::optional<Engine> engine;

 private:
  PackWriter content_;
};

MATCHER_P2(IsNear2D, x, y, "") { return Distance(Vec2(arg), Vec2(x, y)) < 1e-3f; }

}  // namespace kiru

namespace glm {
template <length_t Count>
std::ostream& operator<<(std::ostream& out, const vec<Count, float>& vector) {
  for (length_t i = 0; i < Count; ++i) out << (i == 0 ? "(" : ", ") << vector[i];
  return out << ")";
}
}  // namespace glm
