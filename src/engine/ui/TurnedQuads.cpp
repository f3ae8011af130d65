#include "engine/ui/TurnedQuads.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/Texture.h"

namespace eng {

namespace {

// The texels a quad samples, premultiplied as the compositor holds them; a flat quad has
// none and draws its colour.
struct QuadTexels {
    const uint32_t* texels = nullptr;
    int stride = 0, width = 1, height = 1;
};

// pixman's rounded product of each 8-bit channel of p and a, two channels at a time.
uint32_t MulUn8x4(uint32_t p, uint32_t a) {
    uint32_t rb = (p & 0x00FF00FFu) * a + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    uint32_t ag = ((p >> 8) & 0x00FF00FFu) * a + 0x00800080u;
    ag = (ag + ((ag >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
    return rb | ag;
}

// Source-over of a premultiplied texel, with pixman's rounding.
inline void BlendOver(uint32_t& d, uint32_t p) {
    const uint32_t a = p >> 24;
    if (a == 255)
        d = p;
    else if (p != 0)
        d = p + MulUn8x4(d, 255 - a);
}

bool SameTurnedVertex(const Vertex& a, const Vertex& b) {
    return a.pos == b.pos && a.uv == b.uv && a.color.R8() == b.color.R8() &&
           a.color.G8() == b.color.G8() && a.color.B8() == b.color.B8() &&
           a.color.A8() == b.color.A8();
}

bool SameBytes(Color a, Color b) {
    return a.R8() == b.R8() && a.G8() == b.G8() && a.B8() == b.B8() && a.A8() == b.A8();
}

// Draws the quad q (six vertices, corners 0 1 2 5) into out within each of the boxes. The
// texel steps along a row are whole numbers in fixed point from the row's start, so a pixel
// gets the same texel whichever box it is drawn through.
void SampleQuad(uint32_t* out, int outStride, const QuadTexels& src, const Vertex* q,
                const std::vector<PixelBox>& boxes) {
    const Vertex &c0 = q[0], &c1 = q[1], &c3 = q[5];
    const double e1x = c1.pos.x - c0.pos.x, e1y = c1.pos.y - c0.pos.y;
    const double e3x = c3.pos.x - c0.pos.x, e3y = c3.pos.y - c0.pos.y;
    const double det = e1x * e3y - e1y * e3x;
    if (std::fabs(det) < 1e-6) return;
    // The quad's own coordinates (s along corner 0 to 1, t along 0 to 3) of a point P,
    // both in [0, 1) inside: s = s0 + sX Px + sY Py, and t alike.
    const double sX = e3y / det, sY = -e3x / det, s0 = -(c0.pos.x * sX + c0.pos.y * sY);
    const double tX = -e1y / det, tY = e1x / det, t0 = -(c0.pos.x * tX + c0.pos.y * tY);
    // Texel coordinates: u = u0 + uX Px + uY Py, and v alike.
    const double tw = src.width, th = src.height;
    const double du1 = (c1.uv.x - c0.uv.x) * tw, du3 = (c3.uv.x - c0.uv.x) * tw;
    const double dv1 = (c1.uv.y - c0.uv.y) * th, dv3 = (c3.uv.y - c0.uv.y) * th;
    const double uX = du1 * sX + du3 * tX, uY = du1 * sY + du3 * tY;
    const double u0 = c0.uv.x * tw + du1 * s0 + du3 * t0;
    const double vX = dv1 * sX + dv3 * tX, vY = dv1 * sY + dv3 * tY;
    const double v0 = c0.uv.y * th + dv1 * s0 + dv3 * t0;
    // The texels of the quad's own rectangle only: a centre on its edge rounding out would
    // otherwise take a neighbour's texel in the atlas.
    double ulo = c0.uv.x, uhi = ulo, vlo = c0.uv.y, vhi = vlo, ylo = c0.pos.y, yhi = ylo;
    for (int i : {1, 2, 5}) {
        ulo = std::min<double>(ulo, q[i].uv.x), uhi = std::max<double>(uhi, q[i].uv.x);
        vlo = std::min<double>(vlo, q[i].uv.y), vhi = std::max<double>(vhi, q[i].uv.y);
        ylo = std::min<double>(ylo, q[i].pos.y), yhi = std::max<double>(yhi, q[i].pos.y);
    }
    const auto texelSpan = [](double lo, double hi, double size, int& first, int& last) {
        const int most = static_cast<int>(size) - 1;
        first = std::clamp(static_cast<int>(std::floor(lo * size + 1e-3)), 0, most);
        last = std::clamp(static_cast<int>(std::ceil(hi * size - 1e-3)) - 1, first, most);
    };
    int tx0 = 0, tx1 = 0, ty0 = 0, ty1 = 0;
    texelSpan(ulo, uhi, tw, tx0, tx1);
    texelSpan(vlo, vhi, th, ty0, ty1);
    const Color c = c0.color;
    const uint32_t tr = c.R8(), tg = c.G8(), tb = c.B8(), ta = c.A8();
    if (ta == 0) return;
    uint32_t flat = 0;
    if (!src.texels) {
        flat = MulUn8(tr, ta) | MulUn8(tg, ta) << 8 | MulUn8(tb, ta) << 16 | ta << 24;
        if (flat == 0) return;
    }
    const bool tinted = tr != 255 || tg != 255 || tb != 255;
    const bool faded = ta != 255;
    // The pixels x of a row whose centre's coordinate k0 + kX (x + 0.5) lies in [0, 1).
    const auto inside = [](double k0, double kX, int& lo, int& hi) {
        if (std::fabs(kX) < 1e-12) {
            if (k0 < 0 || k0 >= 1) lo = hi = 0;
            return;
        }
        double a = -k0 / kX, b = (1 - k0) / kX;
        if (a > b) std::swap(a, b);
        lo = std::max(lo, static_cast<int>(std::ceil(a - 0.5)));
        hi = std::min(hi, static_cast<int>(std::ceil(b - 0.5)));
    };
    constexpr double kOne = 65536.0;
    const int64_t stepU = std::llround(uX * kOne), stepV = std::llround(vX * kOne);
    const int rowFirst = static_cast<int>(std::ceil(ylo - 0.5)),
              rowEnd = static_cast<int>(std::ceil(yhi - 0.5));
    for (const PixelBox& box : boxes) {
        for (int y = std::max(rowFirst, box.y0); y < std::min(rowEnd, box.y1); ++y) {
            const double py = y + 0.5;
            int x = box.x0, end = box.x1;
            inside(s0 + sY * py, sX, x, end);
            inside(t0 + tY * py, tX, x, end);
            if (x >= end) continue;
            int64_t u = std::llround((u0 + uY * py + uX * 0.5) * kOne) + stepU * x;
            int64_t v = std::llround((v0 + vY * py + vX * 0.5) * kOne) + stepV * x;
            uint32_t* to = out + static_cast<size_t>(y) * outStride;
            if (!src.texels) {
                for (; x < end; ++x) BlendOver(to[x], flat);
                continue;
            }
            for (; x < end; ++x, u += stepU, v += stepV) {
                const int tx = std::clamp(static_cast<int>(u >> 16), tx0, tx1);
                const int ty = std::clamp(static_cast<int>(v >> 16), ty0, ty1);
                uint32_t p = src.texels[static_cast<size_t>(ty) * src.stride + tx];
                if (p == 0) continue;
                if (tinted)
                    p = MulUn8(p & 0xFF, tr) | MulUn8(p >> 8 & 0xFF, tg) << 8 |
                        MulUn8(p >> 16 & 0xFF, tb) << 16 | (p & 0xFF000000u);
                if (faded) p = MulUn8x4(p, ta);
                BlendOver(to[x], p);
            }
        }
    }
}

// The compositor's copy of texture with the texel rows the quads' corners span made ready,
// a texel of margin either way: the sampler reads no row outside them.
pixman_image_t* QuadsImage(Texture& texture, const Vertex* v, size_t n) {
    float lo = v[0].uv.y, hi = lo;
    for (size_t i = 1; i < n; ++i) lo = std::min(lo, v[i].uv.y), hi = std::max(hi, v[i].uv.y);
    const float th = static_cast<float>(texture.Height());
    return texture.SoftwareImage(static_cast<int>(std::floor(lo * th)) - 1,
                                 static_cast<int>(std::ceil(hi * th)) + 1);
}

}  // namespace

bool AreCompositedQuads(Texture* texture, const Vertex* v, size_t n) {
    if (n == 0 || n % 6 != 0) return false;
    if (texture && !QuadsImage(*texture, v, n)) return false;
    const float tw = texture ? static_cast<float>(texture->Width()) : 0.f,
                th = texture ? static_cast<float>(texture->Height()) : 0.f;
    // Within a twentieth of a pixel, and of a texel: the drawer's corners come from one
    // affine map, so they are off by float rounding only.
    constexpr float kOff = 0.05f;
    for (size_t i = 0; i < n; i += 6) {
        const Vertex* q = v + i;
        if (!SameTurnedVertex(q[0], q[3]) || !SameTurnedVertex(q[2], q[4]) ||
            !SameBytes(q[0].color, q[1].color) || !SameBytes(q[0].color, q[2].color) ||
            !SameBytes(q[0].color, q[5].color))
            return false;
        const auto off = [](float a0, float a1, float a2, float a3) {
            return std::fabs(a0 + a2 - a1 - a3);
        };
        if (off(q[0].pos.x, q[1].pos.x, q[2].pos.x, q[5].pos.x) > kOff ||
            off(q[0].pos.y, q[1].pos.y, q[2].pos.y, q[5].pos.y) > kOff ||
            off(q[0].uv.x, q[1].uv.x, q[2].uv.x, q[5].uv.x) * tw > kOff ||
            off(q[0].uv.y, q[1].uv.y, q[2].uv.y, q[5].uv.y) * th > kOff)
            return false;
    }
    return true;
}

PixelBox CentresWithin(const RectF& area, int w, int h) {
    const auto edge = [](float e) { return static_cast<int>(std::ceil(e - 0.5f)); };
    return {std::max(0, edge(area.x)), std::max(0, edge(area.y)),
            std::min(w, edge(area.x + area.w)), std::min(h, edge(area.y + area.h))};
}

void CompositeQuads(uint32_t* pixels, int stride, const std::vector<PixelBox>& boxes,
                    Texture* texture, const Vertex* v, size_t n) {
    if (boxes.empty()) return;
    QuadTexels src;
    if (texture) {
        if (n == 0) return;
        pixman_image_t* soft = QuadsImage(*texture, v, n);
        if (!soft) return;
        src.texels = pixman_image_get_data(soft);
        src.stride = pixman_image_get_stride(soft) / 4;
        src.width = pixman_image_get_width(soft);
        src.height = pixman_image_get_height(soft);
        if (src.width <= 0 || src.height <= 0) return;
    }
    for (size_t i = 0; i + 6 <= n; i += 6) SampleQuad(pixels, stride, src, v + i, boxes);
}

}  // namespace eng
