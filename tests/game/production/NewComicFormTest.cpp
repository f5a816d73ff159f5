/*
 * Checks the form for a new comic, from its pickers to the start check. The picker and the cover
 * tiles write their choices into the current comic, Input_validation empties names that are too
 * long, and IsValue_Activation then reads the record and the form and either starts production or
 * tells the player why not. The fixtures build these parts from bare nodes, and their tests share
 * the singletons ImageData, JsonData and ComicData, so a test that changes a table puts it back.
 */
#include <gtest/gtest.h>

#include "PanelRig.h"
#include "ProductionFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/production/ComicBookWithRendering.h"
#include "game/production/Input_validation.h"
#include "game/production/IsValue_Activation.h"
#include "game/production/Render_Book_Covers.h"
#include "game/rules/InitComic.h"
#include "game/state/ImageData.h"

namespace {

// Builds the list picker with an inactive template row and four labels that show confirmed
// choices. The tests follow its two steps: a press makes a row pending, and Sure() writes it to
// the comic.
class PickerTest : public ProductionFixture {
protected:
    void SetUp() override {
        ProductionFixture::SetUp();
        engine::Node& form = root_->AddChild("Form");
        content_ = &form.AddChild("Content");
        engine::Node& templ = form.AddChild("Template");
        templ.AddComponent<engine::Button>();
        templ.AddChild("Label").AddComponent<engine::Text>();
        templ.SetActive(false);
        picker_ = &form.AddComponent<ComicBookWithRendering>();
        picker_->content = content_;
        picker_->itemTemplate = &templ;
        for (int i = 0; i < 4; ++i)
            picker_->texts.emplace_back(&form.AddChild("Label" + std::to_string(i)).AddComponent<engine::Text>());
    }
    // Clicks a row by its position among the live ones. Rows of an earlier list can still be
    // children until destroyed nodes are flushed, so they are skipped. The assertion leaves just
    // this helper, not the calling test.
    void Press(std::size_t row) {
        std::vector<engine::Node*> rows;
        for (const auto& c : content_->children())
            if (!c->destroyed() && c->name() == "item") rows.push_back(c.get());
        ASSERT_LT(row, rows.size());
        rows[row]->GetComponent<engine::Button>()->Click();
    }
    std::size_t Rows() const {
        std::size_t n = 0;
        // Adds 1 for a live child and 0 for a destroyed one, so rows replaced by a newer list are
        // not counted.
        for (const auto& c : content_->children()) n += !c->destroyed();
        return n;
    }
    engine::Node* content_ = nullptr;
    ComicBookWithRendering* picker_ = nullptr;
};

// Three themes followed by two manifestations: a list that kept its predecessor's rows would show
// five.
TEST_F(PickerTest, ListsOneRowPerEntryAndReplacesTheRowsOfTheLastList) {
    picker_->RenderTheme();
    EXPECT_EQ(Rows(), 3u);
    EXPECT_EQ(content_->child(0)->Find("Label")->GetComponent<engine::Text>()->text(), "校园");
    picker_->RenderManifestations();
    EXPECT_EQ(Rows(), 2u);
}

TEST_F(PickerTest, SureWritesThePressedRowOnceAndOnlyWhenOneIsPending) {
    // Nothing has been pressed yet, so index holds no row and the type must stay unset.
    picker_->Sure();
    EXPECT_TRUE(ComicBookWithRendering::IsUnset(Comic().type));
    picker_->RenderType();
    Press(2);
    picker_->Sure();
    EXPECT_EQ(Comic().type.name, "悬疑");
    EXPECT_EQ(picker_->texts[0]->text(), "悬疑");
    EXPECT_EQ(picker_->index, -1);
    // The type is cleared so that a second write would be visible; without this, Sure() repeating
    // the old choice would go unnoticed.
    Comic().type = {};
    picker_->Sure();  // nothing pending any more
    EXPECT_TRUE(ComicBookWithRendering::IsUnset(Comic().type));
}

// What is pending is a position, not an entry, and drawing another list does not clear it. Row 1
// pressed among the types therefore becomes theme 1.
TEST_F(PickerTest, APendingRowAppliesToTheListOnShow) {
    picker_->RenderType();
    Press(1);
    picker_->RenderTheme();
    picker_->Sure();
    EXPECT_EQ(Comic().theme.name, "职场");
    EXPECT_TRUE(ComicBookWithRendering::IsUnset(Comic().type));
    // A pending position past the end of the list on show changes nothing.
    picker_->RenderType();
    // Position 2 exists among the types, but the manifestations have just positions 0 and 1.
    Press(2);
    picker_->RenderManifestations();
    picker_->Sure();
    EXPECT_TRUE(ComicBookWithRendering::IsUnset(Comic().manifestations));
}

// The length is neither bytes nor characters: the two Chinese characters take six bytes in UTF-8
// but two units, while the emoji is one character and two units.
TEST(InputValidationTest, CountsUtf16UnitsLikeTheInputDoes) {
    EXPECT_EQ(Input_validation::Utf16Length(""), 0u);
    EXPECT_EQ(Input_validation::Utf16Length("abc"), 3u);
    EXPECT_EQ(Input_validation::Utf16Length("星海"), 2u);
    EXPECT_EQ(Input_validation::Utf16Length("😀a"), 3u);  // a surrogate pair and one unit
}

// An over-long text is dropped whole, not cut to fit. The limit of 4 is counted in UTF-16 units:
// "ab" plus the emoji is 2 + 2 = 4 and stays, "abc" plus the emoji is 3 + 2 = 5 and goes.
TEST(InputValidationTest, AnEditLongerThanTheLimitLeavesTheInputEmpty) {
    auto scene = engine::Node::NewRoot("Scene");
    engine::Node& form = scene->AddChild("Form");
    auto& input = form.AddChild("Name").AddComponent<engine::InputField>();
    auto& guard = form.AddComponent<Input_validation>();
    guard.InputField = &input;
    guard.length = 4;
    // Start() must come after the input and the limit are set and before the first edit, since the
    // cases rely on EndEdit() to trigger the check.
    guard.Start();
    for (const auto& [typed, left] : std::vector<std::pair<std::string, std::string>>{
             {"星海漫游", "星海漫游"}, {"星海漫游记", ""}, {"ab😀", "ab😀"}, {"abc😀", ""}}) {
        input.SetTextFromUser(typed);
        input.EndEdit();
        EXPECT_EQ(input.text(), left) << typed;
    }
    // Destroy() leaves the removal to the flush, so both run while the scene that holds the form
    // still exists.
    form.Destroy();
    engine::Node::FlushDestroyed();
}

// Puts a list of three covers in ImageData and lets Render_Book_Covers build a tile for each from
// an inactive template. The real list is saved first and restored in TearDown, because the
// singleton is shared with other tests.
class CoverTilesTest : public ProductionFixture {
protected:
    void SetUp() override {
        ProductionFixture::SetUp();
        savedCovers_ = ImageData::Instance().Cover;
        ImageData::Instance().Cover = {"Books/Cover/01_xinghai", "Books/Cover/02_yinghua", "Books/Cover/03_wudu"};
        engine::Node& form = root_->AddChild("Form");
        content_ = &form.AddChild("Tiles");
        templ_ = &form.AddChild("Tile");
        templ_->AddComponent<engine::Button>();
        // The cover and border nodes take their names from the constants of Render_Book_Covers, so
        // that lookups by name find them after a rename too.
        templ_->AddChild(Render_Book_Covers::kCoverImage).AddComponent<engine::Image>();
        engine::Node& border = templ_->AddChild(Render_Book_Covers::kBorderImage);
        border.AddComponent<engine::Image>();
        border.SetActive(false);
        templ_->SetActive(false);
        covers_ = &form.AddComponent<Render_Book_Covers>();
        covers_->CoversContent = content_;
        covers_->CoversTemplates = templ_;
    }
    void TearDown() override {
        ImageData::Instance().Cover = savedCovers_;
        ProductionFixture::TearDown();
    }
    engine::Node* Tile(std::size_t i) { return content_->child(i); }
    bool BorderShown(std::size_t i) { return Tile(i)->FindPath(Render_Book_Covers::kBorderImage)->activeSelf(); }

