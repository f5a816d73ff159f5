#pragma once
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/json/Fields.h"

namespace engine {

// A load that cannot answer: missing file, missing key, malformed file or a
// value of the wrong shape. The text names the file and what is wrong.
class SaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The key-value save files: one JSON object per file, under the app's data
// folder. Values go through engine::json (numbers, texts, lists, arrays,
// whole records). Save replaces one key and keeps the others in their order;
// every write replaces the file as a whole (AtomicFile), so a crash never
// leaves half a save. Every failure is logged with the file it concerns.
//
// relFile is relative to AppData::Root() ("save/data/slot1.qsv"); an absolute
// path, "..", or anything else that would leave the data folder is refused
// with a logged error, so a hostile slot name cannot write elsewhere; so is a
// path that a symbolic link inside the data folder leads out of it.
class SaveStore {
public:
    // No save file is read or written past this size: a file that is larger
    // is refused unread (its size is looked at first). A slot holding a
    // hundred finished comics is about 230 KB; this is some 14,000 of them.
    static constexpr std::uintmax_t kMaxFileBytes = 32u << 20;

    // Stores `value` under `key`, creating the file and its folders if needed.
    // A malformed existing file is left alone and the save refused: writing a
    // fresh object over it would lose the player's other keys.
    template <class T>
    static bool Save(std::string_view relFile, std::string_view key, const T& value) {
        json::Json j;
        try {
            if constexpr (std::is_convertible_v<const T&, std::string_view>)
                j = std::string(std::string_view(value));  // a literal "abc" too
            else j = json::Write(value);
        } catch (const std::exception& e) {
            return FailSave(relFile, key, e.what());
        }
        return SaveJson(relFile, key, std::move(j));
    }

    // The value under `key`; there is no default. Throws SaveError.
    template <class T>
    static T Load(std::string_view relFile, std::string_view key) {
        json::Json j = LoadJson(relFile, key);
        T value{};
        try {
            json::Read(j, value, std::string(key));
        } catch (const std::exception& e) {
            throw LoadFailure(relFile, e.what());
        }
        return value;
    }

    static bool SaveJson(std::string_view relFile, std::string_view key, json::Json value);
    // Why a save was not written.
    enum class SaveFailure {
        None,
        PathRefused,        // the path leaves the data folder
        OldFileUnreadable,  // the file there is malformed, too large or not a file; kept as it is
        WriteFailed,        // the disk, the memory, or a file past the size limit
    };
    // Several keys in one write: a crash cannot leave some of them new and the
    // rest old. Same rules as Save; keys are stored in the order given.
    using Values = std::vector<std::pair<std::string, json::Json>>;
    static bool SaveAll(std::string_view relFile, Values values, SaveFailure* failure = nullptr);
    static json::Json LoadJson(std::string_view relFile, std::string_view key);
    // The file's whole object, read and parsed once (a reader of many keys
    // that must all come from one moment of the file). Throws SaveError.
    static json::Json LoadAll(std::string_view relFile);

    static bool Exists(std::string_view relFile);
    // False for a missing or malformed file (the latter logged).
    static bool HasKey(std::string_view relFile, std::string_view key);
    // The file's keys in file order; empty for a missing or malformed file.
    static std::vector<std::string> Keys(std::string_view relFile);
    // When the file was last written (a save replaces it, so this is the time
    // of the last save); null for a missing or refused file.
    static std::optional<std::chrono::system_clock::time_point> LastWriteTime(std::string_view relFile);
    // Removes the file; false when it was not there or could not be removed.
    static bool Delete(std::string_view relFile);
    // The files directly in the folder ending in `extension` (".qsv" or
    // "qsv"; empty for all), as relative paths for the calls above
    // ("save/data/a.qsv"), sorted. Hidden files, temp files and symbolic
    // links are skipped; temp files that a killed write left are removed.
    static std::vector<std::string> ListFiles(std::string_view relFolder, std::string_view extension);

    // The full path of a relative file, or null (logged) when it is refused.
    static std::optional<std::filesystem::path> Resolve(std::string_view relFile);

private:
    static bool FailSave(std::string_view relFile, std::string_view key, std::string_view why);
    static SaveError LoadFailure(std::string_view relFile, std::string_view why);
};

}  // namespace engine
