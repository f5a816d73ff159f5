/*
 * Resolves links in both paths, then compares them component by component.
 */
#include "engine/res/PathInside.h"

#include <system_error>

namespace engine {

namespace fs = std::filesystem;

std::optional<fs::path> PathInside::Resolve(const fs::path& folder, const fs::path& candidate, Root root) {
    std::error_code ec;
    const fs::path base = root == Root::MustExist ? fs::canonical(folder, ec) : fs::weakly_canonical(folder, ec);
    if (ec) return std::nullopt;
    const fs::path resolved = fs::weakly_canonical(candidate, ec);
    if (ec) return std::nullopt;
    const fs::path rel = resolved.lexically_relative(base);
    // From "/mod", "/mod2" is "../mod2" and refused, though a text prefix would match; the folder
    // itself gives "." and passes.
    if (rel.empty() || *rel.begin() == "..") return std::nullopt;
    return resolved;
}

}  // namespace engine
