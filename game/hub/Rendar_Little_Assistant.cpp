/*
 * Shows one assistant card at a time and greets the player in its name. selectIndex is the shared
 * state: Browse moves it, while InitRenaderLittleAssistant and IdentifyAssistant read the record
 * behind it through Selected. Browsing changes only the index, so the card has to be rendered
 * again before it shows the new assistant. PlayAnimation works on the images already under the
 * content node and therefore needs a rendered card.
 */
#include "game/hub/Rendar_Little_Assistant.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/NodeQuery.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/hub/EntryMotion.h"
#include "game/shell/RowList.h"
#include "game/shell/ScreenPicture.h"
#include "game/shell/ScreenText.h"
#include "game/state/Little_Assistant.h"

ENGINE_REGISTER_COMPONENT(Rendar_Little_Assistant)
ENGINE_BUTTON_METHOD(Rendar_Little_Assistant, InitRenaderLittleAssistant);
ENGINE_BUTTON_METHOD(Rendar_Little_Assistant, PlayAnimation);
ENGINE_BUTTON_METHOD(Rendar_Little_Assistant, Leftwards);
ENGINE_BUTTON_METHOD(Rendar_Little_Assistant, Rightward);
ENGINE_BUTTON_METHOD(Rendar_Little_Assistant, IdentifyAssistant);
ENGINE_BUTTON_METHOD(Rendar_Little_Assistant, OnButtonClicked);

using Assets::Script::Little_Assistant;
using Assets::Script::LittleAssistantData;

namespace {

// Takes the first match in list order, and gives null when no image's node has that name, so
// callers have to allow for a missing part.
engine::Image* FirstNamed(const std::vector<engine::Image*>& images, const char* name) {
    for (engine::Image* image : images)
        if (image->node()->name() == name) return image;
    return nullptr;
}

}  // namespace

// The pointer refers into the table's own storage and holds only while that table is not resized
// or replaced. Callers here use it at once and do not keep it.
const LittleAssistantData* Rendar_Little_Assistant::Selected() const {
    const auto& all = Little_Assistant::Instance().littleAssistantDatas;
    if (all.empty()) {
        engine::Log::Error("littleAssistantDatas is null or empty.");
        return nullptr;
    }
    if (selectIndex < 0 || static_cast<std::size_t>(selectIndex) >= all.size()) {
        engine::Log::Error("Rendar_Little_Assistant: assistant " + std::to_string(selectIndex) +
                           " is not in the assistant table.");
        return nullptr;
    }
    return &all[static_cast<std::size_t>(selectIndex)];
}

void Rendar_Little_Assistant::ClearPreviousCovers() {
    engine::Node* content = LittleAssistantContent.get();
    if (!content) return;
    // Counting down keeps the remaining positions valid even if a destroyed child leaves the list
    // at once. The test comes before the decrement, so 3 children are visited as 2, 1, 0 and an
    // empty node is not entered.
    for (std::size_t i = content->childCount(); i-- > 0;)
        if (engine::Node* card = content->child(i)) card->Destroy();
}

// Clears the old card before adding the new one, so repeated calls do not pile up cards. The
// background goes on the card's own image, while the portrait and level images are found by node
// name among those inside it.
void Rendar_Little_Assistant::InitRenaderLittleAssistant() {
    ClearPreviousCovers();
    engine::Node* templ = LittleAssistantTemplates.get();
    engine::Node* content = LittleAssistantContent.get();
    if (!templ) {
        engine::Log::Error("Rendar_Little_Assistant: LittleAssistantTemplates is not assigned.");
        return;
    }
    if (!content) {
        engine::Log::Error("Rendar_Little_Assistant: LittleAssistantContent is not assigned.");
        return;
    }
    engine::Node* card = game::shell::RowList(templ, content).Add();
    if (!card) return;
    const LittleAssistantData* a = Selected();
    if (!a) return;
    card->SetName(a->name);
    game::shell::ScreenPicture::Show(card->GetComponent<engine::Image>(), a->bG);
    const auto images = engine::NodeQuery::InOrder<engine::Image>(*card);
    RenaderLittleAssistantImage(images, *a);
    RenaderLittleAssistantLevelImage(images, *a);
    if (engine::Text* label = game::shell::ScreenText::First(card)) label->SetText(a->name);
}

