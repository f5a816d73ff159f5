/*
 * Adds one clickable row to the phone's message list for an offer from a platform or a publishing
 * house. Both render entry points look up a logo and meet in one template, which makes the row and
 * ties its button to the contract panel. The click handler carries the offer, the logo and a weak
 * reference to the comic that was current when the row was made, so a later change of comic does
 * not alter what the row stands for. Clearing removes the rows, hides the panel and silences the
 * phone.
 */
#include "game/production/messageApp.h"

#include <type_traits>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeQuery.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/production/Render_CharacterMessages.h"
#include "game/rules/ContractOffers.h"
#include "game/shell/RowList.h"
#include "game/shell/ScreenButton.h"
#include "game/shell/ScreenText.h"
#include "game/state/ComicData.h"
#include "game/state/ImageData.h"
#include "game/state/PublishingHouseData.h"

ENGINE_REGISTER_COMPONENT(messageApp)
ENGINE_BUTTON_METHOD(messageApp, ShutDownPhone);

using Assets::Script::Publishing_house::PublishingHouseData;
using Assets::Script::Publishing_house::PublishingHouseType;

namespace {

// Logos are kept in table order, so a record's id is its logo's position.
engine::Sprite LogoAt(const std::vector<engine::Sprite>& logos, int id, const char* what) {
    // With 3 logos, ids 0 to 2 pass; -1 and 3 are logged and give an empty sprite. The row is
    // still made then, with its image left as it was.
    if (id < 0 || static_cast<std::size_t>(id) >= logos.size()) {
        engine::Log::Error(std::string("messageApp: no logo for ") + what + " " + std::to_string(id) + ".");
        return nullptr;
    }
    return logos[static_cast<std::size_t>(id)];
}

}  // namespace

void messageApp::RenderTerraceMessageList(const Terrace& terrace) {
    RenderMessageList(terrace, LogoAt(ImageData::Instance().Terrace, terrace.id, "platform"));
}

void messageApp::RenderPublishingHouseMessageList(const PublishingHouseType& publishing) {
    RenderMessageList(publishing, LogoAt(PublishingHouseData::Instance().publishingHouseLogos, publishing.id, "house"));
}

template <class T>
void messageApp::RenderMessageList(const T& data, const engine::Sprite& avatar) {
    // Chosen by type, not by data: whatever is not a Terrace gets the house caption, so a third
    // kind of offer needs its own case here.
    const char* caption = std::is_same_v<T, Terrace> ? kTerraceCaption : kHouseCaption;
    engine::Node* row = CreateMessageInstance(avatar, caption);
    if (!row) return;
    auto* button = game::shell::ScreenButton::Find(*row, "messageApp: the message row");
    if (!button) return;
    // The button can outlive this component, and the handler captures this, so it tests the token
    // before it touches any member.
    auto life = LifeToken();
    // The row keeps the comic it was made to: the contract is that comic's.
    std::weak_ptr<const ComicType> madeFor = ComicData::Instance().currentComic;
    button->AddListener([this, life, data, avatar, madeFor] {
        if (!life.expired()) RenderCharacterMessages(data, avatar, madeFor);
    });
}

template <class T>
void messageApp::RenderCharacterMessages(const T& data, const engine::Sprite& avatar,
                                         const std::weak_ptr<const ComicType>& madeFor) {
    engine::Node* panel = characterMessages.get();
    auto* messages = panel ? panel->GetComponent<Render_CharacterMessages>() : nullptr;
    if (!messages) {
        engine::Log::Error("messageApp: the contract panel is missing.");
        return;
    }
    // Filled before it is activated, so the panel does not come up with an earlier offer's
    // content.
    messages->RenderCharacterMessages(data, avatar, madeFor);
    panel->SetActive(true);
}

engine::Node* messageApp::CreateMessageInstance(const engine::Sprite& avatar, const std::string& text) {
    engine::Node* templ = messageTemplates.get();
    engine::Node* list = content.get();
    if (!templ || !list) {
        engine::Log::Error("messageApp: the message row template or the message list is missing.");
        return nullptr;
    }
    engine::Node* row = game::shell::RowList(templ, list).Add(kRowName);
    if (!row) return nullptr;
    // Picture and caption are each optional: a row that lacks one of the nodes is still returned
    // and stays usable.
    if (auto* image = engine::NodeQuery::Named<engine::Image>(*row, kAvatar); image && avatar) image->SetSprite(avatar);
    if (engine::Text* caption = game::shell::ScreenText::First(row)) caption->SetText(text);
    return row;
}

void messageApp::ClearOffers() {
    if (engine::Node* list = content.get()) ContractOffers::DestroyOffers(list);
    engine::NodeQuery::Show(characterMessages, false);
    ShutDownPhone();
}

void messageApp::ShutDownPhone() {
    engine::Node* p = phone.get();
    if (!p) return;
    // Sound and animation are stopped independently, so a phone that has just one of them is still
    // silenced.
    if (auto* ring = p->GetComponent<engine::AudioSource>()) ring->Stop();
    if (auto* animator = p->GetComponent<engine::Animator>()) animator->SetBool("play", false);
}
