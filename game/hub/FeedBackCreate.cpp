/*
 * Shows reader reviews in a list built from a fixed pool of items. Enabling the component makes
 * the pool, hands the review tables to the generator and subscribes to the clock's "Timer" value.
 * Each change then goes through OnHour, which either writes a review with AddMessage, clears the
 * feed or stops listening. messageQueue holds the shown items from oldest to newest, while an
 * inactive item in messagePool counts as free. Changes to nodes made from the clock's callback are
 * passed through ExecuteOnMainThread.
 */
#include "game/hub/FeedBackCreate.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instance.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "game/shell/RowList.h"
#include "game/shell/ScreenRandom.h"
#include "game/shell/ScreenText.h"
#include "game/state/ComicData.h"
#include "game/state/JsonData.h"
#include "game/state/RestoreNotice.h"
#include "game/state/World_Timer.h"

ENGINE_REGISTER_COMPONENT_AS(Feedback::FeedBackCreate, "FeedBackCreate")

namespace Feedback {

namespace {

using Assets::Script::World_Timer;

constexpr const char* kNoText = "FeedBackCreate: the review item has no text element.";

}  // namespace

FeedBackCreate::FeedBackCreate() : reviewGenerator(game::shell::ScreenRandom::Following()) {}

void FeedBackCreate::Awake() {
    game::state::RestoreNotice::Listen(LifeToken(), [this] { ShowRestored(); });
}

void FeedBackCreate::OnEnable() {
    // The pool is made once; showing the feed again reuses it.
    if (messagePool.empty()) MakePool();
    const auto& tables = JsonData::Instance();
    reviewGenerator.InitReviewGenerator(&tables.AudienceReviews_NegativeReviews,
                                        &tables.AudienceReviews_NeutralEvaluation,
                                        &tables.AudienceReviews_PositiveReviews);
    Follow();
}

void FeedBackCreate::OnDestroy() { Unfollow(); }

// A failed setup leaves the pool empty, so the next OnEnable tries again. Items start hidden
// because FreeItem takes hidden to mean unused.
void FeedBackCreate::MakePool() {
    engine::Node* templ = messageTemplate.get();
    engine::Node* list = content.get();
    if (!templ || !list) {
        engine::Log::Error("FeedBackCreate: the review item template or the list is missing.");
        return;
    }
    if (poolSize < 1) {
        engine::Log::Error("FeedBackCreate: poolSize must be at least 1; the feed shows nothing.");
        return;
    }
    const game::shell::RowList pool(templ, list);
    for (int i = 0; i < poolSize; ++i) {
        engine::Node* item = pool.Add({}, game::shell::RowState::Hidden);
        if (!item) return;
        messagePool.push_back(item->ref());
    }
}

void FeedBackCreate::Follow() {
    // However often the feed is shown, it hears each hour once.
    if (ReviewsCreate) return;
    auto life = LifeToken();
    // The life token is tested before `this` is touched, since the clock can still hold the
    // callback when the component is gone.
    ReviewsCreate = World_Timer::Instance()._observable.Watch("Timer", [this, life](const std::any&, const std::any&) {
        if (!life.expired()) OnHour();
    });
}

void FeedBackCreate::Unfollow() {
    if (!ReviewsCreate) return;
    // Looks for an existing clock so that tearing down doesn't create one. The handle is reset
    // even when no clock is found, which lets Follow subscribe again.
    if (auto* clock = engine::ExistingInstance<World_Timer>()) clock->_observable.Unwatch("Timer", ReviewsCreate);
    ReviewsCreate.reset();
}

void FeedBackCreate::OnHour() {
    // Read without making one: ComicData::Instance() would hand a fresh comic
    // to an empty slot.
    const ComicData* data = engine::ExistingInstance<ComicData>();
    const std::shared_ptr<ComicType> comic = data ? data->currentComic : nullptr;
    if (!comic) {
        Unfollow();
        ExecuteOnMainThread([this] {
            if (node()) node()->SetActive(false);
        });
        return;
    }
    if (comic->comicStart == ComicStart::TreatPublish) {
        // A new comic is not out yet: the last comic's reviews go.
        if (!messageQueue.empty()) ExecuteOnMainThread([this] { ShowRestored(); });
        return;
    }
    AddMessage(CreateReview());
}

void FeedBackCreate::ClearReviews() {
    for (const auto& ref : messagePool)
        if (engine::Node* item = ref.get()) item->SetActive(false);
    messageQueue.clear();
}

// A comic with an empty name counts as none. Old items are hidden before the node is shown, so
// earlier reviews don't reappear with it.
void FeedBackCreate::ShowRestored() {
    ClearReviews();
    const ComicData* data = engine::ExistingInstance<ComicData>();
    const std::shared_ptr<ComicType> comic = data ? data->currentComic : nullptr;
    const bool out = comic && !comic->name.empty() && comic->comicStart != ComicStart::TreatPublish;
    if (node()) node()->SetActive(out);
    // Shown again after hiding itself, it hears the clock again.
    if (out) Follow();
}

std::string FeedBackCreate::CreateReview() {
    const auto& comic = ComicData::Instance().currentComic;
    return reviewGenerator.GenerateReview(comic ? comic->e_Book.score : 0.0f, 100);
}

// Takes the first inactive item, else the oldest one in use, which stays at the front of the queue
// for AddMessage to remove. The item's own active flag is read, so hiding the whole feed doesn't
// make its items look free.
engine::Node* FeedBackCreate::FreeItem() {
    for (const auto& ref : messagePool)
        if (engine::Node* item = ref.get(); item && !item->activeSelf()) return item;
    while (!messageQueue.empty() && !messageQueue.front()) messageQueue.pop_front();
    return messageQueue.empty() ? nullptr : messageQueue.front().get();
}

void FeedBackCreate::AddMessage(const std::string& text) {
    ExecuteOnMainThread([this, text] {
        engine::Node* item = FreeItem();
        if (!item) {
            engine::Log::Error("FeedBackCreate: the feed has no list items; the review is dropped.");
            return;
        }
        engine::Text* label = game::shell::ScreenText::First(item, engine::FindMode::IncludeHidden);
        // An item without a text element is left hidden and out of the queue.
        if (!label) {
            engine::Log::Error(kNoText);
            return;
        }
        label->SetText(text);
        item->SetActive(true);
        // The list reads oldest first: the newest goes to the bottom, also
        // when it reuses the oldest item.
        item->SetSiblingIndex(static_cast<int>(item->parent() ? item->parent()->childCount() : 0) - 1);
        messageQueue.push_back(item->ref());
        // With a poolSize of 3 and A, B, C shown, FreeItem returns A and the queue becomes A, B,
        // C, A. Removing the front entry hides A, although it now carries the newest review, so
        // ReRenderMessages must show it again.
        if (messageQueue.size() > static_cast<std::size_t>(poolSize)) {
            engine::NodeRef oldest = messageQueue.front();
            messageQueue.pop_front();
            if (engine::Node* o = oldest.get()) o->SetActive(false);
            ReRenderMessages();
        }
        if (engine::ScrollList* scroll = scrollRect.get()) {
            // Arranged before scrolling, so the new row has its place when the feed moves to the
            // end.
            if (engine::Node* list = content.get())
                if (auto* layout = list->GetComponent<engine::LayoutGroup>()) layout->Arrange();
            scroll->SetNormalizedPosition(1);
        }
    });
}

// Only makes the queued items active again; their texts are left as they are.
void FeedBackCreate::ReRenderMessages() {
    for (const auto& ref : messageQueue) {
        engine::Node* item = ref.get();
        if (!item) continue;
        if (!game::shell::ScreenText::First(item, engine::FindMode::IncludeHidden)) {
            engine::Log::Error(kNoText);
            continue;
        }
        item->SetActive(true);
    }
}

void FeedBackCreate::ExecuteOnMainThread(std::function<void()> action) {
    engine::ExecuteOnMainThread(std::move(action), LifeToken());
}

}  // namespace Feedback
