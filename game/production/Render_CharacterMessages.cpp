/*
 * Shows a contract offer from a platform or a publishing house and lets it be viewed only for the
 * comic it was made for. The public RenderCharacterMessages overloads all end in
 * GetContractContent, which stores the contract, remembers the comic and leaves the details
 * hidden. RenderDetailedContracts later reveals the text and the matching buttons. Update and
 * MaySign both compare the remembered comic with the current one and close the panel when they
 * differ.
 */
#include "game/production/Render_CharacterMessages.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "game/rules/ContractOffers.h"
#include "game/rules/RuleState.h"
#include "game/shell/ScreenText.h"
#include "game/shell/ScreenToast.h"
#include "game/state/ComicData.h"

ENGINE_REGISTER_COMPONENT(Render_CharacterMessages)
ENGINE_BUTTON_METHOD(Render_CharacterMessages, RenderDetailedContracts);

// One body serves both kinds of offer; ContractModel turns either into a pair of contract kind and
// text, which the later steps read without knowing the source.
template <class T>
void Render_CharacterMessages::GetContractContent(const T& data, const engine::Sprite& avatart,
                                                  std::weak_ptr<const ComicType> madeFor) {
    contract_content = contractContent.ContractModel(data);
    madeFor_ = std::move(madeFor);
    // Until this is set Update leaves the panel alone; otherwise a panel without an offer would
    // count as stale and be closed.
    opened_ = true;
    // An empty sprite leaves the logo image as it was.
    if (logo && avatart) logo->SetSprite(avatart);
    const std::string panelName = node() ? node()->name() : "";
    game::shell::ScreenText::Set(title, panelName);
    game::shell::ScreenText::Set(characterName, panelName + kCharacterNameTail);
    // A newly opened offer shows its text and buttons only on request.
    game::shell::ScreenText::Set(DetailContract, "");
    for (const auto& group : ContractedGroup)
        if (engine::Node* g = group.get()) g->SetActive(false);
}

// Without an explicit comic the offer belongs to the one current at this call.
void Render_CharacterMessages::RenderCharacterMessages(const Terrace& terrace, const engine::Sprite& avatart) {
    RenderCharacterMessages(terrace, avatart, ComicData::Instance().currentComic);
}

void Render_CharacterMessages::RenderCharacterMessages(
    const Assets::Script::Publishing_house::PublishingHouseType& publishingHouse, const engine::Sprite& avatart) {
    RenderCharacterMessages(publishingHouse, avatart, ComicData::Instance().currentComic);
}

void Render_CharacterMessages::RenderCharacterMessages(const Terrace& terrace, const engine::Sprite& avatart,
                                                       std::weak_ptr<const ComicType> madeFor) {
    GetContractContent(terrace, avatart, std::move(madeFor));
}

void Render_CharacterMessages::RenderCharacterMessages(
    const Assets::Script::Publishing_house::PublishingHouseType& publishingHouse, const engine::Sprite& avatart,
    std::weak_ptr<const ComicType> madeFor) {
    GetContractContent(publishingHouse, avatart, std::move(madeFor));
}

// The test for null comes first: an expired offer locks to null, which would otherwise equal a
// missing current comic and pass as valid.
bool Render_CharacterMessages::ForComicInProduction() const {
    const auto offeredTo = madeFor_.lock();
    return offeredTo && offeredTo == ComicData::Instance().currentComic;
}

// Not a plain query: a stale offer also brings up a toast and closes the panel, so callers only
// need to return on false.
bool Render_CharacterMessages::MaySign() {
    if (ForComicInProduction()) return true;
    game::shell::ScreenToast::Show(kStaleOffer);
    Close();
    return false;
}

void Render_CharacterMessages::Update() {
    if (opened_ && !ForComicInProduction()) Close();
}

// Hides the button groups as well as the panel, so they do not reappear with the node if it is
// shown again.
void Render_CharacterMessages::Close() {
    for (const auto& group : ContractedGroup)
        if (engine::Node* g = group.get()) g->SetActive(false);
    if (node()) node()->SetActive(false);
}

void Render_CharacterMessages::RenderDetailedContracts() {
    // Viewing sets the comic's state: only that of the comic the offer is for.
    if (!MaySign()) return;
    game::shell::ScreenText::Set(DetailContract, contract_content.second);
    // The number of the contract kind doubles as the position in ContractedGroup, so the order of
    // the groups in the layout must follow it.
    const int k = ContractContent::GetConreactEnumValue(contract_content.first);
    engine::Log::Info(std::to_string(k));
    ComicType& comic = RuleState::Comic();
    // A platform offer moves the comic to Shelves and a publishing company's to Sale; any other
    // kind leaves its state unchanged.
    if (contract_content.first == ContractContent::Conreact::Terrace) comic.comicStart = ComicStart::Shelves;
    else if (contract_content.first == ContractContent::Conreact::PublishingCompany)
        comic.comicStart = ComicStart::Sale;
    ShowIndex(k);
}

void Render_CharacterMessages::ShowIndex(int index) {
    // All groups are hidden before the range check, so an unknown kind ends with no signing
    // buttons showing instead of those of an earlier view.
    for (const auto& group : ContractedGroup)
        if (engine::Node* g = group.get()) g->SetActive(false);
    if (index < 0 || static_cast<std::size_t>(index) >= ContractedGroup.size()) {
        engine::Log::Error("Render_CharacterMessages: no signing buttons for contract kind " + std::to_string(index));
        return;
    }
    if (engine::Node* g = ContractedGroup[static_cast<std::size_t>(index)].get()) g->SetActive(true);
}

void Render_CharacterMessages::DestroyMesages(engine::Node* messageContent) {
    ContractOffers::DestroyOffers(messageContent);
}
