/*
 * Pins how file URLs turn into absolute paths and back. ToPath gives a normalized path or nullopt,
 * and FromPath must produce escaped text that ToPath reads back as the same path.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/res/FileUrl.h"

using engine::FileUrl;
namespace fs = std::filesystem;

TEST(FileUrl, LocalUrlsGiveAbsolutePaths) {
    struct Case {
        const char* url;
        std::optional<fs::path> path;
    };
    // The scheme and the host localhost match in any letter case, and a query or fragment is cut
    // off. Escapes are decoded before dots are resolved, so /a/%2e%2e/b becomes /b. Another scheme
    // or host, a relative path, a broken escape such as %4 and an encoded null byte all give
    // nullopt.
    for (const Case& c : {
             Case{"file:///home/p/mod/song.mp3", fs::path("/home/p/mod/song.mp3")},
             Case{"FILE:///a/b.png", fs::path("/a/b.png")},
             Case{"file://localhost/a/b.png", fs::path("/a/b.png")},
             Case{"file://LocalHost/a", fs::path("/a")},
             Case{"file:/a/b.png", fs::path("/a/b.png")},
             Case{"file:///a/My%20Song%E6%AD%8C.mp3", fs::path("/a/My Song歌.mp3")},
             Case{"file:///a/b.png?x=1#top", fs::path("/a/b.png")},
             Case{"file:///a/./c/../b.png", fs::path("/a/b.png")},
             Case{"file:///a/%2e%2e/b", fs::path("/b")},
             Case{"http://example.com/a.mp3", std::nullopt},
             Case{"https:///a.mp3", std::nullopt},
             Case{"/a/b.mp3", std::nullopt},
             Case{"fil:///a", std::nullopt},
             Case{"file://server/share/a.mp3", std::nullopt},
             Case{"file://localhost.evil/a", std::nullopt},
             Case{"file://", std::nullopt},
             Case{"file:relative/a.mp3", std::nullopt},
             Case{"file:///a/%zz", std::nullopt},
             Case{"file:///a/%4", std::nullopt},
             Case{"file:///a/%00.mp3", std::nullopt},
             Case{"", std::nullopt},
         }) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(FileUrl::ToPath(c.url), c.path);
    }
    EXPECT_TRUE(FileUrl::IsFileUrl("File:///x"));
    EXPECT_FALSE(FileUrl::IsFileUrl("ftp://x"));
}

TEST(FileUrl, PathsRoundTripThroughUrls) {
    // Some of these names hold characters with a meaning in URLs. An unescaped # or ? would make
    // ToPath cut the path there, and a bare % would read as a broken escape.
    for (const char* p : {"/home/p/mod/My Song.mp3", "/a/漫画/封面.png", "/a/100%/#1?.ogg", "/a/b+c&d=e.png", "/"}) {
        SCOPED_TRACE(p);
        std::string url = FileUrl::FromPath(p);
        EXPECT_TRUE(url.starts_with("file:///")) << url;
        EXPECT_EQ(url.find(' '), std::string::npos) << url;
        EXPECT_EQ(FileUrl::ToPath(url), std::optional<fs::path>(fs::path(p)));
    }
    EXPECT_EQ(FileUrl::FromPath("/a/My Song.mp3"), "file:///a/My%20Song.mp3");
    // A relative path is taken from the current folder.
    EXPECT_EQ(FileUrl::ToPath(FileUrl::FromPath("x/y.png")), std::optional<fs::path>(fs::current_path() / "x/y.png"));
}
