#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldBinding.h"
#include "engine/ui/ScrollList.h"
#include "game/rules/ReviewGenerator.h"
#include "game/state/Observable.h"

namespace Feedback {

// The hub's live reader feed: one review for every in-game hour while the
// current comic is out, at most poolSize shown, oldest on top and the newest
// at the bottom, scrolled into view.
class FeedBackCreate : public engine::Component {
public:
    engine::NodeRef messageTemplate;  // one list item with a text element
    int32_t poolSize = 10;
    engine::NodeRef content;
    engine::ComponentRef<engine::ScrollList> scrollRect;  // may be absent

    static constexpr auto Fields() {
        using engine::json::Field;
        using T = FeedBackCreate;
        return std::make_tuple(Field("messageTemplate", &T::messageTemplate), Field("poolSize", &T::poolSize),
                               Field("content", &T::content), Field("scrollRect", &T::scrollRect));
    }

    FeedBackCreate();

    // Hears a restore, hidden or not, to show what the slot holds.
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    std::string CreateReview();
    void AddMessage(const std::string& text);
    void ReRenderMessages();
    // Shown with no reviews yet while the comic in production is out,
    // hidden otherwise: the reviews of the comic before never stay.
    void ShowRestored();
    void ExecuteOnMainThread(std::function<void()> action);

    bool watching() const { return static_cast<bool>(ReviewsCreate); }
    const std::deque<engine::NodeRef>& queue() const { return messageQueue; }
    std::size_t pooled() const { return messagePool.size(); }

private:
    void MakePool();
    void Follow();
    void Unfollow();
    void OnHour();
    void ClearReviews();
    engine::Node* FreeItem();

    ReviewGenerator reviewGenerator;
    Observable::Handle ReviewsCreate;
    std::deque<engine::NodeRef> messageQueue;
    std::vector<engine::NodeRef> messagePool;
};

}  // namespace Feedback
