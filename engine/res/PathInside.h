#pragma once
#include <filesystem>
#include <optional>

namespace engine {

// Whether a path stays inside a folder once every symbolic link on the way
// (the path's own too) is followed: a link planted in a data or mod folder
// must not carry a read, write or delete elsewhere.
class PathInside {
public:
    enum class Root {
        MustExist,     // a missing folder holds nothing
        MayBeMissing,  // a folder made on first write
    };
    // `candidate` with its links resolved, when it lies inside `folder` (also
    // resolved) or is the folder itself; none when it leads out.
    static std::optional<std::filesystem::path> Resolve(const std::filesystem::path& folder,
                                                        const std::filesystem::path& candidate, Root root);
};

}  // namespace engine
