#pragma once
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

// The phone's contract panel: the offer opened last, its contract text on
// request and the signing buttons for its kind of contract.
class Render_CharacterMessages : public engine::Component {
public:
    static constexpr const char* kCharacterNameTail = "签约合同说明以及签约合同";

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

    void RenderCharacterMessages(const Terrace& terrace, const engine::Sprite& avatart);
    void RenderCharacterMessages(const Assets::Script::Publishing_house::PublishingHouseType& publishingHouse,
                                 const engine::Sprite& avatart);
    // The details button.
    void RenderDetailedContracts();
    // Removes every offer row under the node.
    void DestroyMesages(engine::Node* messageContent);

    const std::pair<ContractContent::Conreact, std::string>& opened() const { return contract_content; }

private:
    template <class T>
    void GetContractContent(const T& data, const engine::Sprite& avatart);
    void ShowIndex(int index);

    ContractContent contractContent;
    std::pair<ContractContent::Conreact, std::string> contract_content{ContractContent::Conreact::Terrace, ""};
};
