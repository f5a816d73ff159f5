/*
 * Fills three lists from the reading, course and order tables and pays out the chosen entry
 * against stamina and money. selectIndex says which tab is current: SelectItem uses it to copy a
 * row's record into that tab's slot, and RewardJudgment uses it to read the slot back.
 * RewardJudgment works out gain and costs and starts RewardIssued, which checks the conditions and
 * then either pays at once or goes through a video. On the video path HandleRewardVerified repeats
 * the check before paying and deducting.
 */
#include "game/hub/Rendar_Study_area.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/NodeQuery.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/hub/HubMessages.h"
#include "game/hub/HubTints.h"
#include "game/rules/AttributeTools.h"
#include "game/rules/RuleState.h"
#include "game/shell/RowList.h"
#include "game/shell/ScreenButton.h"
#include "game/shell/ScreenPicture.h"
#include "game/shell/ScreenRandom.h"
#include "game/shell/ScreenToast.h"
#include "game/state/JsonData.h"
#include "game/state/MoneyTools.h"
#include "game/state/World_Data.h"

ENGINE_REGISTER_COMPONENT_AS(Assets::Script::Rendering::Rendar_Study_area, "Rendar_Study_area")
ENGINE_BUTTON_METHOD_NAMED(Assets::Script::Rendering::Rendar_Study_area, OnClickRead_Ordinary,
                           "Rendar_Study_area.OnClickRead_Ordinary");
ENGINE_BUTTON_METHOD_NAMED(Assets::Script::Rendering::Rendar_Study_area, OnClickRead_Double,
                           "Rendar_Study_area.OnClickRead_Double");

