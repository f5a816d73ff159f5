#pragma once
#include <memory>
#include <string>
#include <tuple>

#include "engine/json/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldBinding.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiEvent.h"
#include "game/state/ComicType.h"

// The new-comic form's start confirmation: a name that is neither empty nor a
// forbidden word, a cover, all four picks; then the comic is made from the
// picks, the production panel on the same object starts it and the form
// gives way to it.
class IsValue_Activation : public engine::Component {
public:
    static constexpr const char* kNoName = "先给作品起个名字吧";
    static constexpr const char* kMissingPicks = "开始创作前还要选好：";
    static constexpr const char* kCannotCreate = "这部漫画暂时无法开始，请换个类型或篇幅再试。";

    engine::NodeRef DestinationPanel;
    engine::NodeRef CurrentPanel;
    engine::ComponentRef<engine::InputField> inputField;
    engine::ComponentRef<engine::Image> book;
    engine::ComponentRef<engine::InputField> ComicName;
    engine::NodeRef AbandonPit;

    static constexpr auto Fields() {
        using engine::json::Field;
        return std::make_tuple(
            Field("DestinationPanel", &IsValue_Activation::DestinationPanel),
            Field("CurrentPanel", &IsValue_Activation::CurrentPanel),
            Field("inputField", &IsValue_Activation::inputField), Field("book", &IsValue_Activation::book),
            Field("ComicName", &IsValue_Activation::ComicName), Field("AbandonPit", &IsValue_Activation::AbandonPit));
    }

    // A new record without a name in production (after a settlement, an
    // abandonment or a restore of an empty one) empties the name input, so
    // the last comic's name does not stand in the fresh form.
    void Update() override;
    void OnDestroy() override;

    void IsValueActivation();

    // False, and the input shows the warning, when its text is a forbidden word.
    static bool PassesForbiddenWordCheck(engine::InputField& input);
    // Whether the comic in production has all four picks and a cover path.
    static bool HasEveryPick();
    // The picks still missing, "、" between them ("" when none); the cover
    // counts only when the preview shows it.
    static std::string MissingPicks(bool coverShown);

private:
    engine::ComponentRef<engine::InputField> watched_;
    engine::ListenerHandle watch_ = 0;
    bool watching_ = false;
    std::weak_ptr<const ComicType> seen_;  // the record the name input was last matched with
};
