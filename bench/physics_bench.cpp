/*
 * Times point queries at random places among 100 or 1,000 rotated colliders, about a third each
 * boxes, circles and polygons. Drawing the random point is part of the measured time.
 */
#include "allocation_meter.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/physics/query.h"
#include "engine/scene/node.h"

namespace kiru {
namespace {

Vec2 RandomPoint() { return {Random().Range(-20.0f, 20.0f), Random().Range(-5.0f, 5.0f)}; }

void PointQuery(benchmark::State& state) {
  Engine engine;
  for (int i = 0; i < state.range(); ++i) {
    const Ref<Node> node = Node::Make("toy");
    node->SetXY(RandomPoint());
    node->SetRotation(Random().Range(0.0f, 360.0f));
    if (i % 3 == 0) node->Add<BoxCollider>();
    if (i % 3 == 1) node->Add<CircleCollider>();
    // The point (0, 0) dents the top edge, so this polygon is concave.
    if (i % 3 == 2) node->Add<PolygonCollider>()->SetPoints({{-1, -1}, {1, -1}, {1, 1}, {0, 0}, {-1, 1}});
  }
  // One array serves all the queries, so the loop makes no new storage for hits.
  std::array<RayHit, 10> hits;
  const AllocationMeter meter(state);
  for (auto _ : state) benchmark::DoNotOptimize(FillHitsAt(RandomPoint(), hits));
}
BENCHMARK(PointQuery)->Arg(100)->Arg(1000);

}  // namespace
}  // namespace kiru
