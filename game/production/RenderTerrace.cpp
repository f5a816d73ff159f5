/*
 * Builds one card per entry of the platform table, remembers which card was clicked and publishes
 * the comic on that platform. The choice is kept as an index, a reference to the marked card and
 * the comic it was made for. The index outlives the cards, so a redraw by TerraceRender can mark
 * the new card from it. Card listeners set all three, OnEnable compares the comic to decide
 * whether the choice still holds, and Submission turns the index into a platform and hands over to
 * the audit.
 */
#include "game/production/RenderTerrace.h"

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/NodeQuery.h"
#include "engine/ui/Button.h"
#include "engine/ui/Color.h"
#include "engine/ui/Text.h"
#include "game/production/PlatformAuditStarter.h"
#include "game/shell/RowList.h"
#include "game/shell/ScreenButton.h"
#include "game/shell/ScreenToast.h"
#include "game/state/ComicData.h"
#include "game/state/ImageData.h"
#include "game/state/JsonData.h"

ENGINE_REGISTER_COMPONENT(RenderTerrace)
ENGINE_BUTTON_METHOD(RenderTerrace, Submission);
ENGINE_BUTTON_METHOD(RenderTerrace, TerraceRender);

using engine::FindMode;

// The index only selects the label for a full list: 1 for themes, 0 for types. Fullness is judged
// by length alone, without looking at the ids, and any other index falls through to the joined
// names.
template <class T>
std::string RenderTerrace::AddFavorite(const std::vector<T>& data, const std::vector<int>& favorites, int index) {
    if (data.size() == favorites.size()) {
        if (index == 1) return kAllThemes;
        if (index == 0) return kAllTypes;
    }
    std::string text;
    // Each id is a position in data. With names A, B, C and favorites {0, 2} the loop builds "A |
    // C | ", and the trim below leaves "A | C".
    for (int id : favorites) {
        if (id >= 0 && static_cast<std::size_t>(id) < data.size()) {
            text += data[static_cast<std::size_t>(id)].name + " | ";
        } else {
            engine::Console::WriteLine("Index " + std::to_string(id) + " is out of range.");
        }
    }
    const std::string separator = " | ";
    // The length test comes first because size() is unsigned: with no valid id the text is empty,
    // and the subtraction would wrap.
    if (text.size() >= separator.size() &&
        text.compare(text.size() - separator.size(), separator.size(), separator) == 0)
        text.erase(text.size() - separator.size());
    return text;
}

// The template body lives in this source file and the header declares this instantiation extern,
// so it has to be emitted here. Use from another source file with a different table type needs its
// own instantiation.
template std::string RenderTerrace::AddFavorite<MappingTable>(const std::vector<MappingTable>&, const std::vector<int>&,
                                                              int);

void RenderTerrace::Start() {
    currentActiveTerrace.reset();
    TerraceRender();
}

// The comic is held weakly, so one that is gone locks to null and cannot match a live one. For the
// same comic the two areas stay as they were left, which keeps the review area up after a
// submission.
void RenderTerrace::OnEnable() {
    const auto& comic = ComicData::Instance().currentComic;
    if (chosenFor_.lock() == comic) {
        MarkChoice();
        return;
    }
    chosenFor_ = comic;
    ForgetChoice();
    engine::NodeQuery::Show(ReleaseArea, true);
    engine::NodeQuery::Show(ReviewAreaPlatform, false);
}

// The border is hidden before the reference is reset, since that reference is what leads back to
// the marked card.
void RenderTerrace::ForgetChoice() {
    if (engine::Node* card = currentActiveTerrace.get())
        if (auto* border = engine::NodeQuery::Named<engine::Image>(*card, kBorder, FindMode::IncludeHidden))
            border->node()->SetActive(false);
    currentActiveTerrace.reset();
    selectTerraceIndex = -1;
}

