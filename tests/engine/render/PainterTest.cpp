/*
 * Draws through a Painter into a small in-memory surface and judges the result by reading pixels
 * back. The fixture stacks a surface, a software renderer on it and a painter on that, and the
 * tests compare lit areas or single colours with what the geometry predicts. Two tests look past
 * the pixels: one at the rasteriser's running count, to show that labels are cached, the other at
 * the captured log, to show that a failed decode is reported once.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/core/Log.h"
#include "engine/picture/Sprite.h"
#include "engine/render/Painter.h"
#include "support/TempPath.h"

namespace engine::render {
namespace {

// A solid picture encoded as PNG.
std::vector<unsigned char> Png(int w, int h, uint32_t rgba) {
    // IMG_SavePNG writes to a path, so the bytes take a detour through a temporary file, which is
    // removed once it has been read back.
    auto file = testsupport::ProcessTempPath("lazy_draw.png");
    EXPECT_EQ(IMG_SavePNG(SolidSprite(w, h, rgba)->surface, file.string().c_str()), 0);
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(file);
    return b;
}

// A software renderer over a black RGBA surface.
class Canvas : public ::testing::Test {
protected:
    static constexpr int kW = 200, kH = 120;
    void SetUp() override {
        // The order matters: the renderer draws straight into surface_ and the painter draws
        // through the renderer. TearDown undoes this in reverse, so nothing outlives what it draws
        // on. The renderer does not own the surface, which is why it is freed separately.
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_TRUE(renderer_);
        painter_ = std::make_unique<Painter>(renderer_);
        Clear();
    }
    void TearDown() override {
        painter_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    void Clear() {
        // Opaque black, so that red stays at 0 wherever nothing has been drawn and Lit counts only
        // new drawing.
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    SDL_Color At(int x, int y) const {
        // pitch is in bytes, so the row is found on a byte pointer before the cast to 32-bit
        // pixels. There is no bounds check; callers stay within kW x kH.
        auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch);
        SDL_Color c;
        SDL_GetRGBA(row[x], surface_->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }
    // Pixels inside the rect that are lit (red channel over half).
    int Lit(const SDL_Rect& r) const {
        int n = 0;
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x) n += At(x, y).r > 127;
        return n;
    }
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Painter> painter_;
};

// The rect has 16000 pixels, so half is 8000, with 320 allowed for edges. The total and the count
// within the expected half must both come near 8000: the first alone would accept the wrong side,
// the second alone would accept a full image.
TEST_F(Canvas, FilledImageAtHalfCoversHalfItsRect) {
    const RectF rect{20, 10, 160, 100};
    const SDL_Rect area{20, 10, 160, 100};
    const int full = 160 * 100;
    struct Case {
        FillKind kind;
        int origin;
        SDL_Rect litHalf;
    } cases[] = {
        {FillKind::Horizontal, 0, {20, 10, 80, 100}},   // from the left
        {FillKind::Horizontal, 1, {100, 10, 80, 100}},  // from the right
        {FillKind::Vertical, 0, {20, 60, 160, 50}},     // from the bottom
        {FillKind::Vertical, 1, {20, 10, 160, 50}},     // from the top
        {FillKind::Radial360, 0, {20, 10, 80, 100}},    // from the bottom, clockwise: the left half
    };
    Sprite white = SolidSprite(8, 8, 0xffffffff);
    for (const auto& c : cases) {
        // A null sprite is filled as a flat colour and must be cut to the same shape as a real
        // picture.
        for (const Sprite& sprite : {Sprite{}, white}) {
            Clear();
            painter_->DrawFilled(sprite, rect, Color::White(), c.kind, 0.5f, c.origin, true);
            // Names the failing case as one number: kind times ten plus origin.
            SCOPED_TRACE(static_cast<int>(c.kind) * 10 + c.origin);
            EXPECT_NEAR(Lit(area), full / 2, full / 50);
            EXPECT_NEAR(Lit(c.litHalf), full / 2, full / 50);
        }
    }
    Clear();
    // A quarter turn clockwise from the bottom sweeps the bottom-left quarter, 80 x 50 = 4000
    // pixels.
    painter_->DrawFilled(white, rect, Color::White(), FillKind::Radial360, 0.25f, 0, true);
    EXPECT_NEAR(Lit(area), full / 4, full / 50);
    EXPECT_NEAR(Lit({20, 60, 80, 50}), full / 4, full / 50);  // bottom-left quarter
    Clear();
    // An amount of zero must light no pixel at all, so this check has no tolerance.
    painter_->DrawFilled(white, rect, Color::White(), FillKind::Horizontal, 0.0f, 0, true);
    EXPECT_EQ(Lit(area), 0);
}

TEST_F(Canvas, SpriteIsTintedByTheImageColour) {
    // The tint multiplies the picture, so white times red leaves pure red.
    painter_->DrawSprite(SolidSprite(4, 4, 0xffffffff), {0, 0, 50, 50}, Color{1, 0, 0, 1});
    SDL_Color c = At(25, 25);
    EXPECT_EQ(c.r, 255);
    EXPECT_EQ(c.g, 0);
    painter_->DrawSprite(nullptr, {100, 0, 50, 50}, Color{0, 0, 1, 1});  // no sprite: a flat rect
    EXPECT_EQ(At(125, 25).b, 255);
}

TEST_F(Canvas, ClipKeepsDrawingInsideTheList) {
    painter_->PushClip({0, 0, 50, 50});
    painter_->FillRect({0, 0, 200, 120}, Color::White());
    painter_->PopClip();
    // The fill asks for the whole surface, but only the 50 x 50 clip, 2500 pixels, may light up.
    EXPECT_EQ(Lit({0, 0, 50, 50}), 2500);
    EXPECT_EQ(Lit({50, 0, 150, 120}), 0);
}

TEST_F(Canvas, UnchangedLabelIsRasterisedOnce) {
    TextStyle style;
    style.color = Color::White();
    painter_->DrawText("第一卷", style, {0, 0, 200, 60});
    painter_->EndFrame();
    // The count belongs to the class and not to this painter, so other drawing in the process adds
    // to it and only differences mean anything. The cached label has to survive EndFrame for the
    // second draw to add nothing, while a changed text adds exactly one.
    long long before = TextRasterizer::Count();
    painter_->DrawText("第一卷", style, {0, 0, 200, 60});
    painter_->EndFrame();
    EXPECT_EQ(TextRasterizer::Count(), before);
    EXPECT_GT(Lit({0, 0, 200, 60}), 50);
    painter_->DrawText("第二卷", style, {0, 0, 200, 60});
    EXPECT_EQ(TextRasterizer::Count(), before + 1);
}

TEST_F(Canvas, APictureDecodesOnItsFirstDrawAndABrokenOneDrawsTheCheck) {
    LogCapture log;
    auto good = Png(8, 8, 0x00ff00ff);
    Sprite green = LoadSpriteFromBytes(good.data(), good.size(), "green");
    auto bad = good;
    // A PNG signature takes 8 bytes and the IHDR chunk 25, together 33. The header stays readable,
    // but the bytes added next are no valid chunk, so decoding the picture itself fails.
    bad.resize(33);  // signature and IHDR only
    bad.insert(bad.end(), 40, 0x5a);
    Sprite broken = LoadSpriteFromBytes(bad.data(), bad.size(), "broken");
    // Loading accepts the broken picture too; its failure only shows once it is drawn. A null
    // sprite here would be drawn as a flat rect instead.
    ASSERT_TRUE(green && broken);

    painter_->DrawSprite(green, {0, 0, 40, 40}, Color{1, 1, 1, 1});
    painter_->DrawSprite(broken, {60, 0, 40, 40}, Color{1, 1, 1, 1});
    painter_->DrawSprite(broken, {60, 40, 20, 20}, Color{1, 1, 1, 1});  // another size: still one decode
    painter_->EndFrame();
    auto magenta = [&](int x0, int y0, int w, int h) {
        int n = 0;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) {
                SDL_Color c = At(x, y);
                n += c.r > 200 && c.g < 50 && c.b > 200;
            }
        return n;
    };
    EXPECT_GT(At(20, 20).g, 200);
    EXPECT_LT(At(20, 20).r, 50);
    // The thresholds are a quarter of each area, 400 of 1600 and 100 of 400 pixels, which leaves
    // room for the squares of the check that are not magenta.
    EXPECT_GT(magenta(60, 0, 40, 40), 400);
    EXPECT_GT(magenta(60, 40, 20, 20), 100);
    int errors = 0;
    for (const auto& e : log.Entries()) errors += e.level == LogLevel::Error;
    // The broken sprite was drawn twice, at two sizes, yet only one error may appear: the failure
    // is remembered, not retried on each draw.
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Failed to load image: broken"));
}

}  // namespace
}  // namespace engine::render
