/*
 * Checks the small helpers that screens share for pictures, rows, buttons, random numbers, toasts
 * and labels. Their common rule is that a missing part costs a log line or an empty result, never
 * a crash, so most tests pair the working case with a null, absent or destroyed target. Nodes are
 * built in the fixture's scene. Where destroyed nodes matter, the test flushes them first, because
 * Destroy and Clear take full effect only then.
 */
#include <gtest/gtest.h>

#include <string>

#include "ShellFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/picture/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/RenderMessage.h"
#include "game/shell/RowList.h"
#include "game/shell/SceneParts.h"
#include "game/shell/ScreenButton.h"
#include "game/shell/ScreenPicture.h"
#include "game/shell/ScreenRandom.h"
#include "game/shell/ScreenText.h"
#include "game/shell/ScreenToast.h"

namespace {

using Assets::Script::Rendering::RenderMessage;
using game::shell::ButtonPlace;
using game::shell::RowList;
using game::shell::RowState;
using game::shell::ScreenButton;
using game::shell::ScreenPicture;
using game::shell::ScreenRandom;
using game::shell::ScreenText;
using game::shell::ScreenToast;

class ScreenToolkit : public shelltest::ShellTest {
protected:
    // A toast list like the hub's: a hidden template with a label.
    RenderMessage& Toasts() {
        auto& n = Add("Messages");
        auto& content = Add("Content", &n);
        auto& tmpl = Add("Template", &n);
        Add("Label", &tmpl).AddComponent<engine::Text>();
        tmpl.SetActive(false);
        auto& list = n.AddComponent<RenderMessage>();
        list.messageTemplate = &tmpl;
        list.contentParent = &content;
        // Runs one frame so that the list has started before a test sends it messages.
        FrameAt(0);
        return list;
    }
    // A missing row or label reads as empty text, so a lost toast shows up as a failed comparison
    // and not as a null access.
    static std::string Toast(const RenderMessage& list, std::size_t i) {
        engine::Node* row = list.contentParent.get()->child(i);
        engine::Text* label = row ? ScreenText::First(row) : nullptr;
        return label ? label->text() : "";
    }
};

// A picture that does not load costs nothing but a log line: the image keeps
// the layout's picture, and nothing throws.
TEST_F(ScreenToolkit, APictureThatDoesNotLoadLeavesTheLayoutsPicture) {
    auto& image = Add("Icon").AddComponent<engine::Image>();
    const engine::Sprite layout = engine::SolidSprite(4, 4, 0x336699ff);
    image.SetSprite(layout);
    // The paths cover a missing file, an empty path, one that climbs out of the picture folder and
    // one that names no single picture. Each must give null from Load and leave the image alone in
    // Show.
    for (const std::string path : {"Study/Read/no_such_picture", "", "../../etc/passwd", "Study/Read"}) {
        engine::LogCapture log;
        EXPECT_NO_THROW(ScreenPicture::Show(&image, path)) << path;
        EXPECT_EQ(image.sprite, layout) << path;
        EXPECT_EQ(ScreenPicture::Load(path), nullptr) << path;
    }
    // The cast selects the form that takes a plain pointer; the next line checks the form that
    // takes a component reference.
    EXPECT_NO_THROW(ScreenPicture::Show(static_cast<engine::Image*>(nullptr), "Study/Read/01_rumen"));
    EXPECT_NO_THROW(ScreenPicture::Show(engine::ComponentRef<engine::Image>{}, "Study/Read/01_rumen"));

    ScreenPicture::Show(&image, "Study/Read/01_rumen");
    ASSERT_NE(image.sprite, nullptr);
    EXPECT_NE(image.sprite, layout) << "a shipped picture replaces the layout's";
}

TEST_F(ScreenToolkit, RowsAreNamedCopiesAtTheEndAndClearTakesOnlyThatName) {
    auto& list = Add("List");
    Add("Header", &list);
    auto& tmpl = Add("Template");
    Add("Label", &tmpl).AddComponent<engine::Text>();
    tmpl.SetActive(false);
    const RowList rows(&tmpl, &list);
    ASSERT_TRUE(rows.ready());

    engine::Node* a = rows.Add("Row");
    engine::Node* b = rows.Add("Row");
    // A hidden row is added at the end like the others, but it stays inactive and keeps the
    // template's name.
    engine::Node* pooled = rows.Add({}, RowState::Hidden);
    ASSERT_TRUE(a && b && pooled);
    EXPECT_EQ(list.childCount(), 4u);
    EXPECT_EQ(list.child(1), a);
    EXPECT_EQ(list.child(2), b);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_FALSE(pooled->activeSelf());
    EXPECT_EQ(pooled->name(), tmpl.name()) << "no name given keeps the copy's own";
    EXPECT_NE(ScreenText::First(a), nullptr) << "the copy carries the template's children";
    EXPECT_FALSE(tmpl.activeSelf()) << "the template itself stays hidden";

    // Clear matches by name, so the two "Row" copies go, while the header and the unnamed copy
    // stay. The children are counted only after the flush.
    rows.Clear("Row");
    engine::Node::FlushDestroyed();
    ASSERT_EQ(list.childCount(), 2u);
    EXPECT_EQ(list.child(0)->name(), "Header");
    EXPECT_EQ(list.child(1), pooled);

    // A row list lacking either its template or its parent is not ready: Add returns null and
    // Clear does nothing.
    for (const RowList& broken : {RowList(nullptr, &list), RowList(&tmpl, nullptr)}) {
        EXPECT_FALSE(broken.ready());
        EXPECT_EQ(broken.Add("Row"), nullptr);
        broken.Clear("Row");
    }
    EXPECT_EQ(list.childCount(), 2u);
}

TEST_F(ScreenToolkit, HighlightTintsTheChosenShownRowAndWhitensTheRest) {
    auto& list = Add("List");
    engine::Image* images[4];
    for (int i = 0; i < 4; ++i) {
        // The third row has another name, so it neither counts towards the index nor changes
        // colour.
        auto& row = Add(i == 2 ? "Other" : "Row", &list);
        images[i] = &row.AddComponent<engine::Image>();
        images[i]->SetColor(engine::Color::Yellow());
    }
    const engine::Color chosen{0.0f, 0.5f, 1.0f, 1.0f};
    // The result is the number of shown rows with that name, here three, and the index counts
    // among those only.
    EXPECT_EQ(RowList::Highlight(list, "Row", 1, chosen), 3);
    EXPECT_EQ(images[0]->color, engine::Color::White());
    EXPECT_EQ(images[1]->color, chosen);
    EXPECT_EQ(images[2]->color, engine::Color::Yellow()) << "a row of another name is left alone";
    EXPECT_EQ(images[3]->color, engine::Color::White());

    list.child(0)->SetActive(false);
    // With the first row hidden, the remaining matches are images 1 and 3, so index 1 now means
    // image 3.
    EXPECT_EQ(RowList::Highlight(list, "Row", 1, chosen), 2) << "hidden rows do not count";
    EXPECT_EQ(images[3]->color, chosen);
}

TEST_F(ScreenToolkit, AButtonIsFoundWhereAskedOrLoggedOnceWithItsOwner) {
    auto& bare = Add("Bare");
    auto& holder = Add("Holder");
    auto& inner = Add("Inner", &holder).AddComponent<engine::Button>();
    auto& own = bare.AddComponent<engine::Button>();
    auto& empty = Add("Empty");
    {
        engine::LogCapture log;
        // By default only the node itself is searched. The holder's button sits one level lower,
        // so it is found only when the search may go below.
        EXPECT_EQ(ScreenButton::Find(bare, "Screen: the row"), &own);
        EXPECT_EQ(ScreenButton::Find(holder, "Screen: the row", ButtonPlace::OnNodeOrBelow), &inner);
        EXPECT_TRUE(log.Entries().empty());
    }
    engine::LogCapture log;
    EXPECT_EQ(ScreenButton::Find(holder, "Screen: the holder"), nullptr) << "a button below is not the node's own";
    EXPECT_EQ(ScreenButton::Find(empty, "Screen: the empty row", ButtonPlace::OnNodeOrBelow), nullptr);
    const auto entries = log.Entries();
    // Two failed searches give exactly two entries. The size is asserted first because the next
    // lines index into the list.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].text, "Screen: the holder has no button.");
    EXPECT_EQ(entries[1].text, "Screen: the empty row has no button.");
}

TEST_F(ScreenToolkit, EveryScreenDrawsFromTheScriptedSourceWhileOneIsSet) {
    // This reference is taken before a source is set, and it passes each draw on to whichever
    // source is current at that moment.
    engine::Rng& following = ScreenRandom::Following();
    engine::ScriptedRng scripted{3, 0.25, 7};
    ScreenRandom::Use(&scripted);
    EXPECT_EQ(&ScreenRandom::Get(), &scripted);
    // Scripted values are used up in order, whether drawn through the following reference or
    // through Get: 3, then 0.25, then 7.
    EXPECT_EQ(following.Range(0, 10), 3);
    EXPECT_DOUBLE_EQ(following.NextDouble(), 0.25);
    EXPECT_EQ(ScreenRandom::Get().Range(0, 10), 7);
    EXPECT_EQ(scripted.Remaining(), 0u);
    // The scripted source is a local object, so it must be unset before the test ends. Draws then
    // come from the global generator.
    ScreenRandom::Use(nullptr);
    EXPECT_EQ(&ScreenRandom::Get(), &engine::GlobalRng());
    for (int i = 0; i < 50; ++i) {
        // The upper bound is excluded, so only 5, 6 and 7 may appear.
        const int v = following.Range(5, 8);
        EXPECT_TRUE(v >= 5 && v < 8) << v;
    }
}

TEST_F(ScreenToolkit, AToastReachesTheListOrIsLoggedWhereThereIsNone) {
    RenderMessage& list = Toasts();
    engine::NodeRef listNode = list.node()->ref();

    // A toast can be sent to a node reference, to a list pointer with the sender's name, or with
    // the text alone, in which case the list is looked up in the scene.
    ScreenToast::Show(listNode, "一");
    ScreenToast::Show(&list, "二", "Screen");
    {
        engine::LogCapture log;
        ScreenToast::Show("三");
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Told the player: 三"));
    }
    EXPECT_EQ(Toast(list, 0), "一");
    EXPECT_EQ(Toast(list, 1), "二");
    EXPECT_EQ(Toast(list, 2), "三");
    EXPECT_TRUE(list.node()->activeSelf());

    engine::LogCapture log;
    // An empty node reference is logged as an error, while a null list is a warning that names the
    // sender.
    ScreenToast::Show(engine::NodeRef{}, "四");
    ScreenToast::Show(nullptr, "五", "Screen");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "The toast list is missing; not shown: 四"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Screen: no toast list for \"五\"."));
    // Once the list is gone, the text-only form has nothing to find and warns under its own name.
    list.node()->Destroy();
    engine::Node::FlushDestroyed();
    ScreenToast::Show("六");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "ScreenToast: no toast list for \"六\"."));
}

