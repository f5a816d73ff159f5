#pragma once
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldBinding.h"
#include "game/shell/RenderMessage.h"

namespace Assets::Script::Save {

// The main menu's load list: select a slot, delete one, or load the selected
// one into the hub. A slot is read before the hub opens; one that does not
// read keeps the player in the menu with a toast.
class RenderMainMenuLoadSave : public engine::Component {
public:
    static constexpr const char* kHubScene = "GameMain";
    static constexpr const char* kPathsLog = "状态存储文件位置：";

    engine::NodeRef SaveStrip;
    engine::NodeRef LoadContent;
    engine::ComponentRef<Rendering::RenderMessage> Toasts;

    static constexpr auto Fields() {
        using engine::json::Field;
        using T = RenderMainMenuLoadSave;
        return std::make_tuple(Field("SaveStrip", &T::SaveStrip), Field("LoadContent", &T::LoadContent),
                               Field("Toasts", &T::Toasts));
    }

    void OnEnable() override;

    void RenderSaveStrip(const std::vector<std::string>& files);
    void DeleteSave(int index);
    // The load button: with a slot selected that reads, asks the hub to load it.
    void LoadSave();

    const std::optional<std::string>& saveDataFilePath() const { return saveDataFilePath_; }
    const std::vector<std::string>& dataFiles() const { return dataFiles_; }

private:
    void Refresh();
    void Select(int index);
    void Toast(const std::string& message);

    std::vector<std::string> dataFiles_;
    std::optional<std::string> saveDataFilePath_;
};

}  // namespace Assets::Script::Save
