/*
 * Reads and writes JSON key-value files below the data folder. Each call that takes a path first
 * passes it through ResolveChecked, which applies the text rules of Refusal and then the symbolic
 * link check. Saves read the old document, merge the new keys and replace the file, all under
 * WriteMutex; loads and queries share ReadDocument but take no lock, because the rename in
 * AtomicFile::Write shows them either the old file or the new one. Loads report failure by
 * throwing SaveError, while the other calls log it and return false, null or an empty list.
 */
#include "engine/save/SaveStore.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <mutex>
#include <stdexcept>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/res/PathInside.h"
#include "engine/save/AppData.h"
#include "engine/save/AtomicFile.h"

namespace engine {

namespace fs = std::filesystem;
using json::Json;

namespace {

// One read-modify-write at a time, so two saves of one file keep both keys.
std::mutex& WriteMutex() {
    static std::mutex m;
    return m;
}

std::string Quoted(std::string_view s) {
    std::string q;
    q.reserve(s.size() + 2);
    q.append(1, '"').append(s).append(1, '"');
    return q;
}

// Why a relative path is refused, or empty when it is fine.
std::string Refusal(std::string_view rel, bool folder) {
    // An empty folder path stands for the data folder itself.
    if (rel.empty()) return folder ? "" : "the path is empty";
    // System calls take C strings and would cut the path at the NUL, opening another file than the
    // one checked.
    if (rel.find('\0') != std::string_view::npos) return "the path holds a NUL character";
    fs::path p{std::string(rel)};
    if (p.has_root_name() || p.has_root_directory()) return "the path is absolute";
    // Whole components are compared, so "a..b" passes while "a/../b" is refused even though it
    // would stay inside.
    for (const fs::path& part : p)
        if (part == "..") return "the path leaves the data folder";
    if (!folder) {
        // Catches "save/" by its last character, "save/." because it normalises to "save/" with an
        // empty file name, and "." itself.
        if (rel.back() == '/' || p.lexically_normal().filename().empty() || p.lexically_normal() == ".")
            return "the path names a folder, not a file";
    }
    return "";
}

std::optional<fs::path> ResolveChecked(std::string_view rel, bool folder) {
    std::string why = Refusal(rel, folder);
    if (why.empty()) {
        fs::path p = fs::path(std::string(rel)).lexically_normal();
        // Joining an empty path or "." would leave a trailing separator or dot, so the root is
        // used as it is.
        fs::path full = p.empty() || p == "." ? AppData::Root() : AppData::Root() / p;
        if (PathInside::Resolve(AppData::Root(), full, PathInside::Root::MayBeMissing)) return full;
        why = "a symbolic link leads it out of the data folder";
    }
    Log::Error("Save path " + Quoted(rel) + " refused: " + why + ".");
    return std::nullopt;
}

enum class ReadState { Missing, Ok, Broken };

std::string TooLarge(std::uintmax_t size) {
    return "it is " + std::to_string(size) + " bytes, past the limit of " + std::to_string(SaveStore::kMaxFileBytes) +
           " bytes";
}

// A missing file keeps the empty object, so a save can add keys to it and a query finds none, with
// no special case in either.
struct Document {
    ReadState state = ReadState::Missing;
    Json object = Json::object();
    std::string problem;  // for Broken
};

Document ReadDocument(const fs::path& file) {
    Document doc;
    std::error_code ec;
    auto status = fs::status(file, ec);
    if (!fs::exists(status)) return doc;
    // Set ahead of the checks, so each early return below reports Broken; only the last step turns
    // it into Ok.
    doc.state = ReadState::Broken;
    if (!fs::is_regular_file(status)) {
        doc.problem = "it is not a file";
        return doc;
    }
    // Measured before a byte is read: a huge file costs nothing but this.
    const std::uintmax_t size = fs::file_size(file, ec);
    if (ec) {
        doc.problem = "its size cannot be read";
        return doc;
    }
    if (size > SaveStore::kMaxFileBytes) {
        doc.problem = TooLarge(size);
        return doc;
    }
    std::ifstream in(file, std::ios::binary);
    std::string text;
    text.resize(static_cast<std::size_t>(size));
    in.read(text.data(), static_cast<std::streamsize>(size));
    // A file that shrank after it was measured yields fewer bytes; the text is cut to what
    // arrived, so no padding zeros reach the parser.
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (!in.good() && !in.eof()) {
        doc.problem = "it cannot be read";
        return doc;
    }
    // A byte beyond the measured size shows that the file changed in between.
    if (in.peek() != std::char_traits<char>::eof()) {
        doc.problem = "it grew while it was read";  // never parse half a file
        return doc;
    }
    try {
        doc.object = json::ParseText(text);
    } catch (const std::exception& e) {
        doc.problem = e.what();
        return doc;
    }
    if (!doc.object.is_object()) {
        doc.problem = std::string("the top level is ") + doc.object.type_name() + ", not an object";
        return doc;
    }
    doc.state = ReadState::Ok;
    return doc;
}

std::string Malformed(std::string_view rel, const Document& doc) {
    return "Save file " + Quoted(rel) + " is malformed: " + doc.problem + ".";
}

// The document of a file for reading a key; logs and gives null when broken.
std::optional<Document> ReadForQuery(std::string_view rel) {
    auto file = ResolveChecked(rel, false);
    if (!file) return std::nullopt;
    // A missing file is not an error here: the caller gets an empty document and nothing is
    // logged.
    Document doc = ReadDocument(*file);
    if (doc.state == ReadState::Broken) {
        Log::Error(Malformed(rel, doc));
        return std::nullopt;
    }
    return doc;
}

}  // namespace

std::optional<fs::path> SaveStore::Resolve(std::string_view relFile) { return ResolveChecked(relFile, false); }

bool SaveStore::FailSave(std::string_view relFile, std::string_view key, std::string_view why) {
    Log::Error("Save of key " + Quoted(key) + " into " + Quoted(relFile) + " failed: " + std::string(why));
    return false;
}

// Returns the exception instead of throwing it, so callers write "throw LoadFailure(...)" and the
// compiler sees that the path ends there.
SaveError SaveStore::LoadFailure(std::string_view relFile, std::string_view why) {
    std::string text = "Load from save file " + Quoted(relFile) + " failed: " + std::string(why);
    Log::Error(text);
    return SaveError(text);
}

bool SaveStore::SaveJson(std::string_view relFile, std::string_view key, Json value) {
    Values values;
    values.emplace_back(std::string(key), std::move(value));
    return SaveAll(relFile, std::move(values));
}

bool SaveStore::SaveAll(std::string_view relFile, Values values, SaveFailure* failure) {
    SaveFailure ignored;
    SaveFailure& why = failure ? *failure : ignored;
    why = SaveFailure::None;
    // Nothing to store counts as success, before the path is even looked at.
    if (values.empty()) return true;
    // Stays valid for the error messages below: the merge moves only the values out of the list
    // and leaves the keys.
    const std::string& firstKey = values.front().first;
    auto file = ResolveChecked(relFile, false);
    if (!file) {
        why = SaveFailure::PathRefused;
        return false;
    }
    // Held from the read to the rename. Otherwise two saves could both start from the same old
    // document, and the later one would drop the other's key.
    std::lock_guard lock(WriteMutex());
    std::string text;
    try {
        Document doc = ReadDocument(*file);
        if (doc.state == ReadState::Broken) {
            Log::Error(Malformed(relFile, doc) + " Not written, so its other keys are kept.");
            why = SaveFailure::OldFileUnreadable;
            return false;
        }
        // A key already there keeps its place.
        for (auto& [key, value] : values) doc.object[key] = std::move(value);
        text = doc.object.dump(2) + "\n";
    } catch (const std::exception& e) {
        // The old file is still untouched here, since merging and dumping happen in memory.
        why = SaveFailure::WriteFailed;
        return FailSave(relFile, firstKey, e.what());  // bad_alloc included
    }
    // Preset for all the returns below; only a finished write sets it back to None.
    why = SaveFailure::WriteFailed;
    // What is written must read back.
    if (text.size() > kMaxFileBytes) return FailSave(relFile, firstKey, TooLarge(text.size()));
    std::error_code ec;
    fs::create_directories(file->parent_path(), ec);
    if (ec) return FailSave(relFile, firstKey, "cannot create its folder: " + ec.message());
    // Limited to temps of this one file, so those of other targets in the folder are left for
    // their own saves or for ListFiles.
    AtomicFile::RemoveStaleTemps(file->parent_path(), file->filename().string());
    std::string reason;
    if (!AtomicFile::Write(*file, text, &reason)) return FailSave(relFile, firstKey, reason);
    why = SaveFailure::None;
    return true;
}

Json SaveStore::LoadAll(std::string_view relFile) {
    // Asked separately because ResolveChecked only logs its reason, and the exception text needs
    // it. A refusal that still follows can only come from the symbolic link check.
    std::string why = Refusal(relFile, false);
    if (!why.empty()) throw LoadFailure(relFile, why);
    auto resolved = ResolveChecked(relFile, false);
    if (!resolved) throw LoadFailure(relFile, "the path leads out of the data folder");
    Document doc = ReadDocument(*resolved);
    if (doc.state == ReadState::Missing) throw LoadFailure(relFile, "the file does not exist");
    if (doc.state == ReadState::Broken) throw LoadFailure(relFile, "the file is malformed: " + doc.problem);
    // A member of a local is not moved implicitly on return, so without std::move the whole object
    // would be copied.
    return std::move(doc.object);
}

Json SaveStore::LoadJson(std::string_view relFile, std::string_view key) {
    Json object = LoadAll(relFile);
    auto it = object.find(std::string(key));
    if (it == object.end()) throw LoadFailure(relFile, "no key " + Quoted(key));
    return std::move(*it);
}

bool SaveStore::Exists(std::string_view relFile) {
    auto file = ResolveChecked(relFile, false);
    std::error_code ec;
    // The error_code overload turns a file system error into false instead of an exception.
    return file && fs::is_regular_file(*file, ec);
}

bool SaveStore::HasKey(std::string_view relFile, std::string_view key) {
    auto doc = ReadForQuery(relFile);
    return doc && doc->object.contains(std::string(key));
}

std::vector<std::string> SaveStore::Keys(std::string_view relFile) {
    std::vector<std::string> keys;
    if (auto doc = ReadForQuery(relFile))
        for (auto it = doc->object.begin(); it != doc->object.end(); ++it) keys.push_back(it.key());
    return keys;
}

std::optional<std::chrono::system_clock::time_point> SaveStore::LastWriteTime(std::string_view relFile) {
    auto file = ResolveChecked(relFile, false);
    if (!file) return std::nullopt;
    std::error_code ec;
    const auto written = fs::last_write_time(*file, ec);
    if (ec) return std::nullopt;
    // File times have their own clock, so the value is converted to system time and then cut to
    // that clock's resolution.
    return std::chrono::time_point_cast<std::chrono::system_clock::duration>(std::chrono::file_clock::to_sys(written));
}

bool SaveStore::Delete(std::string_view relFile) {
    auto file = ResolveChecked(relFile, false);
    if (!file) return false;
    // Without the lock, a save that had already read the old document could write it back after
    // the removal and revive the deleted keys.
    std::lock_guard lock(WriteMutex());
    std::error_code ec;
    if (!fs::is_regular_file(*file, ec)) {
        Log::Warning("Save file " + Quoted(relFile) + " cannot be deleted: it does not exist.");
        return false;
    }
    if (!fs::remove(*file, ec) || ec) {
        Log::Error("Save file " + Quoted(relFile) + " cannot be deleted: " + ec.message());
        return false;
    }
    return true;
}

std::vector<std::string> SaveStore::ListFiles(std::string_view relFolder, std::string_view extension) {
    std::vector<std::string> files;
    auto folder = ResolveChecked(relFolder, true);
    if (!folder) return files;
    std::string ext(extension);
    // Both spellings end up with the dot, so "qsv" becomes ".qsv" and does not match a name like
    // "myqsv".
    if (!ext.empty() && ext[0] != '.') ext.insert(0, 1, '.');
    // Normalised so that the results are uniform: "./save//data/" gives "save/data", and a file in
    // it is listed as "save/data/a.qsv". For the data folder itself the prefix is empty.
    std::string prefix = fs::path(std::string(relFolder)).lexically_normal().generic_string();
    while (!prefix.empty() && prefix.back() == '/') prefix.pop_back();
    if (prefix == ".") prefix.clear();
    {
        // Shares the lock with saves and deletes, so this cleanup does not run in the middle of
        // one.
        std::lock_guard lock(WriteMutex());
        AtomicFile::RemoveStaleTemps(*folder);
    }
    std::error_code ec;
    // A missing folder sets ec and gives an empty list; an error midway ends the loop and keeps
    // the names found so far.
    for (fs::directory_iterator it(*folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name.starts_with('.') || AtomicFile::IsTempName(name)) continue;
        if (!ext.empty() && !(name.size() > ext.size() && name.ends_with(ext))) continue;
        // Only plain files: a link is not a save of ours, wherever it points.
        std::error_code fec;
        if (it->is_symlink(fec) || !it->is_regular_file(fec)) continue;
        files.push_back(prefix.empty() ? name : prefix + "/" + name);
    }
    // Directory order is unspecified. The sort compares characters, not numbers, so "slot10.qsv"
    // comes before "slot2.qsv".
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace engine
