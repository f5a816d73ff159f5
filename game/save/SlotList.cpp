/*
 * Lists the slot files and turns that listing into rows on a slot screen. ReadFile gives the
 * paths; RenderSaveStrip clears the container and adds rows in the same order, so one index means
 * the same slot in the listing, in the returned rows and in MarkSelected. IndexOf turns a path
 * back into that index. The functions keep no state of their own, so after the files change the
 * caller lists and renders again.
 */
#include "game/save/SlotList.h"

#include <ctime>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/save/AppData.h"
#include "engine/save/SaveStore.h"
#include "engine/scene/NodeQuery.h"
#include "engine/ui/Text.h"
#include "game/save/SlotKeys.h"
#include "game/save/SlotNames.h"
#include "game/shell/RowList.h"

namespace Assets::Script::Save {

namespace fs = std::filesystem;
using engine::FindMode;

std::vector<std::string> SlotList::ReadFile() {
    if (auto folder = engine::SaveStore::Resolve(SlotKeys::kFolder)) {
        std::error_code ec;
        if (!fs::exists(*folder, ec)) {
            if (fs::create_directories(*folder, ec) && !ec)
                engine::Log::Info(std::string(kCreatedFolder) + folder->string());
            else
                engine::Log::Error("SlotList: the slot folder " + folder->string() +
                                   " cannot be made: " + ec.message());
        }
    }
    // Reached even when the folder could not be made: that failure is only logged, and the listing
    // decides what the caller gets.
    return engine::SaveStore::ListFiles(SlotKeys::kFolder, SlotKeys::kExtension);
}

bool SlotList::InTheWay(const std::string& relPath) {
    std::error_code ec;
    // Not followed: a link is in the way wherever it points.
    const auto status = fs::symlink_status(engine::AppData::Root() / relPath, ec);
    return !ec && status.type() != fs::file_type::not_found;
}

// An unknown write time or a failed conversion gives an empty text, so the row still appears with
// a blank time.
std::string SlotList::SavedTimeText(const std::string& relPath) {
    auto written = engine::SaveStore::LastWriteTime(relPath);
    if (!written) return "";
    const std::time_t t = std::chrono::system_clock::to_time_t(*written);
    std::tm local{};
    if (!localtime_r(&t, &local)) return "";
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H", &local);
    return text;
}

// Copies the pointers out first, so DestroyObject does not walk children() while destroying from
// it. Children already marked destroyed are left out, which keeps old rows from shifting the
// indexes MarkSelected counts.
std::vector<engine::Node*> SlotList::GetDirectChildrenRectTransformsList(engine::Node& container) {
    std::vector<engine::Node*> list;
    for (const auto& child : container.children())
        if (!child->destroyed()) list.push_back(child.get());
    return list;
}

void SlotList::DestroyObject(const std::vector<engine::Node*>& list) {
    for (engine::Node* node : list)
        if (node) node->Destroy();
}

std::vector<SlotList::Row> SlotList::RenderSaveStrip(engine::Node* strip, engine::Node* content,
                                                     const std::vector<std::string>& files) {
    std::vector<Row> rows;
    if (!strip || !content) {
        engine::Log::Error("SlotList: the row template or the rows' container is missing.");
        return rows;
    }
    DestroyObject(GetDirectChildrenRectTransformsList(*content));
    const game::shell::RowList rowList(strip, content);
    for (const auto& file : files) {
        engine::Node* row = rowList.Add(kRowName);
        // Stops rather than skips: rows[i] must belong to files[i], so a failed row may only
        // shorten the result, not leave a gap.
        if (!row) break;
        Row made;
        made.select = engine::NodeQuery::Named<engine::Button>(*row, kSelectButton, FindMode::IncludeHidden);
        made.remove = engine::NodeQuery::Named<engine::Button>(*row, kDeleteButton, FindMode::IncludeHidden);
        if (made.select && made.select->node()) {
            const engine::Node& select = *made.select->node();
            if (auto* name = engine::NodeQuery::Named<engine::Text>(select, kNameLabel, FindMode::IncludeHidden))
                name->SetText(SlotNames::NameOf(file));
            if (auto* time = engine::NodeQuery::Named<engine::Text>(select, kTimeLabel, FindMode::IncludeHidden))
                time->SetText(SavedTimeText(file));
        }
        rows.push_back(made);
    }
    // The list's "no slots yet" line shows only while there is no row.
    if (engine::Node* list = content->parent())
        for (const auto& child : list->children())
            if (child->name() == kEmptyHint) child->SetActive(files.empty());
    return rows;
}

// Index 1 of three rows shows the mark on the second and hides it on the other two; -1 equals no
// position, so no row is left marked.
void SlotList::MarkSelected(engine::Node* content, int index) {
    if (!content) return;
    auto rows = GetDirectChildrenRectTransformsList(*content);
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (engine::Node* mark = rows[i]->Find(kSelectedMark, FindMode::IncludeHidden))
            mark->SetActive(static_cast<int>(i) == index);
}

int SlotList::IndexOf(const std::vector<std::string>& files, const std::string& path) {
    for (std::size_t i = 0; i < files.size(); ++i)
        if (files[i] == path) return static_cast<int>(i);
    return -1;
}

}  // namespace Assets::Script::Save
