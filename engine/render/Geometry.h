#pragma once
#include <vector>

namespace engine::render {

struct RectF {
    float x = 0, y = 0, w = 0, h = 0;  // y grows downwards
};

// A corner of a textured triangle: position and texture coordinate (0..1).
struct Vertex2 {
    float x, y, u, v;
};

enum class FillKind { Horizontal, Vertical, Radial360 };

// Triangles (three vertices each) covering the part of `rect` that a filled
// image shows at `amount` (clamped to 0..1). Origins: horizontal 0 left, 1
// right; vertical 0 bottom, 1 top; radial 0 bottom, 1 right, 2 top, 3 left.
std::vector<Vertex2> FillTriangles(const RectF& rect, FillKind kind, float amount, int origin, bool clockwise);

// A ring sector from the top, clockwise, over share 0..1 of the circle:
// outer radius r, inner radius r * innerRatio, built from `segments` steps
// per full turn. u/v are 0 (no texture).
std::vector<Vertex2> RingSector(float cx, float cy, float r, float innerRatio, float share, int segments = 96);

// Corner i of a regular n-gon starting at the top, clockwise, at radius r.
void PolygonPoint(float cx, float cy, float r, int i, int n, float& x, float& y);

}  // namespace engine::render
