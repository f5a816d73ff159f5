/*
 * Declares the study component: scene references bound by name through Fields(), the current tab
 * with one remembered choice per tab, and a single video request object shared by the three tabs.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/Fields.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldBinding.h"
#include "engine/ui/Button.h"
#include "game/hub/RewardedVideo.h"
#include "game/state/Learn.h"
#include "game/state/Orders.h"
#include "game/state/Read.h"

namespace Assets::Script::Rendering {

// The study screen: reading for knowledge points, courses for an attribute,
// orders for money. The plain button takes the gain at once; the double
// button takes twice the gain through a rewarded video.
class Rendar_Study_area : public engine::Component {
public:
    // Names the added rows and is used again to find them for tinting. The next three names are
    // looked up inside a row, so the item template must contain nodes with these names.
    static constexpr const char* kRowName = "item";
    static constexpr const char* kIcon = "icon";
    static constexpr const char* kName = "名字";
    static constexpr const char* kIllustrate = "说明";
    static constexpr const char* kVideoUnwatched = "<color=#ffff00>视频没有看完</color>，本次没有奖励";

    engine::NodeRef ReadContent;
    engine::NodeRef LearnContent;
    engine::NodeRef OrdersContent;
    engine::NodeRef item;
    // Runs parallel to Contents: the button at position n opens the page at position n.
    std::vector<engine::ComponentRef<engine::Button>> Selects;
    std::vector<engine::NodeRef> Contents;
    engine::NodeRef MessageContainers;

    static constexpr auto Fields() {
        using engine::json::Field;
        using T = Rendar_Study_area;
        return std::make_tuple(Field("ReadContent", &T::ReadContent), Field("LearnContent", &T::LearnContent),
                               Field("OrdersContent", &T::OrdersContent), Field("item", &T::item),
                               Field("Selects", &T::Selects), Field("Contents", &T::Contents),
                               Field("MessageContainers", &T::MessageContainers));
    }

    void Start() override;
    void OnDisable() override;

    void SelectMenu(const engine::Button* clicked);
    void OnClickRead_Ordinary();
    void OnClickRead_Double();
    void SelectItem(int index);

    // Starts on reading, so a row or reward press works before any tab button has been used.
    int32_t selectIndex = 0;
    // Empty until a row of its tab is picked. Changing tabs clears none of the three, so going
    // back to a tab finds its earlier choice still in force, and the reward buttons act on it.
    std::optional<::Read> readData;
    std::optional<::Learn> learnData;
    std::optional<::Orders> ordersData;

    RewardedVideo& video() { return video_; }

private:
    // Private and defined in the source file, where its three uses are.
    template <class T>
    void RendarData(const std::vector<T>& records, const engine::NodeRef& container);
    void RewardJudgment(int magnification);
    engine::Routine RewardIssued(int buy, int exertsStamina, int magnification, int addValue, std::string key, int adId,
                                 bool free);
    bool VerifyConditionSatisfy(int buy, int exertsStamina, bool free);
    bool IsReducedStamina(int exertsStamina);
    // Does nothing when isDeduct is false; otherwise it takes the costs and also shows the gain
    // message.
    void Deduct(int buy, int exertsStamina, bool isDeduct, const std::string& valueName, int addKnowledgeValue);
    void HandleRewardVerified(const RewardedVideo::RewardInfo& reward, int buy, int exertsStamina, bool free,
                              int shownAmount);
    const engine::NodeRef* CurrentContainer() const;

    // Holds one request at a time for this screen, which is why the double button asks whether it
    // is still pending.
    RewardedVideo video_;
};

}  // namespace Assets::Script::Rendering