void Rendar_Little_Assistant::RenaderLittleAssistantImage(const std::vector<engine::Image*>& images,
                                                          const LittleAssistantData& littleAssistantDatas) {
    // The portrait sprite comes straight from the record, unlike the level picture, which is shown
    // from a path.
    if (engine::Image* portrait = FirstNamed(images, kPortrait))
        portrait->SetSprite(littleAssistantDatas.VerticalPainting);
}

void Rendar_Little_Assistant::RenaderLittleAssistantLevelImage(const std::vector<engine::Image*>& images,
                                                               const LittleAssistantData& littleAssistantDatas) {
    game::shell::ScreenPicture::Show(FirstNamed(images, kLevel), littleAssistantDatas.levelPath);
}

void Rendar_Little_Assistant::PlayAnimation() {
    engine::Node* content = LittleAssistantContent.get();
    if (!content) return;
    const auto images = engine::NodeQuery::InOrder<engine::Image>(*content);
    // Pairs each image's node name with its entry clip. A part that is missing or has no animator
    // is skipped, and the others still play.
    const std::pair<const char*, const char*> parts[] = {
        {kPortrait, kPortraitClip}, {kLevel, kLevelClip}, {kNameFrame, kNameFrameClip}};
    for (const auto& [name, clip] : parts)
        if (engine::Image* image = FirstNamed(images, name))
            if (auto* animation = image->node()->GetComponent<engine::Animator>()) ResetAnimation(animation, clip);
}

void Rendar_Little_Assistant::ResetAnimation(engine::Animator* animation, const std::string& name) {
    // The null test must stay first, since HasClip is called through the same pointer.
    if (!animation || !animation->HasClip(name)) {
        engine::Log::Error("Rendar_Little_Assistant: the animation clip \"" + name + "\" is missing.");
        return;
    }
    // Time and speed are reset before Play, so the clip starts from its beginning at normal speed
    // even if an earlier run left other values.
    animation->SetTime(0);
    animation->speed = 1;
    animation->Play(name);
    EntryMotion::Play(*animation->node(), name);
}

void Rendar_Little_Assistant::Browse(int step) {
    const auto& all = Little_Assistant::Instance().littleAssistantDatas;
    const int count = static_cast<int>(all.size());
    if (count == 0) {
        engine::Log::Error("littleAssistantDatas is null or empty.");
        return;
    }
    const int from = selectIndex;
    // A stale index is refused rather than wrapped, so the selection is left untouched.
    if (from < 0 || from >= count) {
        engine::Log::Error("Rendar_Little_Assistant: assistant " + std::to_string(from) +
                           " is not in the assistant table; nothing to browse from.");
        return;
    }
    int at = from;
    // The last of the count turns lands on the starting place again, so a player who has only the
    // current assistant keeps it and no warning is logged.
    for (int turn = 0; turn < count; ++turn) {
        // Adding count before the second remainder keeps the result in range, because % gives a
        // negative result for a negative left side. With 4 assistants, stepping -1 from 0 gives
        // -1, then 3.
        at = ((at + step) % count + count) % count;
        if (all[static_cast<std::size_t>(at)].isPossess) {
            selectIndex = at;
            return;
        }
    }
    engine::Log::Warning("Rendar_Little_Assistant: the player has no assistant to browse to.");
}

void Rendar_Little_Assistant::Leftwards() { Browse(-1); }

void Rendar_Little_Assistant::Rightward() { Browse(+1); }

void Rendar_Little_Assistant::IdentifyAssistant() {
    engine::Node* bubble = Tooltip.get();
    if (!bubble) {
        engine::Log::Error("Tooltip is not assigned.");
        return;
    }
    engine::Text* text = game::shell::ScreenText::First(bubble);
    if (!text) {
        engine::Log::Error("Rendar_Little_Assistant: the tooltip has no text element.");
        return;
    }
    // Looked up before anything on screen changes, so a failed lookup leaves the portrait and the
    // bubble as they were. The portrait is optional; the bubble and its text are not.
    const LittleAssistantData* a = Selected();
    if (!a) return;
    if (engine::Image* portrait = LittleAssistantImage.get()) portrait->SetSprite(a->VerticalPainting);
    text->SetText(std::string(kGreetingStart) + a->name + kGreetingEnd);
    bubble->SetActive(true);
}

void Rendar_Little_Assistant::OnButtonClicked() { IdentifyAssistant(); }
