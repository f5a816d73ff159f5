#pragma once
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldBinding.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "game/state/LittleAssistantData.h"

// The little-assistant screen: one card at a time, arrows that browse the
// assistants the player has, and a greeting in a speech bubble.
class Rendar_Little_Assistant : public engine::Component {
public:
    static constexpr const char* kPortrait = "小助理图片";
    static constexpr const char* kLevel = "等级";
    static constexpr const char* kNameFrame = "小助理名字";
    static constexpr const char* kPortraitClip = "小助理出现";
    static constexpr const char* kLevelClip = "等级飞入";
    static constexpr const char* kNameFrameClip = "小助理名字框出现";
    static constexpr const char* kGreetingStart = "你好，我是你的小助理，";
    static constexpr const char* kGreetingEnd = ",让我助你登上最伟大的漫画家吧。";

    engine::NodeRef LittleAssistantContent;
    engine::NodeRef LittleAssistantTemplates;
    engine::ComponentRef<engine::Image> LittleAssistantImage;
    engine::NodeRef Tooltip;
    int32_t selectIndex = 0;

    static constexpr auto Fields() {
        using engine::json::Field;
        using T = Rendar_Little_Assistant;
        return std::make_tuple(Field("LittleAssistantContent", &T::LittleAssistantContent),
                               Field("LittleAssistantTemplates", &T::LittleAssistantTemplates),
                               Field("LittleAssistantImage", &T::LittleAssistantImage), Field("Tooltip", &T::Tooltip));
    }

    void InitRenaderLittleAssistant();
    void PlayAnimation();
    void Leftwards();
    void Rightward();
    void IdentifyAssistant();
    void OnButtonClicked();

private:
    void ClearPreviousCovers();
    void RenaderLittleAssistantImage(const std::vector<engine::Image*>& images,
                                     const Assets::Script::LittleAssistantData& littleAssistantDatas);
    void RenaderLittleAssistantLevelImage(const std::vector<engine::Image*>& images,
                                          const Assets::Script::LittleAssistantData& littleAssistantDatas);
    void ResetAnimation(engine::Animator* animation, const std::string& name);
    // Steps the selection by `step` until a possessed assistant; after one
    // full turn without one the selection stays where it was.
    void Browse(int step);
    // The selected assistant, or null (logged) for an empty table or a stale index.
    const Assets::Script::LittleAssistantData* Selected() const;
};