// Looks the card up by the name TerraceRender gave it, so the choice can be shown again on cards
// built after the click. A card that is already the marked one is left alone.
void RenderTerrace::MarkChoice() {
    if (selectTerraceIndex < 0) return;
    engine::Node* content = terraceContent.get();
    engine::Node* card =
        content ? content->Find(kCardPrefix + std::to_string(selectTerraceIndex), FindMode::IncludeHidden) : nullptr;
    if (card && card != currentActiveTerrace.get()) ToggleTerraceBorder(*card);
}

void RenderTerrace::ClearPreviousCovers() {
    engine::Node* content = terraceContent.get();
    if (!content) return;
    // Counts down so that a child leaving the list cannot shift the ones still to be visited.
    for (std::size_t i = content->childCount(); i-- > 0;)
        if (engine::Node* card = content->child(i)) card->Destroy();
}

void RenderTerrace::TerraceRender() {
    engine::Node* content = terraceContent.get();
    engine::Node* templ = terraceTemplates.get();
    if (!content || !templ) {
        engine::Log::Error("RenderTerrace: the card template or the card area is missing.");
        return;
    }
    ClearPreviousCovers();
    const auto& terraces = JsonData::Instance().Terraces;
    const auto& logos = ImageData::Instance().Terrace;
    const game::shell::RowList cards(templ, content);
    for (std::size_t i = 0; i < terraces.size(); ++i) {
        // The number in the name is the position in the platform table, the same value that
        // LoadEvent stores on a click and MarkChoice searches for.
        engine::Node* card = cards.Add(kCardPrefix + std::to_string(i));
        if (!card) continue;
        const auto images = engine::NodeQuery::InOrder<engine::Image>(*card);
        // Logos pair with platforms by position. A platform beyond the end of the logo list still
        // gets its texts, stars and listener.
        if (i < logos.size()) LoadTerraceLogo(images, logos[i]);
        else engine::Log::Error("RenderTerrace: no logo for platform " + std::to_string(i) + ".");
        LoadTerraceString(terraces[i], *card);
        LoadLevel(images, terraces[i]);
        LoadEvent(*card, static_cast<int>(i));
    }
    // New cards, the choice kept: its card shows it again.
    currentActiveTerrace.reset();
    MarkChoice();
}

void RenderTerrace::LoadTerraceLogo(const std::vector<engine::Image*>& images, const engine::Sprite& sprite) {
    for (engine::Image* image : images)
        if (image->node()->name() == kLogo) {
            image->SetSprite(sprite);
            return;
        }
    engine::Log::Error("RenderTerrace: the card has no image named logo.");
}

// Texts are filled by their order in the card once the captions are dropped: name, types, themes,
// brokerage, synopsis. Reordering the texts in the card template therefore changes which value
// lands where.
void RenderTerrace::LoadTerraceString(const Terrace& terrace, engine::Node& card) {
    std::vector<engine::Text*> texts;
    for (engine::Text* t : engine::NodeQuery::InOrder<engine::Text>(card))
        if (t->node()->name() != kCaption) texts.push_back(t);
    if (texts.size() < 5) {
        engine::Log::Error("RenderTerrace: the card needs five texts besides its captions.");
        return;
    }
    const auto& json = JsonData::Instance();
    texts[0]->SetText(terrace.Name);
    texts[1]->SetText(AddFavorite(json.TypesMappingTables, terrace.FavoriteType, 0));
    texts[2]->SetText(AddFavorite(json.ThemeMappingTables, terrace.FavoriteThemes, 1));
    // Brokerage is a fraction, so 0.25 is shown as 25 percent.
    texts[3]->SetText(engine::NumberText::Float(terrace.Brokerage * 100.0f) + "%");
    texts[4]->SetText(terrace.Synopsis);
}

