/*
 * Checks that case folding, comparison, prefix tests and extension lookup touch ASCII letters
 * only.
 */
#include <gtest/gtest.h>

#include "engine/core/AsciiCase.h"

using engine::AsciiCase;

TEST(AsciiCaseTest, FoldsOnlyTheAsciiLetters) {
    EXPECT_EQ(AsciiCase::Lower("Music PACKS-09_Z"), "music packs-09_z");
    EXPECT_EQ(AsciiCase::Lower("晨光ÄB"), "晨光Äb") << "UTF-8 bytes stay as they are";
    EXPECT_TRUE(AsciiCase::Equal("MusicPacks", "musicpacks"));
    EXPECT_FALSE(AsciiCase::Equal("MusicPack", "MusicPacks"));
    // '@' and '`' differ by 0x20, just as 'A' and 'a' do, so folding by that bit without a range
    // check would make them equal.
    EXPECT_FALSE(AsciiCase::Equal("@", "`")) << "neighbours of the letters are not letters";
    EXPECT_FALSE(AsciiCase::Equal("[", "{"));
    EXPECT_TRUE(AsciiCase::StartsWith("FILE:///a", "file:"));
    EXPECT_FALSE(AsciiCase::StartsWith("fil", "file:"));
}

// Only the last dot of the last path part counts, and a leading dot starts no extension.
TEST(AsciiCaseTest, ExtensionIsLowerCasedWithItsDot) {
    const struct {
        const char* name;
        const char* extension;
    } cases[] = {{"cover.PNG", ".png"}, {"a/b.c/song.Mp3", ".mp3"},
                 {"a.b/README", ""},    {"archive.tar.GZ", ".gz"},
                 {".hidden", ""},       {"", ""},
                 {"封面.JPG", ".jpg"}};
    for (const auto& c : cases) EXPECT_EQ(AsciiCase::Extension(c.name), c.extension) << c.name;
}
