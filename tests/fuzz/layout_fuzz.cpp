// The layout loader over one input: the text is the scene, and every part it
// includes is the same text again, so one input can nest, fan out and loop.
// The tree is built and bound (nothing wakes), then thrown away.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/SceneLoader.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLogs();
    const std::string text = fuzz::AsText(data, size);
    auto root = engine::SceneLoader::Build(text, "Fuzz", "assets/scenes/Fuzz.json",
                                           [&](const std::string&) -> std::optional<std::string> { return text; });
    root.reset();
    engine::Node::FlushDestroyed();  // nodes left out after binding
    return 0;
}