void RenderTerrace::LoadLevel(const std::vector<engine::Image*>& images, const Terrace& terrace) {
    std::vector<engine::Image*> stars;
    for (engine::Image* image : images)
        if (image->node()->name() == kStar) stars.push_back(image);
    const float c = terrace.Character;
    const int n = engine::TruncateToInt(c);
    const int s = static_cast<int>(stars.size());
    for (int k = 0; k < std::min(n, s); ++k) {
        stars[static_cast<std::size_t>(k)]->SetFillAmount(1.0f);
        stars[static_cast<std::size_t>(k)]->SetColor(engine::Color::Yellow());
    }
    if (c - static_cast<float>(n) > 0) {
        // Reached only with a fraction left over: 5.5 on five stars fills all five and logs, while
        // 7.0 fills all five silently.
        if (n >= s) {
            engine::Log::Error(kStarsShort);
            return;
        }
        if (n >= 0) {
            stars[static_cast<std::size_t>(n)]->SetFillAmount(c - static_cast<float>(n));
            stars[static_cast<std::size_t>(n)]->SetColor(engine::Color::Yellow());
        }
    }
}

void RenderTerrace::LoadEvent(engine::Node& card, int index) {
    auto* button = game::shell::ScreenButton::Find(card, "RenderTerrace: the card");
    if (!button) return;
    // The listener keeps a node reference instead of the address of the card, and resolves it at
    // each click.
    engine::NodeRef cardRef = card.ref();
    button->AddListener([this, cardRef, index] {
        if (engine::Node* c = cardRef.get()) ToggleTerraceBorder(*c);
        selectTerraceIndex = index;
        // Ties the choice to the comic of this moment; without it the next OnEnable would take the
        // comic for a new one and drop the choice.
        chosenFor_ = ComicData::Instance().currentComic;
    });
}

// Moves the mark rather than switching it: the old border goes off first and the new one on after,
// so clicking the marked card again leaves it marked.
void RenderTerrace::ToggleTerraceBorder(engine::Node& card) {
    if (engine::Node* marked = currentActiveTerrace.get())
        if (auto* border = engine::NodeQuery::Named<engine::Image>(*marked, kBorder, FindMode::IncludeHidden))
            border->node()->SetActive(false);
    if (auto* border = engine::NodeQuery::Named<engine::Image>(card, kBorder, FindMode::IncludeHidden))
        border->node()->SetActive(true);
    currentActiveTerrace = card.ref();
}

void RenderTerrace::Submission() {
    // Only -1 means that nothing was chosen and earns a message on screen; any other index outside
    // the table is logged as an error below.
    if (selectTerraceIndex == -1) {
        game::shell::ScreenToast::Show(kNoPlatform);
        return;
    }
    const auto& terraces = JsonData::Instance().Terraces;
    if (selectTerraceIndex < 0 || static_cast<std::size_t>(selectTerraceIndex) >= terraces.size()) {
        engine::Log::Error("RenderTerrace: the chosen platform is not in the platform table.");
        return;
    }
    ComicType& comic = *ComicData::Instance().currentComic;
    comic.comicStart = ComicStart::Published;
    engine::Log::Info("Published");
    comic.e_Book.terrace = terraces[static_cast<std::size_t>(selectTerraceIndex)];
    // The audit sits on the picker's own object; a screen mounted from a part
    // file of its own may instead sit inside the audit's area.
    PlatformAuditStarter* audit = node() ? node()->GetComponent<PlatformAuditStarter>() : nullptr;
    // The picker's own node is asked first, and the review area is searched, hidden nodes
    // included, only when that gives nothing.
    if (!audit && ReviewAreaPlatform) {
        auto found = engine::NodeQuery::InOrder<PlatformAuditStarter>(*ReviewAreaPlatform, FindMode::IncludeHidden);
        if (!found.empty()) audit = found.front();
    }
    if (audit) audit->RenderAuditRegion();
    else engine::Log::Info("RenderTerrace: no platform audit on this screen yet; the comic waits for it.");
    engine::NodeQuery::Show(ReleaseArea, false);
    engine::NodeQuery::Show(ReviewAreaPlatform, true);
}
