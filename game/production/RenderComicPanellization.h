#pragma once
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldBinding.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RingChart.h"
#include "engine/ui/Text.h"
#include "game/rules/ComicProduction.h"

class TimerManager;
class ContractOfferBoard;
struct ComicType;

// The production panel: draws the comic in production from its outline
// through its chapters to its end, as its production model ticks.
class RenderComicPanellization : public engine::Component {
public:
    using Production = game::rules::ComicProduction;
    static constexpr const char* kStageLabel = "状态";
    static constexpr const char* kStageConceive = Production::kStageConceive;
    static constexpr const char* kStageDraw = Production::kStageDraw;
    static constexpr const char* kStageEdit = Production::kStageEdit;
    static constexpr const char* kStagePublish = Production::kStagePublish;
    static constexpr const char* kNone = "暂无";
    // The stage label follows the ring: drawing from a third, editing from two.
    static constexpr float kDrawFrom = 33;
    static constexpr float kEditFrom = 66;
    static constexpr const char* kMissingParts =
        "RenderComicPanellization: one or more required parts are not assigned.";

    engine::ComponentRef<engine::Text> name;
    engine::ComponentRef<engine::Text> type;
    engine::ComponentRef<engine::Text> theme;
    engine::ComponentRef<engine::Text> word;
    engine::ComponentRef<engine::Text> vol;
    engine::ComponentRef<engine::Text> score;
    engine::ComponentRef<engine::Text> numberViewers;
    engine::NodeRef numberSubscriber;
    engine::NodeRef courseEvents;
    engine::ComponentRef<engine::Image> staminaBar;
    engine::ComponentRef<engine::Text> healthText;
    engine::NodeRef ComicKnowledgePointsInput;
    std::vector<engine::ComponentRef<engine::Image>> Finishs;  // physical contract, score above 50, e-book contract
    engine::NodeRef EndComicRegion;
    engine::NodeRef ConditionComicRegion;
    engine::ComponentRef<engine::Button> MobilePhone;
    engine::ComponentRef<engine::Image> MessageRedDot;
    engine::NodeRef MessageApp;
    engine::NodeRef ComicProcess;
    engine::NodeRef Drawers;

    static constexpr auto Fields() {
        using engine::json::Field;
        using T = RenderComicPanellization;
        return std::make_tuple(
            // A layout's component key "type" names the component itself, so the type label binds as "typeText".
            Field("name", &T::name), Field("typeText", &T::type), Field("theme", &T::theme), Field("word", &T::word),
            Field("vol", &T::vol), Field("score", &T::score), Field("numberViewers", &T::numberViewers),
            Field("numberSubscriber", &T::numberSubscriber), Field("courseEvents", &T::courseEvents),
            Field("staminaBar", &T::staminaBar), Field("healthText", &T::healthText),
            Field("ComicKnowledgePointsInput", &T::ComicKnowledgePointsInput), Field("Finishs", &T::Finishs),
            Field("EndComicRegion", &T::EndComicRegion), Field("ConditionComicRegion", &T::ConditionComicRegion),
            Field("MobilePhone", &T::MobilePhone), Field("MessageRedDot", &T::MessageRedDot),
            Field("MessageApp", &T::MessageApp), Field("ComicProcess", &T::ComicProcess),
            Field("Drawers", &T::Drawers));
    }

    RenderComicPanellization();
    void OnDestroy() override;
    void Update() override;

    // Starts the outline of the comic in production; throws std::logic_error
    // when a required part is missing.
    void RenderInit();
    // Starts the serial of the comic in production.
    void RenderComicPanel();
    // Registers the outline timer, stopped, with the stage label at `start`.
    void RestCreateCreateOutline(const std::string& start);
    // After a restore, once the panel shows the restored comic: its
    // production goes on from the stage it was saved in, in place of what
    // ran before (a serial where its slot left it, one not opened yet with
    // its base audience, an outline under the stage its label shows).
    void ResumeRestored();
    // The end button.
    void RenderEndComic();
    // After a restore: draws the restored comic in production (its labels,
    // ring, stage and the investment or platform step a finished outline
    // waits at); the end marks follow it and the end screens of the game left
    // behind close. With no comic in production the last game's steps close.
    void ShowRestored();
    // After a restore: the offers of the game left behind go, and with them
    // the phone's red dot, ring and shake.
    void ClearOffers();
    void ExecuteOnMainThread(std::function<void()> action);

    // The ring chart and stage label of courseEvents (null when missing).
    engine::RingChart* Ring() const;
    engine::Text* StageLabel() const;
    // The subscriber count: the second label of numberSubscriber (null when missing).
    engine::Text* SubscriberLabel() const;

private:
    // Where a restored comic's production stands at a piece's end.
    enum class RestoredStep { None, Investment, Platform };
    static RestoredStep StepOf(const ComicType& comic, float shownProgress);
    void ShowStep(RestoredStep step);
    void DrawRestoredComic();
    // The stage label for what the ring shows.
    static const char* StageFor(float shownProgress);
    void CreateOutline();
    void DrawOutlineTick(const Production::WorkTick& tick);
    void DrawSerialTick(const Production::WorkTick& tick);
    void DrawChapterEnd(const Production::ChapterEnd& end);
    void RenderProcessProgress(const Production::WorkTick& tick, engine::RingChart* ring, engine::Text* label);
    void RenderComicData();
    void TakeSerialParts();
    void DrawNewSerial();
    void DrawAudienceTick(int change);
    void RenderComicNumber(int numberViewersChange);
    void PlatformSingn_up();
    void EntityContracting(const Assets::Script::Publishing_house::PublishingHouseType& house);
    void AlertPhone();
    // The dot, ring and shake stop once no offer waits on the phone.
    void QuietPhone();
    ContractOfferBoard* OfferBoard() const;
    bool IsEndComic();

    TimerManager* gameTimer;
    Production production_;
    engine::ComponentRef<engine::RingChart> serialRing_;
    engine::ComponentRef<engine::Text> serialLabel_;
};
