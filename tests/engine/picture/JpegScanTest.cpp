// A progressive JPEG is decoded over again for every scan it holds: the gate
// counts them before the decoder sees the file.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <string>
#include <vector>

#include "engine/picture/ImageHeader.h"
#include "engine/picture/LazySurface.h"

namespace engine {
namespace {

using Bytes = std::vector<unsigned char>;

void Segment(Bytes& b, unsigned char marker, const Bytes& body) {
    b.insert(b.end(), {0xff, marker, static_cast<unsigned char>((body.size() + 2) >> 8),
                       static_cast<unsigned char>((body.size() + 2) & 0xff)});
    b.insert(b.end(), body.begin(), body.end());
}

// A grey progressive JPEG of w x h with `scans` scans, each followed by a
// little entropy-coded data holding a stuffed 0xff and a restart marker; a
// comment full of scan markers stands before them.
Bytes ProgressiveJpeg(int w, int h, int scans, int commentMarkers = 0) {
    Bytes b{0xff, 0xd8};
    Bytes comment;
    for (int i = 0; i < commentMarkers; ++i) comment.insert(comment.end(), {0xff, 0xda});
    if (commentMarkers) Segment(b, 0xfe, comment);
    Segment(b, 0xdb, Bytes(65, 1));  // quantisation table 0
    Segment(b, 0xc2,
            {8, static_cast<unsigned char>(h >> 8), static_cast<unsigned char>(h), static_cast<unsigned char>(w >> 8),
             static_cast<unsigned char>(w), 1, 1, 0x11, 0});
    // Class 0, table 0: one code of length 2, then the one symbol 0.
    const Bytes dht{0x00, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    Segment(b, 0xc4, dht);
    for (int s = 0; s < scans; ++s) {
        // DC first (Ss 0, Se 0), then AC refinements, again and again.
        const bool dc = s == 0;
        Segment(b, 0xda,
                {1, 1, 0x00, static_cast<unsigned char>(dc ? 0 : 1), static_cast<unsigned char>(dc ? 0 : 63), 0});
        b.insert(b.end(), {0x12, 0xff, 0x00, 0x34, 0xff, 0xd0, 0x56});
    }
    b.insert(b.end(), {0xff, 0xd9});
    return b;
}

TEST(JpegScans, TooManyScansOrTooMuchScanWorkIsRefusedAtTheGate) {
    struct Case {
        const char* what;
        Bytes bytes;
        bool refused;
    };
    const Case cases[] = {
        {"ten scans, as real ones have", ProgressiveJpeg(2048, 2048, 10), false},
        {"the scan limit", ProgressiveJpeg(64, 64, kMaxJpegScans), false},
        {"one scan past it", ProgressiveJpeg(64, 64, kMaxJpegScans + 1), true},
        {"thousands of scans", ProgressiveJpeg(2048, 2048, 5000), true},
        {"32 scans of 4096x4096 (the work limit)", ProgressiveJpeg(4096, 4096, 32), false},
        {"33 scans of 4096x4096", ProgressiveJpeg(4096, 4096, 33), true},
        {"scan markers inside a comment are no scans", ProgressiveJpeg(64, 64, 2, 1000), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ImageCheck check = CheckImage(c.bytes.data(), c.bytes.size(), "logo.jpg");
        EXPECT_EQ(!check.header, c.refused) << check.refusal;
        if (c.refused) {
            EXPECT_EQ(check.refusal.rfind("a JPEG of ", 0), 0u) << check.refusal;
            EXPECT_NE(check.refusal.find("scans over"), std::string::npos);
            // The decoder is never asked, and says why.
            EXPECT_EQ(LazySurface::Decode(c.bytes.data(), c.bytes.size()), nullptr);
            EXPECT_EQ(std::string(IMG_GetError()), check.refusal);
        }
    }
}

}  // namespace
}  // namespace engine
