#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

// The walks over a canvas's nodes. They share one idea of what belongs to the canvas and in which order, so
// that what is drawn in front is also pressed first.
namespace kiru {

class Canvas;
class Node;
class Painter;

// Whether the canvas is only a part of one above it.
bool IsDrawnInTurn(const Canvas& canvas);

void ClaimCanvasGuests(Canvas& canvas);
void PaintCanvas(Canvas& canvas, Painter& painter);
// From back to front.
std::vector<Ref<Node>> CanvasTargetsAt(Canvas& canvas, Vec2 worldPoint);

}  // namespace kiru