    std::vector<std::string> savedCovers_;
    engine::Node *content_ = nullptr, *templ_ = nullptr;
    Render_Book_Covers* covers_ = nullptr;
};

TEST_F(CoverTilesTest, PressingATileMarksOnlyItAndStoresItsPath) {
    covers_->RenderCovers();
    ASSERT_EQ(content_->childCount(), 3u);
    EXPECT_TRUE(Tile(0)->FindPath(Render_Book_Covers::kCoverImage)->GetComponent<engine::Image>()->sprite);
    // Two presses in a row show that the mark moves: tile 2 must lose its border when tile 1 gains
    // one, and the stored path is that of the last press.
    Tile(2)->GetComponent<engine::Button>()->Click();
    Tile(1)->GetComponent<engine::Button>()->Click();
    EXPECT_FALSE(BorderShown(0));
    EXPECT_TRUE(BorderShown(1));
    EXPECT_FALSE(BorderShown(2));
    EXPECT_EQ(Comic().cover, "Books/Cover/02_yinghua");
}

TEST_F(CoverTilesTest, ATileWithItsBorderElsewhereStillStoresItsPath) {
    // The border sits one level deeper than the cover: not its sibling.
    engine::Node* border = templ_->FindPath(Render_Book_Covers::kBorderImage);
    // The template has to change before RenderCovers(), because the tiles are made from it and
    // take over its layout.
    border->SetParent(&templ_->AddChild("Frame"));
    covers_->RenderCovers();
    engine::LogCapture log;
    Tile(0)->GetComponent<engine::Button>()->Click();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Border image not found in cover images for the clicked image."));
    // The lost border costs just the mark and an error in the log; the choice itself must still
    // reach the comic.
    EXPECT_EQ(Comic().cover, "Books/Cover/01_xinghai");
}

TEST_F(CoverTilesTest, ACoverThatDoesNotLoadGetsNoTile) {
    ImageData::Instance().Cover = {"Books/Cover/01_xinghai", "Books/Cover/missing"};
    engine::LogCapture log;
    covers_->RenderCovers();
    // A tile that was destroyed along the way may count as a child until the flush, so the count
    // is taken after it.
    engine::Node::FlushDestroyed();
    EXPECT_EQ(content_->childCount(), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Books/Cover/missing"));
}

// Starts from a form on which nothing is left out, so that a test can spoil one piece and blame
// the refusal on it. The comic's name stays empty here, since the check is what sets it.
class StartCheckTest : public ProductionFixture {
protected:
    void SetUp() override {
        ProductionFixture::SetUp();
        rig_ = std::make_unique<PanelRigLite>(*root_);
        Comic().type = {0, "热血"};
        Comic().theme = {0, "校园"};
        Comic().manifestations = {1, "全彩条漫"};
        // The id 1 matters: it is the position at which the pairing test below takes away the
        // entry in ScalePairs.
        Comic().scale = {1, "中篇"};
        Comic().cover = "Books/Cover/01_xinghai";
    }
    // The form beside a full production panel; the check sits on the panel's object.
    struct PanelRigLite {
        explicit PanelRigLite(engine::Node& root) : full(root) {
            engine::Node& host = *full.host;
            form = &root.AddChild("Form");
            panelNode = &root.AddChild("Panel");
            panelNode->SetActive(false);
            abandon = &root.AddChild("Abandon");
            abandon->SetActive(false);
            name = &form->AddChild("Name").AddComponent<engine::InputField>();
            cover = &form->AddChild("Cover").AddComponent<engine::Image>();
            // The picture's content is of no interest; it just has to be there, because an empty
            // preview is refused.
            cover->SetSprite(engine::SolidSprite(4, 4, 0xffffffff));
            panel = full.panel;
            check = &host.AddComponent<IsValue_Activation>();
            check->DestinationPanel = panelNode;
            check->CurrentPanel = form;
            // Both fields point to one input, so text set through `name` reaches the check
            // whichever of them it reads.
            check->inputField = name;
            check->ComicName = name;
            check->book = cover;
            check->AbandonPit = abandon;
        }
        // A start means that the whole switch took place: panel shown, form hidden, abandon node
        // shown. A switch that stopped halfway counts as not started.
        bool Started() const { return panelNode->activeSelf() && !form->activeSelf() && abandon->activeSelf(); }
        PanelRig full;
        // Plain pointers into the tree under root, which owns the nodes; they are valid as long as
        // that tree is.
        engine::Node *form, *panelNode, *abandon;
        engine::InputField* name;
        engine::Image* cover;
        RenderComicPanellization* panel;
        IsValue_Activation* check;
    };
    std::unique_ptr<PanelRigLite> rig_;
};

// Each refusal tells the player what is missing (the hub's toast list shows
// it; this rig has none, so it is read from the log line that goes with it).
TEST_F(StartCheckTest, EveryMissingPieceRefusesAndSaysWhich) {
    // `spoil` removes one piece from the record or the form, and `told` is the exact message
    // expected. The cover appears twice because the preview picture and the stored path are
    // checked separately.
    struct Case {
        const char* what;
        std::function<void(ComicType&, PanelRigLite&)> spoil;
        std::string told;
    };
    const std::string picks = IsValue_Activation::kMissingPicks;
    const std::vector<Case> cases = {
        {"empty name", [](ComicType&, PanelRigLite& r) { r.name->SetText(""); }, IsValue_Activation::kNoName},
        {"no picture in the preview", [](ComicType&, PanelRigLite& r) { r.cover->SetSprite(nullptr); }, picks + "封面"},
        {"no cover path", [](ComicType& c, PanelRigLite&) { c.cover.clear(); }, picks + "封面"},
        {"no type", [](ComicType& c, PanelRigLite&) { c.type = {}; }, picks + "类型"},
        {"no theme", [](ComicType& c, PanelRigLite&) { c.theme = {}; }, picks + "题材"},
        {"no manifestation", [](ComicType& c, PanelRigLite&) { c.manifestations = {}; }, picks + "表现形式"},
        {"no scale", [](ComicType& c, PanelRigLite&) { c.scale = {}; }, picks + "篇幅"},
        {"no theme nor scale",
         [](ComicType& c, PanelRigLite&) {
             c.theme = {};
             c.scale = {};
         },
         picks + "题材、篇幅"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ComicType saved = Comic();
        // The name is typed again for each case, before spoiling, because the first case empties
        // it.
        rig_->name->SetText("星海");
        c.spoil(Comic(), *rig_);
        engine::LogCapture log;
        rig_->check->IsValueActivation();
        EXPECT_FALSE(rig_->Started());
        EXPECT_FALSE(TimerManager::Instance().IsTimerExist("Process"));
        bool told = false;
        // The whole line is compared, not a part of it, so a message that also named a piece which
        // is present would fail.
        for (const auto& e : log.Entries()) told = told || e.text == "Told the player: " + c.told;
        EXPECT_TRUE(told);
        Comic() = saved;
        // The preview picture is not part of ComicType, so restoring the record does not bring it
        // back.
        rig_->cover->SetSprite(engine::SolidSprite(4, 4, 0xffffffff));
    }
    rig_->name->SetText("星海");
    // The unspoiled form must start on the same rig. This shows that the refusals came from the
    // spoiled pieces and left nothing behind that blocks a later try.
    rig_->check->IsValueActivation();
    EXPECT_TRUE(rig_->Started());
    EXPECT_EQ(Comic().name, "星海");
}

// Picks the tables cannot pair (a broken table) start nothing, and say so;
// the record in production stays the form's picks, without a name.
TEST_F(StartCheckTest, PicksWithoutAPairingAreRefusedWithAWord) {
    auto& tables = JsonData::Instance();
    const auto scales = tables.ScalePairs;
    tables.ScalePairs.resize(1);  // no pairing at the picked scale's id 1
    // Copies the shared pointer, not the comic, so the comparison below asks whether the record in
    // production is still the same object.
    const auto picks = ComicData::Instance().currentComic;
    rig_->name->SetText("星海");
    engine::LogCapture log;
    rig_->check->IsValueActivation();
    // Restored straight after the check and ahead of the expectations, since the tables are shared
    // with other tests.
    tables.ScalePairs = scales;
    EXPECT_FALSE(rig_->Started());
    EXPECT_EQ(ComicData::Instance().currentComic, picks);
    EXPECT_EQ(Comic().name, "");
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Info, std::string("Told the player: ") + IsValue_Activation::kCannotCreate));
}

TEST_F(StartCheckTest, AForbiddenNameShowsTheWarningWhichIsNoNameEither) {
    rig_->name->SetText("暴力");
    rig_->check->IsValueActivation();
    EXPECT_EQ(rig_->name->text(), InitComic::kForbiddenWordWarning);
    EXPECT_FALSE(rig_->Started());
    // The warning now stands in the name field as if it had been typed. A second try must not take
    // it for a name.
    rig_->check->IsValueActivation();
    EXPECT_FALSE(rig_->Started());
    EXPECT_NE(Comic().name, InitComic::kForbiddenWordWarning);
    // Case-sensitive and whole-text only.
    rig_->name->SetText("bad");
    rig_->check->IsValueActivation();
    EXPECT_TRUE(rig_->Started());
}

TEST_F(StartCheckTest, APanelThatCannotStartKeepsTheFormUpWithTheNameSet) {
    // Takes one part away from the panel, so the refusal comes from the panel itself after the
    // form has passed its own checks.
    rig_->panel->word.reset();
    rig_->name->SetText("星海");
    engine::LogCapture log;
    rig_->check->IsValueActivation();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "required parts"));
    // The name is written before the panel is asked to start, so it stays on the comic even though
    // the start fails.
    EXPECT_EQ(Comic().name, "星海");
    EXPECT_FALSE(rig_->Started());
    EXPECT_TRUE(rig_->form->activeSelf());
}

}  // namespace
