#pragma once
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/json/Fields.h"
#include "engine/picture/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldBinding.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/rules/ContractContent.h"
#include "game/rules/ContractOfferGuard.h"
#include "game/state/ComicType.h"

// The phone's contract panel: the offer opened last, its contract text on
// request and the signing buttons for its kind of contract. An offer is for
// the comic it was made to; once that comic has ended the panel closes, and
// neither its details nor its signing buttons act on the comic after it.
class Render_CharacterMessages : public engine::Component, public ContractOfferGuard {
public:
    static constexpr const char* kCharacterNameTail = "签约合同说明以及签约合同";
    static constexpr const char* kStaleOffer = "这份合约是给上一部作品的，已经失效了。";

    engine::ComponentRef<engine::Image> logo;
    engine::ComponentRef<engine::Text> title;
    engine::ComponentRef<engine::Text> characterName;
    engine::ComponentRef<engine::Text> DetailContract;
    std::vector<engine::NodeRef> ContractedGroup;  // [0] platform, [1] publishing house

    static constexpr auto Fields() {
        using engine::json::Field;
        using T = Render_CharacterMessages;
        return std::make_tuple(Field("logo", &T::logo), Field("title", &T::title),
                               Field("characterName", &T::characterName), Field("DetailContract", &T::DetailContract),
                               Field("ContractedGroup", &T::ContractedGroup));
    }

    // For an offer made to the comic in production now.
    void RenderCharacterMessages(const Terrace& terrace, const engine::Sprite& avatart);
    void RenderCharacterMessages(const Assets::Script::Publishing_house::PublishingHouseType& publishingHouse,
                                 const engine::Sprite& avatart);
    // For an offer made to `madeFor`.
    void RenderCharacterMessages(const Terrace& terrace, const engine::Sprite& avatart,
                                 std::weak_ptr<const ComicType> madeFor);
    void RenderCharacterMessages(const Assets::Script::Publishing_house::PublishingHouseType& publishingHouse,
                                 const engine::Sprite& avatart, std::weak_ptr<const ComicType> madeFor);
    // The details button.
    void RenderDetailedContracts();
    bool MaySign() override;
    // An open offer whose comic has ended closes.
    void Update() override;
    // Removes every offer row under the node.
    void DestroyMesages(engine::Node* messageContent);

    const std::pair<ContractContent::Conreact, std::string>& opened() const { return contract_content; }

private:
    template <class T>
    void GetContractContent(const T& data, const engine::Sprite& avatart, std::weak_ptr<const ComicType> madeFor);
    void ShowIndex(int index);
    bool ForComicInProduction() const;
    void Close();

    ContractContent contractContent;
    std::pair<ContractContent::Conreact, std::string> contract_content{ContractContent::Conreact::Terrace, ""};
    std::weak_ptr<const ComicType> madeFor_;
    bool opened_ = false;
};
