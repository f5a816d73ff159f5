#pragma once
#include <memory>
#include <string>
#include <tuple>

#include "engine/json/Fields.h"
#include "engine/picture/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldBinding.h"
#include "game/production/ContractOfferBoard.h"
#include "game/state/ComicType.h"

// The phone's message list: one row per contract offer posted since the last
// signing, oldest first; a row opens the contract panel for its party.
class messageApp : public engine::Component, public ContractOfferBoard {
public:
    static constexpr const char* kRowName = "消息";
    static constexpr const char* kAvatar = "头像";
    static constexpr const char* kTerraceCaption = "平台签约";
    static constexpr const char* kHouseCaption = "实体书签约";

    engine::NodeRef messageTemplates;
    engine::NodeRef content;
    engine::NodeRef characterMessages;
    engine::NodeRef phone;

    static constexpr auto Fields() {
        using engine::json::Field;
        using T = messageApp;
        return std::make_tuple(Field("messageTemplates", &T::messageTemplates), Field("content", &T::content),
                               Field("characterMessages", &T::characterMessages), Field("phone", &T::phone));
    }

    void RenderTerraceMessageList(const Terrace& terrace) override;
    void RenderPublishingHouseMessageList(
        const Assets::Script::Publishing_house::PublishingHouseType& publishing) override;
    // Every offer row goes, with an open contract panel and the phone's ring.
    void ClearOffers() override;
    // The button that silences the phone.
    void ShutDownPhone();

private:
    template <class T>
    void RenderMessageList(const T& data, const engine::Sprite& avatar);
    template <class T>
    void RenderCharacterMessages(const T& data, const engine::Sprite& avatar,
                                 const std::weak_ptr<const ComicType>& madeFor);
    engine::Node* CreateMessageInstance(const engine::Sprite& avatar, const std::string& text);
};
