/*
 * Builds a complete production panel in code, so that tests can run it without loading a scene.
 * PanelRig creates the nodes under a given root and hands them to RenderComicPanellization, and
 * StartSerial() then puts a comic into serial. Offers that the panel sends to the message app end
 * up in RecordingBoard, where a test can read them in order.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RingChart.h"
#include "engine/ui/Text.h"
#include "game/production/ContractOfferBoard.h"
#include "game/production/RenderComicPanellization.h"
#include "game/state/ComicType.h"

// Stands in for the phone's message list: remembers what was posted.
class RecordingBoard : public engine::Component, public ContractOfferBoard {
public:
    // The prefix tells the two kinds of offer apart in a single list, so a test can check both the
    // kind and the order of arrival.
    void RenderTerraceMessageList(const Terrace& terrace) override { posts.push_back("平台:" + terrace.Name); }
    void RenderPublishingHouseMessageList(const Assets::Script::Publishing_house::PublishingHouseType& h) override {
        posts.push_back("出版社:" + h.name);
    }
    std::vector<std::string> posts;
};

// A production panel with every part, built in code under `root`.
struct PanelRig {
    // The panel is added first and receives its parts one by one, so it must not be used until the
    // constructor has finished.
    explicit PanelRig(engine::Node& root) {
        host = &root.AddChild("ProductionPanel");
        auto label = [&](const char* n) { return &host->AddChild(n).AddComponent<engine::Text>(); };
        panel = &host->AddComponent<RenderComicPanellization>();
        panel->name = label("Name");
        panel->type = label("Type");
        panel->theme = label("Theme");
        panel->word = label("Word");
        panel->vol = label("Vol");
        panel->score = label("Score");
        panel->numberViewers = label("Viewers");
        subscribers = &host->AddChild("Subscribers");
        // The caption comes before the count among the children, and the panel is given their
        // parent, not the count itself. Tests read the number through subscriberCount.
        subscribers->AddChild("Caption").AddComponent<engine::Text>().SetText("订阅");
        subscriberCount = &subscribers->AddChild("Count").AddComponent<engine::Text>();
        panel->numberSubscriber = subscribers;
        engine::Node& events = host->AddChild("CourseEvents");
        ring = &events.AddComponent<engine::RingChart>();
        // Named by the panel's own constant, so the label is found under the ring's node even if
        // the constant changes.
        stage = &events.AddChild(RenderComicPanellization::kStageLabel).AddComponent<engine::Text>();
        panel->courseEvents = &events;
        panel->staminaBar = &host->AddChild("StaminaBar").AddComponent<engine::Image>();
        panel->healthText = label("Health");
        knowledge = &host->AddChild("Knowledge");
        knowledge->SetActive(false);
        panel->ComicKnowledgePointsInput = knowledge;
        // `marks` and the panel's Finishs are filled in the same order, so a position means the
        // same mark in both. The marks start hidden so that a test can see one appear.
        for (const char* n : {"Physical", "Score50", "EBook"}) {
            engine::Node& mark = host->AddChild(n);
            panel->Finishs.emplace_back(&mark.AddComponent<engine::Image>());
            mark.SetActive(false);
            marks.push_back(&mark);
        }
        end = &host->AddChild("End");
        condition = &host->AddChild("Condition");
        process = &host->AddChild("Process");
        drawers = &host->AddChild("Drawers");
        // These regions start hidden too, which lets a test tell that the panel opened one.
        for (engine::Node* n : {end, condition, process, drawers}) n->SetActive(false);
        panel->EndComicRegion = end;
        panel->ConditionComicRegion = condition;
        panel->ComicProcess = process;
        panel->Drawers = drawers;
        engine::Node& phone = host->AddChild("Phone");
        panel->MobilePhone = &phone.AddComponent<engine::Button>();
        engine::Node& dot = host->AddChild("RedDot");
        panel->MessageRedDot = &dot.AddComponent<engine::Image>();
        dot.SetActive(false);
        redDot = &dot;
        engine::Node& app = host->AddChild("MessageApp");
        // The panel is handed the app's node, not the board, so the board has to be a component on
        // that node.
        board = &app.AddComponent<RecordingBoard>();
        panel->MessageApp = &app;
    }

    // The serial of `comic`, as the rating panel's continue button starts it.
    void StartSerial(ComicType& comic) {
        // The status, the progress and the ring are set before the panel is drawn, because that
        // call starts the serial from the state it finds.
        comic.comicStart = ComicStart::Published;
        comic.Progress = 100;
        ring->SetValue(100);
        panel->RenderComicPanel();
    }

    // Plain pointers to nodes and components owned by the tree under root. The rig frees nothing
    // and must not be used once that tree is gone.
    engine::Node* host;
    RenderComicPanellization* panel;
    engine::Node* subscribers;
    engine::Text* subscriberCount;
    engine::RingChart* ring;
    engine::Text* stage;
    engine::Node* knowledge;
    std::vector<engine::Node*> marks;
    engine::Node *end, *condition, *process, *drawers, *redDot;
    RecordingBoard* board;
};
