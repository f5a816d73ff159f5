/*
 * Checks that PathInside::Resolve accepts a candidate only if it lies in the given root once
 * symbolic links are followed. The fixture builds real files and links in a temporary folder, and
 * the root mode decides whether a root that does not exist is allowed. Success gives the resolved
 * path, refusal an empty optional.
 */
#include <gtest/gtest.h>

#include "engine/io/TempDir.h"
#include "engine/res/PathInside.h"

namespace fs = std::filesystem;
using engine::PathInside;

namespace {

// root/ with a file, a folder, a link to each inside and a link out; a
// sibling folder whose name starts with the root's.
struct Tree {
    TempDir tmp;
    // Must stay below tmp: members are initialized in declaration order, and this one uses its
    // path.
    fs::path root = tmp.path() / "root";
    Tree() {
        tmp.Write("root/in.txt", "in");
        tmp.Write("root/sub/deep.txt", "deep");
        tmp.Write("rootless/out.txt", "out");
        fs::create_symlink(root / "in.txt", root / "link-in");
        fs::create_directory_symlink(root / "sub", root / "sub-link");
        fs::create_directory_symlink(tmp.path() / "rootless", root / "link-out");
        fs::create_symlink(tmp.path() / "rootless" / "out.txt", root / "file-out");
    }
};

}  // namespace

TEST(PathInsideTest, LinksAreFollowedBeforeTheFolderIsCompared) {
    Tree t;
    // A candidate need not exist: missing/new.txt is accepted, while link-out/new.txt is refused
    // because its folder leads out. The path of rootless begins with the text of root, so a plain
    // string prefix check would wrongly accept it.
    const struct {
        fs::path candidate;
        bool inside;
    } cases[] = {
        {t.root / "in.txt", true},
        {t.root / "sub/./deep.txt", true},
        {t.root / "missing/new.txt", true},
        {t.root, true},
        {t.root / "link-in", true},
        {t.root / "sub-link/deep.txt", true},
        {t.root / "link-out/out.txt", false},
        {t.root / "link-out/new.txt", false},
        {t.root / "file-out", false},
        {t.root / "../rootless/out.txt", false},
        {t.root / "sub/../../rootless", false},
        {t.tmp.path() / "rootless", false},
        {"/etc/passwd", false},
    };
    for (auto root : {PathInside::Root::MustExist, PathInside::Root::MayBeMissing})
        for (const auto& c : cases)
            EXPECT_EQ(PathInside::Resolve(t.root, c.candidate, root).has_value(), c.inside) << c.candidate;
    EXPECT_EQ(*PathInside::Resolve(t.root, t.root / "link-in", PathInside::Root::MustExist),
              fs::canonical(t.root / "in.txt"));
}

TEST(PathInsideTest, AMissingFolderHoldsNothingUnlessItMayBeMadeLater) {
    Tree t;
    const fs::path later = t.tmp.path() / "later";
    EXPECT_FALSE(PathInside::Resolve(later, later / "a.qsv", PathInside::Root::MustExist));
    EXPECT_TRUE(PathInside::Resolve(later, later / "a.qsv", PathInside::Root::MayBeMissing));
    // Even a root that may be missing does not let dots lead out of it.
    EXPECT_FALSE(PathInside::Resolve(later, later / "../root/in.txt", PathInside::Root::MayBeMissing));
}
