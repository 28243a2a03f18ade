/*
 * Hands out unit and map object numbers from two separate counters, raised before use, so that 0
 * is left for "none".
 */
#include "engine/core/global.h"
#include "framework/events/kiru_index.h"
#include "framework/events/map_index.h"

namespace kiru {
namespace {

struct IndexCounters {
  int units = 0;
  int mapObjects = 0;
};

}  // namespace

KiruIndex KiruIndex::CreateNew() { return {++Global<IndexCounters>().units}; }

MapIndex MapIndex::CreateNew() { return {++Global<IndexCounters>().mapObjects}; }

}  // namespace kiru
