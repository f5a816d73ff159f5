// Pictures keep their file until something reads their pixels.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/picture/ImageHeader.h"
#include "engine/picture/Sprite.h"
#include "support/TempPath.h"

namespace engine {
namespace {

using Bytes = std::vector<unsigned char>;

// A solid w x h picture encoded as PNG (or JPEG).
Bytes Encoded(int w, int h, uint32_t rgba, bool jpeg = false) {
    Sprite solid = SolidSprite(w, h, rgba);
    // The encoders write to a path, so the bytes make a round trip through a temp file. Its name
    // depends on size and format alone: two calls with the same ones share a path, which works
    // because each call removes its file before it returns.
    auto file =
        testsupport::ProcessTempPath("lazy_" + std::to_string(w) + "x" + std::to_string(h) + (jpeg ? ".jpg" : ".png"));
    EXPECT_EQ(jpeg ? IMG_SaveJPG(solid->surface, file.string().c_str(), 90)
                   : IMG_SavePNG(solid->surface, file.string().c_str()),
              0);
    std::ifstream in(file, std::ios::binary);
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(file);
    return bytes;
}

// The signature and IHDR of a real PNG followed by rubbish: the header reads, the body never decodes.
Bytes BrokenBody(int w, int h) {
    Bytes b = Encoded(w, h, 0xff0000ff);
    // 33 bytes are the 8 of the signature, 4 of chunk length, 4 of chunk type, 13 of IHDR data and
    // 4 of checksum, so the cut falls exactly behind a whole header.
    b.resize(33);
    for (int i = 0; i < 64; ++i) b.push_back(static_cast<unsigned char>(i * 37));
    return b;
}

// Counts the entries that are both at Error level and contain the text; each match adds a bool, 0
// or 1. A count, unlike Contains, can show that a message came once and not twice.
int ErrorLines(const LogCapture& log, const std::string& text) {
    int n = 0;
    for (const auto& e : log.Entries()) n += e.level == LogLevel::Error && e.text.find(text) != std::string::npos;
    return n;
}

// Reads the first four bytes as one Uint32, so the surface must be non-null and have 32-bit
// pixels. The format then sorts the channels out, whatever their order.
SDL_Color FirstPixel(SDL_Surface* s) {
    SDL_Color c{};
    SDL_GetRGBA(*static_cast<const Uint32*>(s->pixels), s->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

TEST(LazySprite, HeadersGiveTheSizeWithoutDecoding) {
    const Bytes png = Encoded(7, 3, 0x00ff00ff);
    const Bytes jpeg = Encoded(9, 5, 0x0000ffff, true);
    struct Case {
        const char* what;
        Bytes bytes;
        std::optional<ImageSize> size;
    };
    Bytes noIhdr = png;
    // Byte 12 is the first letter of the first chunk's type, behind 8 bytes of signature and 4 of
    // length, so the chunk no longer calls itself IHDR.
    noIhdr[12] = 'X';
    Bytes zeroWide = png;
    // Bytes 16 to 19 are the width, the first field of the IHDR data.
    zeroWide[16] = zeroWide[17] = zeroWide[18] = zeroWide[19] = 0;
    Bytes jpegCut(jpeg.begin(), jpeg.begin() + 20);  // ends inside the segments before the frame header
    Bytes jpegWithFill = jpeg;
    jpegWithFill.insert(jpegWithFill.begin() + 2, {0xff, 0xff});  // fill bytes before the first marker
    const Case cases[] = {
        {"png", png, ImageSize{7, 3}},
        {"jpeg", jpeg, ImageSize{9, 5}},
        {"jpeg with fill bytes", jpegWithFill, ImageSize{9, 5}},
        {"png cut in its IHDR", Bytes(png.begin(), png.begin() + 30), std::nullopt},
        {"png without IHDR first", noIhdr, std::nullopt},
        {"png of width 0", zeroWide, std::nullopt},
        {"jpeg cut before its frame", jpegCut, std::nullopt},
        {"text", Bytes{'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c'}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto header = ReadImageHeader(c.bytes.data(), c.bytes.size());
        // An assertion that stops here, since c.size is dereferenced below whenever a header was
        // read.
        ASSERT_EQ(header.has_value(), c.size.has_value());
        if (header) {
            EXPECT_EQ(header->size.width, c.size->width);
            EXPECT_EQ(header->size.height, c.size->height);
        }
    }
}

TEST(LazySprite, PixelsDecodeOnFirstReadAndStayTheSame) {
    LogCapture log;
    for (bool jpeg : {false, true}) {
        SCOPED_TRACE(jpeg ? "jpeg" : "png");
        const Bytes b = Encoded(6, 4, 0xff0000ff, jpeg);
        Sprite s = LoadSpriteFromBytes(b.data(), b.size(), "solid");
        ASSERT_TRUE(s);
        EXPECT_EQ(s->width, 6);
        EXPECT_EQ(s->height, 4);
        SDL_Surface* first = s->surface;
        ASSERT_TRUE(first);
        EXPECT_EQ(first->w, 6);
        EXPECT_EQ(first->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_RGBA32));
        // JPEG is lossy, so pure red (255, 0, 0) may come back slightly off; the margins let one
        // check serve both formats.
        EXPECT_GT(FirstPixel(first).r, 240);
        EXPECT_LT(FirstPixel(first).g, 16);
        // A second read must hand out the same surface: a fresh decode would leave the pointer
        // taken above stale.
        EXPECT_EQ(s->surface.get(), first);
    }
    EXPECT_FALSE(log.Contains(LogLevel::Error, ""));
}

TEST(LazySprite, ABodyThatWillNotDecodeIsLoggedOnceAtFirstUseAndReadsAsThePlaceholder) {
    LogCapture log;
    const Bytes b = BrokenBody(40, 30);
    Sprite s = LoadSpriteFromBytes(b.data(), b.size(), "Home/broken");
    ASSERT_TRUE(s);  // the header read: refused only when drawn
    EXPECT_EQ(s->width, 40);
    EXPECT_EQ(s->height, 30);
    EXPECT_EQ(ErrorLines(log, "Failed to load image: Home/broken"), 0);
    // This first read of the surface triggers the failing decode. The next line reads again, and
    // the count of 1 after it shows that the failure is remembered and neither retried nor logged
    // again.
    EXPECT_EQ(s->surface.get(), PlaceholderSprite()->surface.get());
    EXPECT_EQ(s->surface.get(), PlaceholderSprite()->surface.get());
    EXPECT_EQ(ErrorLines(log, "Failed to load image: Home/broken"), 1);
    // Dropping the broken sprite leaves the shared placeholder whole.
    s.reset();
    ASSERT_TRUE(PlaceholderSprite()->surface);
    EXPECT_EQ(PlaceholderSprite()->surface->w, 16);
}

TEST(LazySprite, FilesFromDiskAreLazyAndPlainlyBrokenOnesAreStillRefusedAtLoad) {
    LogCapture log;
    const auto dir = testsupport::ProcessTempPath("lazy_files");
    std::filesystem::create_directories(dir);
    auto write = [&](const char* name, const Bytes& b) {
        std::ofstream(dir / name, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), b.size());
        return dir / name;
    };
    const Bytes png = Encoded(5, 5, 0x336699ff);
    Sprite good = LoadSpriteFromFile(write("good.png", png));
    Sprite broken = LoadSpriteFromFile(write("broken.png", BrokenBody(8, 8)));
    // 20 bytes end right after the width, before the height, so no size can be read and the load
    // itself fails. broken.png has its whole header and therefore loads.
    Sprite cut = LoadSpriteFromFile(write("cut.png", Bytes(png.begin(), png.begin() + 20)));
    Sprite empty = LoadSpriteFromFile(write("empty.png", Bytes{}));
    std::filesystem::remove_all(dir);  // the files are gone: what loaded must not need them again
    ASSERT_TRUE(good);
    // The decode happens here, after the folder was deleted, so it must work from bytes held in
    // memory. 0x99 is the blue byte of 0x336699ff.
    EXPECT_EQ(FirstPixel(good->surface).b, 0x99);
    ASSERT_TRUE(broken);
    EXPECT_EQ(broken->width, 8);
    EXPECT_FALSE(cut);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Failed to load image: " + (dir / "cut.png").string()));
    EXPECT_FALSE(empty);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Failed to load image: " + (dir / "empty.png").string()));
    EXPECT_EQ(ErrorLines(log, "broken.png"), 0);
    EXPECT_EQ(broken->surface.get(), PlaceholderSprite()->surface.get());
    EXPECT_EQ(ErrorLines(log, "broken.png"), 1);
}

TEST(LazySprite, ThreadsReadingAtOnceShareOneDecode) {
    LogCapture log;
    const Bytes good = Encoded(64, 64, 0x808080ff);
    const Bytes bad = BrokenBody(64, 64);
    Sprite a = LoadSpriteFromBytes(good.data(), good.size(), "good");
    Sprite b = LoadSpriteFromBytes(bad.data(), bad.size(), "bad");
    ASSERT_TRUE(a && b);
    // Each thread writes just its own element and the vectors never grow, so the results need no
    // lock; they are read after the joins.
    std::vector<SDL_Surface*> seenA(8), seenB(8);
    // Holds the threads back until all eight exist, so that their first reads fall as close
    // together as possible.
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&, i] {
            while (!go) std::this_thread::yield();
            seenA[i] = a->surface;
            seenB[i] = b->surface;
            // These threads were not started by SDL, so each must release SDL's per-thread data
            // itself before it ends.
            SDL_TLSCleanup();
        });
    go = true;
    for (auto& t : threads) t.join();
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(seenA[i], a->surface.get());
        EXPECT_EQ(seenB[i], PlaceholderSprite()->surface.get());
    }
    // The comparisons above would also hold if every read had given null.
    EXPECT_NE(seenA[0], nullptr);
    EXPECT_EQ(ErrorLines(log, "Failed to load image: bad"), 1);
}

}  // namespace
}  // namespace engine
