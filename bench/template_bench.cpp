#include "allocation_meter.h"
#include "drive/driver.h"
#include "engine/scene/template.h"

namespace kiru {
namespace {

int CountNodes(const Node& node) {
  int count = 1;
  for (int i = 0; i < node.ChildCount(); ++i) count += CountNodes(*node.Child(i));
  return count;
}

size_t CountComponents(const Node& node) {
  size_t count = node.Components().size();
  for (int i = 0; i < node.ChildCount(); ++i) count += CountComponents(*node.Child(i));
  return count;
}

// A role, the largest thing that the game makes often. Each iteration makes one, with its creation callbacks,
// destroys it and steps the frame that frees it.
void InstantiateATemplate(benchmark::State& state) {
  Driver driver;
  driver.LaunchEmpty();
  const Ref<Template> role = Assets().Require<Template>("roles/rabbit");
  for (auto _ : state) {
    role->Instantiate()->Destroy();
    driver.Step();
  }
  state.counters["nodes"] = static_cast<double>(CountNodes(role->Root()));
  state.counters["components"] = static_cast<double>(CountComponents(role->Root()));
}
BENCHMARK(InstantiateATemplate)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kiru
