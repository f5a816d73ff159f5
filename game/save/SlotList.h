#pragma once
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"

namespace Assets::Script::Save {

// What both slot screens share: the listing of the slot folder and the rows
// drawn from the row template.
class SlotList {
public:
    static constexpr const char* kRowName = "存档条";
    static constexpr const char* kSelectButton = "存储条";
    static constexpr const char* kDeleteButton = "删除";
    static constexpr const char* kNameLabel = "存档的名字";
    static constexpr const char* kTimeLabel = "存储的时间";
    static constexpr const char* kSelectedMark = "选中标记";  // shown on the selected row
    static constexpr const char* kEmptyHint = "EmptyHint";    // beside the container, shown while it is empty
    static constexpr const char* kDeleteFailed = "存档「{0}」没有删除成功";
    static constexpr const char* kCreatedFolder = "Created data folder at: ";
    static constexpr const char* kInvalidIndex = "Invalid index in DeleteSave.";

    struct Row {
        engine::Button* select = nullptr;
        engine::Button* remove = nullptr;
    };

    // The slots in name order, as paths relative to the data folder; the
    // folder is made (and logged) when it is missing.
    static std::vector<std::string> ReadFile();
    // Whether something that is not a listed slot (a folder, a FIFO, a link,
    // any entry) sits where the slot file `relPath` would go.
    static bool InTheWay(const std::string& relPath);
    // When the slot was last saved, in local time: "yyyy-MM-dd HH".
    static std::string SavedTimeText(const std::string& relPath);

    static std::vector<engine::Node*> GetDirectChildrenRectTransformsList(engine::Node& container);
    static void DestroyObject(const std::vector<engine::Node*>& list);
    // Clears the container and draws a row a file; the caller binds the buttons.
    static std::vector<Row> RenderSaveStrip(engine::Node* strip, engine::Node* content,
                                            const std::vector<std::string>& files);
    // Shows the selected mark on row `index` only (none for -1).
    static void MarkSelected(engine::Node* content, int index);
    // The index of a path in a listing, or -1.
    static int IndexOf(const std::vector<std::string>& files, const std::string& path);
};

}  // namespace Assets::Script::Save
