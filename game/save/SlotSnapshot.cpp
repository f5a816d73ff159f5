/*
 * Copies the running game's state into a slot and puts a slot back into the state singletons.
 * Capture fills the snapshot, ToValues turns it into keyed JSON for writing, and Install does the
 * reverse of Capture. Comic records are copied both ways, so play after a capture or an install
 * does not change the snapshot. Install also links the sale queue back to the comics it belongs
 * to, which copying alone would lose.
 */
#include "game/save/SlotSnapshot.h"

#include "engine/json/Fields.h"
#include "game/save/FiniteValues.h"
#include "game/save/SlotKeys.h"
#include "game/state/ComicData.h"
#include "game/state/EntityBooksData.h"
#include "game/state/GamerData.h"
#include "game/state/World_Data.h"
#include "game/state/World_Timer.h"

namespace Assets::Script::Save {

using engine::json::Json;

GamerSaveData GamerSaveData::From(const GameType& game) {
    GamerSaveData data;
    data.Avatar = game.Avatar;
    data.Name = game.Name;
    data.Fans = game.Fans;
    data.Sex = game.Sex;
    data.Attributes = game.Attributes;
    data.Physical = game.Physical ? game.Physical->Value() : 0;
    data.MaxPhysical = game.MaxPhysical;
    data.characterStatus = game.characterStatus;
    data.roleWorkStatus = game.roleWorkStatus;
    return data;
}

namespace {

// Each list entry is a copy: the slot owns its records.
std::vector<std::shared_ptr<ComicType>> Copies(const std::vector<std::shared_ptr<ComicType>>& comics) {
    std::vector<std::shared_ptr<ComicType>> copies;
    copies.reserve(comics.size());
    // A null entry becomes a default record, so positions stay the same and users of the copies
    // need no null test.
    for (const auto& comic : comics) copies.push_back(std::make_shared<ComicType>(comic ? *comic : ComicType{}));
    return copies;
}

// In play a queued volume is its comic's own record (the one in production
// or a finished one), so its sales count on that comic. A slot holds copies:
// an entry equal to one of those records becomes that record again.
std::vector<std::shared_ptr<ComicType>> Queue(const std::vector<std::shared_ptr<ComicType>>& entries,
                                              const std::vector<std::shared_ptr<ComicType>>& records) {
    std::vector<Json> written;
    written.reserve(records.size());
    // Records are dereferenced without a test; Install passes only ones it has just made. Writing
    // them once here saves writing them again for each entry.
    for (const auto& record : records) written.push_back(engine::json::Write(*record));
    std::vector<std::shared_ptr<ComicType>> queue;
    queue.reserve(entries.size());
    for (const auto& entry : entries) {
        const ComicType& comic = entry ? *entry : ComicType{};
        const Json json = engine::json::Write(comic);
        std::size_t i = 0;
        while (i < records.size() && written[i] != json) ++i;
        // The first equal record wins, and since Install puts the comic in production first, it is
        // preferred over an equal finished one. An entry that matches none gets a record of its
        // own.
        queue.push_back(i < records.size() ? records[i] : std::make_shared<ComicType>(comic));
    }
    return queue;
}

}  // namespace

std::optional<SlotSnapshot> SlotSnapshot::Capture() {
    const auto& world = World::World_Data::Instance();
    const auto& clock = World_Timer::Instance();
    const auto& gamer = GamerData::Instance();
    // Without this test the Value() calls below would go through null pointers, and From would
    // store a missing stamina as 0.
    if (!world.Money || !world.knowledge || !clock.Timer || !gamer.Game.Physical) return std::nullopt;
    SlotSnapshot s;
    s.Money = world.Money->Value();
    s.Konknowledge = world.knowledge->Value();
    s.World_Timer.Timer = clock.Timer->Value();
    s.GamerData = GamerSaveData::From(gamer.Game);
    const auto& comics = ComicData::Instance();
    // With no comic in production CurrentComic keeps its defaults, and the empty name is what
    // ToValues recognises.
    if (comics.currentComic) s.CurrentComic = *comics.currentComic;
    s.HistoryComic = Copies(comics.historyComic);
    const auto& books = EntityBooksSystem::EntityBooksData::Instance();
    s.WaitingSale = Copies(books.waitingSale);
    s.SaleDatas = books.saleDatas;
    s.SaveScore = books.scoreDatas;
    return s;
}

engine::SaveStore::Values SlotSnapshot::ToValues() const {
    engine::SaveStore::Values values;
    values.reserve(std::tuple_size_v<decltype(Fields())>);
    std::apply([&](const auto&... f) { (values.emplace_back(f.name, engine::json::Write(this->*(f.member))), ...); },
               Fields());
    for (auto& [key, value] : values)
        if (key == SlotKeys::kCurrentComic && CurrentComic.name.empty()) value["name"] = nullptr;
    return values;
}

// Values go in as they are, with no check here, so a snapshot from a file must come through
// SlotReader.
void SlotSnapshot::Install() const {
    World::World_Data::Instance().ReplaceValues(Money, Konknowledge);
    // Before :: a data member's name is ignored, so World_Timer:: is the class and
    // World_Timer.Timer this slot's field; GamerData below works the same way.
    World_Timer::Instance().ReplaceClock(World_Timer.Timer);
    auto& gamer = GamerData::Instance();
    auto& game = gamer.Game;
    game.Avatar = GamerData.Avatar;
    game.Name = GamerData.Name;
    game.Fans = GamerData.Fans;
    game.Sex = GamerData.Sex;
    game.Attributes = GamerData.Attributes;
    gamer.ReplacePhysical(GamerData.Physical);
    game.MaxPhysical = GamerData.MaxPhysical;
    game.characterStatus = GamerData.characterStatus;
    game.roleWorkStatus = GamerData.roleWorkStatus;
    auto& comics = ComicData::Instance();
    comics.currentComic = std::make_shared<ComicType>(CurrentComic);
    comics.historyComic = Copies(HistoryComic);
    auto& books = EntityBooksSystem::EntityBooksData::Instance();
    std::vector<std::shared_ptr<ComicType>> records{comics.currentComic};
    records.insert(records.end(), comics.historyComic.begin(), comics.historyComic.end());
    // Must follow the two comic assignments, because the queue has to point at the records just
    // installed.
    books.waitingSale = Queue(WaitingSale, records);
    books.saleDatas = SaleDatas;
    books.scoreDatas = SaveScore;
}

bool SlotSnapshot::AllFinite() const { return FiniteValues::All(*this); }

}  // namespace Assets::Script::Save
