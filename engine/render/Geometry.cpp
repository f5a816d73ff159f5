/*
 * Turns fill amounts, ring shares and polygon corners into plain coordinates, without touching a
 * renderer. Straight fills become one quad, radial fills a fan around the centre, and rings a
 * chain of quads. Texture coordinates of a fill are measured against the full rect, so a partial
 * fill cuts the picture instead of squeezing it.
 */
#include "engine/render/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine::render {

namespace {

constexpr float kPi = 3.14159265358979f;

// The order of the six vertices matters: index 0 is the (x0, y0) corner and index 2 the (x1, y1)
// corner, and Painter::DrawFilled reads the covered part back from those two.
void Quad(std::vector<Vertex2>& out, const RectF& full, float x0, float y0, float x1, float y1) {
    auto uv = [&](float x, float y) {
        return Vertex2{x, y, full.w > 0 ? (x - full.x) / full.w : 0, full.h > 0 ? (y - full.y) / full.h : 0};
    };
    Vertex2 a = uv(x0, y0), b = uv(x1, y0), c = uv(x1, y1), d = uv(x0, y1);
    out.insert(out.end(), {a, b, c, a, c, d});
}

}  // namespace

std::vector<Vertex2> FillTriangles(const RectF& r, FillKind kind, float amount, int origin, bool clockwise) {
    std::vector<Vertex2> out;
    // Written as a negated comparison so that a NaN amount is refused as well.
    if (!(amount > 0) || r.w <= 0 || r.h <= 0) return out;
    amount = std::min(amount, 1.0f);
    if (kind == FillKind::Horizontal) {
        float w = r.w * amount;
        if (origin == 1) Quad(out, r, r.x + r.w - w, r.y, r.x + r.w, r.y + r.h);
        else Quad(out, r, r.x, r.y, r.x + w, r.y + r.h);
        return out;
    }
    if (kind == FillKind::Vertical) {
        float h = r.h * amount;
        if (origin == 1) Quad(out, r, r.x, r.y, r.x + r.w, r.y + h);
        else Quad(out, r, r.x, r.y + r.h - h, r.x + r.w, r.y + r.h);
        return out;
    }
    if (amount >= 1.0f) {
        Quad(out, r, r.x, r.y, r.x + r.w, r.y + r.h);
        return out;
    }
    // Radial: a fan from the centre, its rim clipped to the rect.
    const float cx = r.x + r.w / 2, cy = r.y + r.h / 2, hw = r.w / 2, hh = r.h / 2;
    static constexpr float dirs[4][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    // The mask keeps any origin inside the table: 5 acts as 1.
    const float ox = dirs[origin & 3][0], oy = dirs[origin & 3][1];
    const float sign = clockwise ? 1.0f : -1.0f;
    // Turns the origin direction by t. As y grows downwards, a positive angle runs clockwise on
    // screen: from the top (0, -1), a quarter turn gives (1, 0), the right.
    auto direction = [&](float t, float& dx, float& dy) {
        float c = std::cos(t), s = std::sin(t) * sign;
        dx = ox * c - oy * s;
        dy = ox * s + oy * c;
    };
    auto rim = [&](float t) {
        float dx, dy;
        direction(t, dx, dy);
        // The ray ends at the side it meets first. In a 100x50 rect at 45 degrees, tx is 70.7 and
        // ty 35.4, so the point lies 25 right and 25 down. A ray parallel to a side gets a huge
        // distance there instead of a division by zero.
        float tx = std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e30f;
        float ty = std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e30f;
        float k = std::min(tx, ty);
        float x = cx + dx * k, y = cy + dy * k;
        return Vertex2{x, y, (x - r.x) / r.w, (y - r.y) / r.h};
    };
    const float sweep = amount * 2 * kPi;
    std::vector<float> angles{0.0f};
    const float corners[4][2] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
    for (const auto& c : corners) {
        // Angle of the corner measured from the origin in the sweep's sense.
        float along = c[0] * ox + c[1] * oy;
        float across = (c[1] * ox - c[0] * oy) * sign;
        float t = std::atan2(across, along);
        if (t < 0) t += 2 * kPi;
        // A corner inside the sweep needs its own rim point, or the triangle would cut straight
        // across it. A square filled clockwise from the top by 0.25 passes one corner, at 45
        // degrees, and gets two triangles.
        if (t < sweep) angles.push_back(t);
    }
    angles.push_back(sweep);
    std::sort(angles.begin(), angles.end());
    const Vertex2 centre{cx, cy, 0.5f, 0.5f};
    for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
        if (angles[i + 1] - angles[i] <= 0) continue;
        out.insert(out.end(), {centre, rim(angles[i]), rim(angles[i + 1])});
    }
    return out;
}

void PolygonPoint(float cx, float cy, float r, int i, int n, float& x, float& y) {
    float t = -kPi / 2 + 2 * kPi * static_cast<float>(i) / static_cast<float>(std::max(n, 1));
    x = cx + r * std::cos(t);
    y = cy + r * std::sin(t);
}

std::vector<Vertex2> RingSector(float cx, float cy, float r, float innerRatio, float share, int segments) {
    std::vector<Vertex2> out;
    share = std::clamp(share, 0.0f, 1.0f);
    if (share <= 0 || r <= 0) return out;
    const float ri = r * std::clamp(innerRatio, 0.0f, 0.99f);
    // 96 segments at share 0.25 give 24 steps. The angle is divided by the steps actually used, so
    // the last one ends exactly on the share.
    int steps = std::max(1, static_cast<int>(std::ceil(segments * share)));
    auto at = [&](float rad, int k) {
        float t = -kPi / 2 + 2 * kPi * share * static_cast<float>(k) / static_cast<float>(steps);
        return Vertex2{cx + rad * std::cos(t), cy + rad * std::sin(t), 0, 0};
    };
    for (int k = 0; k < steps; ++k) {
        Vertex2 o0 = at(r, k), o1 = at(r, k + 1), i0 = at(ri, k), i1 = at(ri, k + 1);
        out.insert(out.end(), {o0, o1, i1, o0, i1, i0});
    }
    return out;
}

}  // namespace engine::render
