#pragma once
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/Fields.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldBinding.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/save/LoadManger.h"
#include "game/save/SaveManger.h"

namespace Assets::Script::Save {

// The hub's slot screen: the slots as rows; create a slot under a typed
// name, overwrite, delete or load the selected one. Create, overwrite and
// load run behind the 3 s overlay; a failure hides the overlay at once and
// reaches the player as a toast.
class RenderSave : public engine::Component {
public:
    static constexpr double kOverlaySeconds = 3.0;
    static constexpr const char* kSaveFailed = "存档「{0}」没有保存成功，原来的存档保持不变";
    static constexpr const char* kNewSaveFailed = "新存档「{0}」没有保存成功，没有写下任何文件";
    static constexpr const char* kUnreadableSlot = "存档「{0}」无法读取，不能覆盖；请先删除它再保存";
    static constexpr const char* kNameInTheWay =
        "存档「{0}」没有保存成功：存档文件夹里已有同名的文件挡在那里，请换个名字";
    static constexpr const char* kNotFinite = "当前游戏里有无法保存的数值，存档「{0}」没有保存";

    engine::NodeRef SaveStrip;
    engine::NodeRef SaveContent;
    engine::ComponentRef<engine::InputField> CreateSaveInputField;
    engine::NodeRef SavePrompt;
    engine::NodeRef CoveringArchiveTooltip;
    engine::NodeRef Loading;
    engine::ComponentRef<Save::LoadManger> LoadManger;
    engine::ComponentRef<engine::Text> SelectedName;  // which slot the prompt is about

    static constexpr auto Fields() {
        using engine::json::Field;
        using T = RenderSave;
        return std::make_tuple(
            Field("SaveStrip", &T::SaveStrip), Field("SaveContent", &T::SaveContent),
            Field("CreateSaveInputField", &T::CreateSaveInputField), Field("SavePrompt", &T::SavePrompt),
            Field("CoveringArchiveTooltip", &T::CoveringArchiveTooltip), Field("Loading", &T::Loading),
            Field("LoadManger", &T::LoadManger), Field("SelectedName", &T::SelectedName));
    }

    void Start() override;
    // Each opening starts with an empty name, so typing does not go on from
    // the slot named last.
    void OnEnable() override;
    void OnDisable() override;

    std::vector<std::string> ReadFile();
    void RenderSaveStrip(const std::vector<std::string>& files);
    // Each true when it did what was asked.
    bool CreateSave();
    bool CoverSave();
    bool LoadSelected();
    void DeleteSave(int index);

    void TriggerCreateSaveLoadingAnimation(const std::string& text);
    void TriggerCoverSaveLoadingAnimation(const std::string& text);
    void TriggerLoadingAnimation(const std::string& text);

    const std::optional<std::string>& saveDataFilePath() const { return saveDataFilePath_; }
    const std::vector<std::string>& dataFiles() const { return dataFiles_; }

private:
    void Select(int index);
    void ClearSelection();
    void Refresh();
    // newSlot: no slot of that name was listed, so there is no old slot to keep.
    bool Write(const std::string& path, bool newSlot);
    void Toast(const char* pattern, const std::string& path);
    void ShowLoading(const std::string& text);
    void HideLoading();
    engine::Routine Overlay(std::string text, std::function<bool()> action);

    Save::SaveManger saveManger_;
    std::optional<std::string> saveDataFilePath_;
    std::vector<std::string> dataFiles_;
    bool overlayUp_ = false;
};

}  // namespace Assets::Script::Save