// A row's label: its own text, else the first shown one below it, parent
// before children; a label under a hidden node is passed over.
TEST_F(ScreenToolkit, ARowsLabelIsTheFirstShownTextInHierarchyOrder) {
    auto& row = Add("Row");
    auto& hidden = Add("Hidden", &row);
    Add("Old", &hidden).AddComponent<engine::Text>().SetText("旧");
    hidden.SetActive(false);
    auto& card = Add("Card", &row);
    Add("Title", &card).AddComponent<engine::Text>().SetText("标题");
    Add("Caption", &row).AddComponent<engine::Text>().SetText("说明");
    // "Old" comes first in the tree but sits under a hidden node. "Title" is next, since
    // everything below the card is searched before the card's sibling "Caption".
    ASSERT_NE(game::shell::SceneParts::FindText(row), nullptr);
    EXPECT_EQ(game::shell::SceneParts::FindText(row)->text(), "标题");
    card.SetActive(false);
    EXPECT_EQ(game::shell::SceneParts::FindText(row)->text(), "说明");
    row.SetActive(false);  // the row's own flag does not count
    EXPECT_EQ(game::shell::SceneParts::FindText(row)->text(), "说明");
    // The row's own text goes before anything below it, even while the row is inactive.
    row.AddComponent<engine::Text>().SetText("本行");
    EXPECT_EQ(game::shell::SceneParts::FindText(row)->text(), "本行");
    // Asked directly, the hidden node is the starting point, so its own flag is ignored and the
    // label below it is found.
    EXPECT_EQ(game::shell::SceneParts::FindText(hidden)->text(), "旧");
    EXPECT_EQ(game::shell::SceneParts::FindText(Add("Empty")), nullptr);
}

TEST_F(ScreenToolkit, SetTextSkipsALabelThatIsGone) {
    auto& label = Add("Label").AddComponent<engine::Text>();
    // The reference outlives its label, so after the flush it points to nothing, and setting text
    // through it must be skipped.
    engine::ComponentRef<engine::Text> ref(&label);
    ScreenText::Set(ref, "漫画");
    EXPECT_EQ(label.text(), "漫画");
    label.node()->Destroy();
    engine::Node::FlushDestroyed();
    EXPECT_NO_FATAL_FAILURE(ScreenText::Set(ref, "别处"));
    EXPECT_NO_FATAL_FAILURE(ScreenText::Set(engine::ComponentRef<engine::Text>{}, "别处"));
}

}  // namespace
