#pragma once
#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldBinding.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/rules/ButtonBindings.h"

class TimerManager;

// The knowledge-point investment: four options per chapter over the chapters
// set on the slider, paid from the world's knowledge points on confirmation.
class Render_Knowledge_points_input : public engine::Component {
public:
    static constexpr const char* kNotEnough = "主人，你的知识点有点不够哦，等攒够了再投入那么多吧。";
    static constexpr const char* kNoInvestment = "无需知识点投入";

    engine::NodeRef Tooltip;
    engine::NodeRef ComicKnowledgePointRegion;
    engine::NodeRef PlatformPanel;
    std::vector<engine::ComponentRef<engine::Text>> TextList;
    std::vector<engine::ComponentRef<engine::Button>> SelectKnowledgePointInput;
    std::vector<engine::NodeRef> SelectKnowledgePointContent;
    engine::NodeRef ComicProcess;
    TimerManager* gameTimer;
    int knowledgePointInput = 0;

    static constexpr auto Fields() {
        using engine::json::Field;
        using T = Render_Knowledge_points_input;
        return std::make_tuple(Field("Tooltip", &T::Tooltip),
                               Field("ComicKnowledgePointRegion", &T::ComicKnowledgePointRegion),
                               Field("PlatformPanel", &T::PlatformPanel), Field("TextList", &T::TextList),
                               Field("SelectKnowledgePointInput", &T::SelectKnowledgePointInput),
                               Field("SelectKnowledgePointContent", &T::SelectKnowledgePointContent),
                               Field("ComicProcess", &T::ComicProcess));
    }

    Render_Knowledge_points_input();
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void RenderTexts();
    void DetermineKnowledgePointInputStart();

    enum class Picker { Closed, Open };
    // After a restore: the platform picker opens or closes; one already open
    // closes first, so it lists afresh for the restored comic.
    void ShowRestored(Picker picker);

    // What option `index` charges over w chapters of a comic whose volume
    // multiplier is c (0 for an index outside 1..3).
    static int OptionAmount(int index, int w, int c);
    // The label of option `index`.
    static std::string OptionText(int index, int w, int c);

private:
    void SelectKnowledgePointInputValue(int index);

    ButtonBindings options_;
};
