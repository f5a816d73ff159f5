#pragma once
#include <optional>
#include <string>

#include "engine/json/Fields.h"
#include "game/save/SlotSnapshot.h"

namespace Assets::Script::Save {

// Reads a slot file as one whole and checks every value before anyone may
// install it: every key present, each value of the shape the game writes,
// finite numbers, enums in range, five attributes, a clock text that reads,
// platform and house ids inside the tables, image paths in the asset index.
class SlotReader {
public:
    struct Result {
        std::optional<SlotSnapshot> snapshot;
        std::string problem;  // why it was refused, for the log
        explicit operator bool() const { return snapshot.has_value(); }
    };

    // relPath is relative to the data folder ("save/data/abc.qsv").
    static Result Read(const std::string& relPath);
    // The slot file's top-level object.
    static Result FromObject(const engine::json::Json& object);
};

}  // namespace Assets::Script::Save
