#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/Fields.h"
#include "engine/picture/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldBinding.h"
#include "engine/ui/Image.h"
#include "game/state/MappingTable.h"
#include "game/state/Terrace.h"

struct ComicType;

// The platform picker: one card per e-book platform; a click marks a card, and
// submission publishes the comic there and starts the platform audit.
class RenderTerrace : public engine::Component {
public:
    static constexpr const char* kCardPrefix = "平台";
    static constexpr const char* kLogo = "logo";
    static constexpr const char* kCaption = "标题";
    static constexpr const char* kStar = "星";
    static constexpr const char* kBorder = "边框";
    static constexpr const char* kAllTypes = "全类型";
    static constexpr const char* kAllThemes = "全主题";
    static constexpr const char* kStarsShort = "星列表的长度不足以设置小数部分！";
    static constexpr const char* kNoPlatform = "先点选一个平台，再提交作品吧。";

    engine::NodeRef terraceContent;
    engine::NodeRef terraceTemplates;
    engine::NodeRef ReleaseArea;
    engine::NodeRef ReviewAreaPlatform;
    engine::NodeRef currentActiveTerrace;
    int32_t selectTerraceIndex = -1;

    static constexpr auto Fields() {
        using engine::json::Field;
        using T = RenderTerrace;
        return std::make_tuple(Field("terraceContent", &T::terraceContent),
                               Field("terraceTemplates", &T::terraceTemplates), Field("ReleaseArea", &T::ReleaseArea),
                               Field("ReviewAreaPlatform", &T::ReviewAreaPlatform));
    }

    void Start() override;
    // A new comic finds nothing chosen and the picker's own area up.
    void OnEnable() override;

    void TerraceRender();
    void Submission();

    // The text of a favourite list: "全类型"/"全主题" for a list as long as the
    // table, else the names joined by " | " (ids outside the table skipped).
    template <class T>
    static std::string AddFavorite(const std::vector<T>& data, const std::vector<int>& favorites, int index);

private:
    void ClearPreviousCovers();
    void LoadTerraceLogo(const std::vector<engine::Image*>& images, const engine::Sprite& sprite);
    void LoadTerraceString(const Terrace& terrace, engine::Node& card);
    void LoadLevel(const std::vector<engine::Image*>& images, const Terrace& terrace);
    void LoadEvent(engine::Node& card, int index);
    void ToggleTerraceBorder(engine::Node& card);
    void ForgetChoice();
    // The chosen card shows its border (when its card is there).
    void MarkChoice();

    std::weak_ptr<ComicType> chosenFor_;
};

extern template std::string RenderTerrace::AddFavorite<MappingTable>(const std::vector<MappingTable>&,
                                                                     const std::vector<int>&, int);