namespace Assets::Script::Rendering {

namespace {

using Attribute::AttributeTools;
using World::MoneyTools;
using World::World_Data;

// A whole number in [min, max); min when the range is empty, and min (logged)
// when the row has its bounds the wrong way round.
int DrawGain(int min, int max, const std::string& what) {
    if (min > max) {
        engine::Log::Error("Rendar_Study_area: " + what + " has min " + std::to_string(min) + " above max " +
                           std::to_string(max) + "; it gives " + std::to_string(min) + ".");
        return min;
    }
    return game::shell::ScreenRandom::Get().Range(min, max);
}

// Returns a borrowed pointer, null after logging when the value does not exist yet, so callers
// test it before use. Money works the same way.
ObservableProperty<float>* Stamina() {
    auto& physical = RuleState::Player().Physical;
    if (!physical) engine::Log::Error("Rendar_Study_area: the player has no stamina yet.");
    return physical.get();
}

ObservableProperty<float>* Money() {
    auto& money = World_Data::Instance().Money;
    if (!money) engine::Log::Error("Rendar_Study_area: there is no money yet.");
    return money.get();
}

}  // namespace

// One item template serves the three lists; only the table and the container differ.
void Rendar_Study_area::Start() {
    RendarData(JsonData::Instance().Reads, ReadContent);
    RendarData(JsonData::Instance().Learns, LearnContent);
    RendarData(JsonData::Instance().Orders, OrdersContent);
    auto life = LifeToken();
    for (const auto& select : Selects) {
        engine::Button* button = select.get();
        if (!button) continue;
        // The listener captures the button itself, and SelectMenu finds the tab number from it.
        // Empty entries in Selects are skipped here without shifting the numbers of the later
        // tabs.
        button->AddListener([this, life, button] {
            if (!life.expired()) SelectMenu(button);
        });
    }
}

void Rendar_Study_area::OnDisable() {
    // The wait before the video ends with the screen: that request is over.
    video_.Abandon();
}

// Works for any record type that has iconPath, text and illustrate.
template <class T>
void Rendar_Study_area::RendarData(const std::vector<T>& records, const engine::NodeRef& container) {
    engine::Node* templ = item.get();
    engine::Node* list = container.get();
    if (!templ || !list) {
        engine::Log::Error("Rendar_Study_area: the row template or a row container is missing.");
        return;
    }
    auto life = LifeToken();
    const game::shell::RowList rowList(templ, list);
    for (std::size_t i = 0; i < records.size(); ++i) {
        engine::Node* row = rowList.Add(kRowName);
        if (!row) continue;
        game::shell::ScreenPicture::Show(engine::NodeQuery::Named<engine::Image>(*row, kIcon), records[i].iconPath);
        if (auto* name = engine::NodeQuery::Named<engine::Text>(*row, kName)) name->SetText(records[i].text);
        if (auto* illustrate = engine::NodeQuery::Named<engine::Text>(*row, kIllustrate))
            illustrate->SetText(records[i].illustrate);
        auto* button = game::shell::ScreenButton::Find(*row, "Rendar_Study_area: the study row");
        if (!button) continue;
        const int index = static_cast<int>(i);
        // The listener carries only the row number, not its table. SelectItem takes the table from
        // the current tab, which relies on rows being pressed while their own tab is selected.
        button->AddListener([this, life, index] {
            if (!life.expired()) SelectItem(index);
        });
    }
}

void Rendar_Study_area::SelectMenu(const engine::Button* clicked) {
    // The button's place in Selects is the tab number. That order must match Contents and the 0,
    // 1, 2 cases for reading, courses and orders used in the switches below.
    auto found = std::find_if(Selects.begin(), Selects.end(),
                              [&](const engine::ComponentRef<engine::Button>& b) { return b.get() == clicked; });
    if (!clicked || found == Selects.end()) return;
    const int position = static_cast<int>(found - Selects.begin());
    // Hiding every page first means the previous tab need not be known. A tab without a matching
    // page still becomes current but shows nothing.
    for (const auto& page : Contents) engine::NodeQuery::Show(page, false);
    if (static_cast<std::size_t>(position) < Contents.size()) engine::NodeQuery::Show(Contents[position], true);
    selectIndex = position;
    engine::Log::Info("Rendar_Study_area: tab " + std::to_string(position));
}

const engine::NodeRef* Rendar_Study_area::CurrentContainer() const {
    switch (selectIndex) {
        case 0: return &ReadContent;
        case 1: return &LearnContent;
        case 2: return &OrdersContent;
        default: return nullptr;
    }
}

void Rendar_Study_area::SelectItem(int index) {
    engine::Log::Info("Rendar_Study_area: row " + std::to_string(index) + " of tab " + std::to_string(selectIndex));
    const auto& tables = JsonData::Instance();
    // Copies the record into the tab's optional, so the choice does not depend on the table's
    // storage afterwards. On a bad row number it returns false and the earlier choice stays.
    auto pick = [&](const auto& rows, auto& chosen) {
        if (index < 0 || static_cast<std::size_t>(index) >= rows.size()) {
            engine::Log::Error("Rendar_Study_area: row " + std::to_string(index) + " is not in the table.");
            return false;
        }
        chosen = rows[static_cast<std::size_t>(index)];
        return true;
    };
    bool picked = false;
    switch (selectIndex) {
        case 0: picked = pick(tables.Reads, readData); break;
        case 1: picked = pick(tables.Learns, learnData); break;
        case 2: picked = pick(tables.Orders, ordersData); break;
        default: break;
    }
    // Tinting waits for a successful pick, so the highlight does not move to a row that was not
    // taken.
    if (!picked) return;
    if (const engine::NodeRef* container = CurrentContainer())
        if (engine::Node* list = container->get())
            game::shell::RowList::Highlight(*list, kRowName, index, game::hub::HubTints::kChosenStudy);
}

void Rendar_Study_area::OnClickRead_Ordinary() { RewardJudgment(1); }

void Rendar_Study_area::OnClickRead_Double() {
    // Only the double button needs this test, because a plain press pays without requesting a
    // video.
    if (video_.Pending()) {
        engine::Log::Info("Rendar_Study_area: a video is still running; the press is ignored.");
        return;
    }
    RewardJudgment(2);
}

// The magnification is 1 for the plain button and 2 for the double one. A tab with no chosen
// record returns before anything is drawn or started. The record stays chosen afterwards, so the
// same entry can be used again without another row press.
void Rendar_Study_area::RewardJudgment(int magnification) {
    int gain = 0, price = 0, cost = 0, placement = 0;
    bool free = false;
    std::string key;
    switch (selectIndex) {
        case 0:
            if (!readData) return;
            gain = DrawGain(readData->min, readData->max, "reading \"" + readData->text + "\"");
            key = "知识点";
            price = readData->buy;
            cost = readData->exertsStamina;
            placement = RewardedVideo::kReadPlacement;
            break;
        case 1:
            if (!learnData) return;
            // Tested before the draw and the mapping, so AttributeMapping is only asked for an
            // index from 0 up to kAttributeCount - 1.
            if (learnData->attributeIndex < 0 || learnData->attributeIndex >= AttributeTools::kAttributeCount) {
                engine::Log::Error("Rendar_Study_area: course \"" + learnData->text + "\" names attribute " +
                                   std::to_string(learnData->attributeIndex) + ", which does not exist; refused.");
                return;
            }
            // The gain is drawn before stamina and money are checked, so a refused press discards
            // the number and the next press draws a new one.
            gain = DrawGain(learnData->min, learnData->max, "course \"" + learnData->text + "\"");
            key = AttributeTools::AttributeMapping(learnData->attributeIndex);
            price = learnData->buy;
            cost = learnData->exertsStamina;
            placement = RewardedVideo::kLearnPlacement;
            break;
        case 2:
            if (!ordersData) return;
            // A commission pays; it costs nothing, so an empty purse takes it too.
            gain = ordersData->addMoney;
            key = "金钱";
            price = 0;
            free = true;
            cost = ordersData->exertsStamina;
            placement = RewardedVideo::kOrdersPlacement;
            break;
        default: return;
    }
    StartRoutine(RewardIssued(price, cost, magnification, gain, key, placement, free));
}

bool Rendar_Study_area::IsReducedStamina(int exertsStamina) {
    ObservableProperty<float>* stamina = Stamina();
    // At least 10 stamina must remain after the cost. With a cost of 5, a value of 15 leaves 10
    // and passes, while 14 leaves 9 and fails. Missing stamina also counts as not enough.
    return stamina && stamina->Value() - static_cast<float>(exertsStamina) >= 10.0f;
}

// Stamina is checked first, so a player short of both sees only the stamina message. A free entry
// skips the money lookup altogether and can pass even when no money value exists.
bool Rendar_Study_area::VerifyConditionSatisfy(int buy, int exertsStamina, bool free) {
    if (!IsReducedStamina(exertsStamina)) {
        game::shell::ScreenToast::Show(MessageContainers, game::hub::HubMessages::kStaminaShort);
        return false;
    }
    if (free) return true;
    ObservableProperty<float>* money = Money();
    if (!money) return false;
    if (!MoneyTools::IsBuy(money->Value(), static_cast<float>(buy))) {
        game::shell::ScreenToast::Show(MessageContainers,
                                       game::hub::HubMessages::MoneyShort(static_cast<float>(buy) - money->Value()));
        return false;
    }
    return true;
}

// The key is taken by value because the routine can be suspended after RewardJudgment has
// returned; a reference to that caller's local string would then dangle.
engine::Routine Rendar_Study_area::RewardIssued(int buy, int exertsStamina, int magnification, int addValue,
                                                std::string key, int adId, bool free) {
    if (!VerifyConditionSatisfy(buy, exertsStamina, free)) co_return;
    if (magnification == 1) {
        // The plain path pays and deducts with no wait after the check, so it needs no second
        // check.
        video_.rewardDistribution.Assignment(addValue, key);
        Deduct(buy, exertsStamina, true, key, addValue);
        co_return;
    }
    // The doubled figure is what the video request is made for: a gain of 7 with magnification 2
    // asks for 14.
    const int shown = addValue * magnification;
    auto life = LifeToken();
    // The costs travel in the callback by value, so choosing another row or tab while the video
    // runs does not change what this request will charge.
    const bool asked = video_.Request(
        key, shown, adId, [this, life, buy, exertsStamina, free, shown](const RewardedVideo::RewardInfo& reward) {
            if (!life.expired()) HandleRewardVerified(reward, buy, exertsStamina, free, shown);
        });
    // A refused request stops here with no toast and no cost; a video that fails to play is
    // reported below. Nothing has been deducted in either case.
    if (!asked) co_return;
    co_await engine::Wait(1.0);
    if (!video_.Play()) game::shell::ScreenToast::Show(MessageContainers, game::hub::HubMessages::kAdFailed);
}

void Rendar_Study_area::HandleRewardVerified(const RewardedVideo::RewardInfo& reward, int buy, int exertsStamina,
                                             bool free, int shownAmount) {
    if (!reward.RewardVerify) {
        game::shell::ScreenToast::Show(MessageContainers, kVideoUnwatched);
        return;
    }
    // The player may have spent stamina or money while the video ran.
    if (!VerifyConditionSatisfy(buy, exertsStamina, free)) return;
    // The payment uses the amount and name in the reward, while the toast shows the amount that
    // was requested.
    video_.rewardDistribution.Assignment(reward.Amount, reward.Name);
    Deduct(buy, exertsStamina, true, reward.Name, shownAmount);
}

void Rendar_Study_area::Deduct(int buy, int exertsStamina, bool isDeduct, const std::string& valueName,
                               int addKnowledgeValue) {
    if (!isDeduct) return;
    // Both values are read again at this point, so changes made since the check, including the
    // payment just assigned, are kept. A missing value is skipped and the other is still reduced.
    // For an order the price is 0, so only stamina goes down.
    if (ObservableProperty<float>* stamina = Stamina())
        stamina->Value(stamina->Value() - static_cast<float>(exertsStamina));
    if (ObservableProperty<float>* money = Money())
        money->Value(MoneyTools::DecreaseMoney(money->Value(), static_cast<float>(buy)));
    game::shell::ScreenToast::Show(MessageContainers, game::hub::HubMessages::Gained(valueName, addKnowledgeValue));
}

}  // namespace Assets::Script::Rendering
