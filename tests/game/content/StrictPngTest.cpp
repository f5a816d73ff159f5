// Every shipped picture decodes with libpng at its strictest: a warning, a
// benign error (a bad CRC, a short palette), a palette index past the
// palette or data after the end fails the file, as it would in a stricter
// program than ours.
#include <gtest/gtest.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/content/Content.h"
#include "support/TempPath.h"

namespace content {
namespace {

struct Strict {
    std::string problem;
    jmp_buf jump;
};

void OnError(png_structp png, png_const_charp message) {
    auto* s = static_cast<Strict*>(png_get_error_ptr(png));
    s->problem = message;
    std::longjmp(s->jump, 1);
}
void OnWarning(png_structp png, png_const_charp message) {
    auto* s = static_cast<Strict*>(png_get_error_ptr(png));
    if (s->problem.empty()) s->problem = std::string("warning: ") + message;
}

// The reading itself, in a frame of its own: libpng's errors longjmp out of
// it, so no local of the frame that called setjmp changes after it.
[[gnu::noinline]] void ReadRows(png_structp png, png_infop info, FILE* in, Strict& s, std::vector<png_byte>& row) {
    png_set_benign_errors(png, 0);  // what libpng forgives by default is an error here
    png_set_check_for_invalid_index(png, 1);
    png_init_io(png, in);
    png_read_info(png, info);
    const png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
    // libpng lets an index equal to the palette's length through, so
    // palette pixels are held against the palette here, one byte each.
    png_colorp palette = nullptr;
    int colours = 0;
    const bool indexed = png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE;
    if (indexed) {
        png_get_PLTE(png, info, &palette, &colours);
        png_set_packing(png);
    }
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    row.resize(png_get_rowbytes(png, info));
    for (int p = 0; p < passes; ++p)
        for (png_uint_32 y = 0; y < h; ++y) {
            png_read_row(png, row.data(), nullptr);
            for (png_uint_32 x = 0; indexed && x < w && s.problem.empty(); ++x)
                if (row[x] >= colours)
                    s.problem =
                        "palette index " + std::to_string(row[x]) + " past its " + std::to_string(colours) + " colours";
        }
    png_read_end(png, nullptr);
    if (std::fgetc(in) != EOF && s.problem.empty()) s.problem = "data after IEND";
}

// Only the jump in this frame, kept apart from the caller's strings.
[[gnu::noinline]] void ReadGuarded(png_structp png, png_infop info, FILE* in, Strict& s, std::vector<png_byte>& row) {
    if (setjmp(s.jump) == 0) ReadRows(png, info, in, s, row);
}

// Empty when the whole file reads cleanly, else what libpng said first.
std::string StrictRead(const std::filesystem::path& file) {
    std::unique_ptr<FILE, int (*)(FILE*)> in(std::fopen(file.c_str(), "rb"), std::fclose);
    if (!in) return "cannot open";
    Strict s;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &s, OnError, OnWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return "out of memory";
    }
    std::vector<png_byte> row;  // outside the jump: freed however the reading ends
    ReadGuarded(png, info, in.get(), s, row);
    png_destroy_read_struct(&png, &info, nullptr);
    return s.problem;
}

TEST(ShippedPictures, EveryPictureReadsCleanlyWithAStrictReader) {
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Assets().Root())) {
        if (!entry.is_regular_file()) continue;
        const auto ext = entry.path().extension().string();
        ASSERT_NE(ext, ".jpg") << entry.path() << ": JPEGs need a strict reader here too";
        if (ext != ".png") continue;
        EXPECT_EQ(StrictRead(entry.path()), "") << entry.path();
        ++count;
    }
    EXPECT_GT(count, 60u);
}

// The reader itself refuses what the broken pictures held: a pixel past the
// end of a short palette.
TEST(ShippedPictures, TheStrictReaderRefusesAPaletteIndexPastThePalette) {
    const auto file = testsupport::ProcessTempPath("strict_png_bad_index.png");
    {
        std::unique_ptr<FILE, int (*)(FILE*)> out(std::fopen(file.c_str(), "wb"), std::fclose);
        ASSERT_TRUE(out);
        png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png_create_info_struct(png);
        ASSERT_TRUE(png && info);
        if (setjmp(png_jmpbuf(png)) == 0) {
            png_init_io(png, out.get());
            png_set_IHDR(png, info, 4, 1, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                         PNG_FILTER_TYPE_DEFAULT);
            png_color palette[2] = {{0, 0, 0}, {255, 255, 255}};
            png_set_PLTE(png, info, palette, 2);
            png_set_check_for_invalid_index(png, 0);  // let the writer write the fault
            png_write_info(png, info);
            png_byte row[4] = {0, 1, 2, 1};  // 2: one past the end, as the broken pictures had
            png_write_row(png, row);
            png_write_end(png, nullptr);
        }
        png_destroy_write_struct(&png, &info);
    }
    const std::string problem = StrictRead(file);
    std::filesystem::remove(file);
    EXPECT_EQ(problem, "palette index 2 past its 2 colours");
}

}  // namespace
}  // namespace content
