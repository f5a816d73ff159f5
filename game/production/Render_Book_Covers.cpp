/*
 * Fills the cover area with one clickable tile per loadable cover and records the clicked cover's
 * path in the comic. RenderCovers builds the tiles and gives each a listener carrying its position
 * in the cover list; ChooseTile uses that position to look the path up again. The comic's path is
 * the lasting record of the choice, and Update hides the borders whenever that path is empty.
 */
#include "game/production/Render_Book_Covers.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/NodeQuery.h"
#include "engine/ui/Button.h"
#include "game/data/Convert_images.h"
#include "game/data/ResourceManager.h"
#include "game/rules/RuleState.h"
#include "game/shell/RowList.h"
#include "game/shell/ScreenButton.h"
#include "game/state/ImageData.h"

ENGINE_REGISTER_COMPONENT(Render_Book_Covers)
ENGINE_BUTTON_METHOD(Render_Book_Covers, RenderCovers);

using engine::FindMode;
using ImageRef = engine::ComponentRef<engine::Image>;

void Render_Book_Covers::RenderCovers() {
    engine::Node* content = CoversContent.get();
    engine::Node* templ = CoversTemplates.get();
    if (!content || !templ) {
        engine::Log::Error("Render_Book_Covers: the cover tile template or its area is missing.");
        return;
    }
    // Old tiles go before new ones are added, from last to first so that removals do not shift the
    // indexes still ahead.
    for (std::size_t i = content->childCount(); i-- > 0;)
        if (engine::Node* tile = content->child(i)) tile->Destroy();

    const std::vector<std::string> paths = ImageData::Instance().Cover;
    const auto textures = ResourceManager::Instance().LoadCoverImages(paths);
    const game::shell::RowList tiles(templ, content);
    // Paths and textures are matched by position, so the loop stops at the shorter list.
    for (std::size_t i = 0; i < paths.size() && i < textures.size(); ++i) {
        // A cover that does not load gets no tile: nobody should pick a picture they cannot see.
        if (!textures[i]) continue;
        const engine::Sprite picture = Assets::Script::Utility::Convert_images::CreateSpriteFromTexture(textures[i]);
        engine::Node* tile = tiles.Add();
        if (!tile) continue;
        engine::Image* cover = engine::NodeQuery::Named<engine::Image>(*tile, kCoverImage, FindMode::IncludeHidden);
        if (!cover) continue;
        cover->SetSprite(picture);
        // Checked while building, because ChooseTile needs this image to mark the tile.
        if (!engine::NodeQuery::Named<engine::Image>(*tile, kBorderImage, FindMode::IncludeHidden)) {
            engine::Log::Error("Border image not found in cover images.");
            continue;
        }
        engine::Button* button = game::shell::ScreenButton::Find(*tile, "Render_Book_Covers: the cover tile template");
        if (!button) continue;
        std::vector<ImageRef> images;
        for (engine::Image* image : engine::NodeQuery::InOrder<engine::Image>(*tile, FindMode::IncludeHidden))
            images.emplace_back(image);
        // The position counts paths, not tiles. If the second of three covers fails to load, the
        // two tiles carry 0 and 2, and both still lead to their own path.
        const int position = static_cast<int>(i);
        ImageRef coverRef(cover);
        button->AddListener([this, position, coverRef, images] { ChooseTile(position, coverRef, images); });
    }
}

// Acts only while the path is empty, so clearing the comic's cover elsewhere is enough to remove
// the mark here.
void Render_Book_Covers::Update() {
    engine::Node* content = CoversContent.get();
    if (!content || content->childCount() == 0 || !RuleState::Comic().cover.empty()) return;
    for (engine::Image* border : engine::NodeQuery::AllNamed<engine::Image>(*content, kBorderImage))
        border->node()->SetActive(false);
}

void Render_Book_Covers::ChooseTile(int i, const ImageRef& cover, const std::vector<ImageRef>& images) {
    if (images.empty()) {
        engine::Log::Error("Cover images list is empty.");
        return;
    }
    if (!cover) {
        engine::Log::Error("Clicked image is null.");
        return;
    }
    // Every border is hidden before one is shown, which keeps a single tile marked without
    // remembering the previous one.
    if (engine::Node* content = CoversContent.get())
        for (engine::Image* border :
             engine::NodeQuery::AllNamed<engine::Image>(*content, kBorderImage, FindMode::IncludeHidden))
            border->node()->SetActive(false);
    engine::Node* parent = cover->node()->parent();
    engine::Node* own = nullptr;
    // The border is looked for only among the direct siblings of the cover image, so in the tile
    // template the two must share a parent.
    if (parent)
        for (const auto& sibling : parent->children())
            if (sibling->name() == kBorderImage && sibling->GetComponent<engine::Image>()) {
                own = sibling.get();
                break;
            }
    if (own) own->SetActive(true);
    else engine::Log::Error("Border image not found in cover images for the clicked image.");
    const auto& paths = ImageData::Instance().Cover;
    // Storing the path is also what keeps the new border visible, since Update would hide it again
    // while the path is empty. The path is stored even when no border was found.
    if (i >= 0 && static_cast<std::size_t>(i) < paths.size())
        RuleState::Comic().cover = paths[static_cast<std::size_t>(i)];
}
