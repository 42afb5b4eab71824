/*
 * Checks list helpers, a weighted pool, an iterator, a row recycler, a sorted id database and JSON
 * converters by their visible results. Random code is judged either by an outcome that holds for
 * any draw or by enough draws that chance failure is negligible. Much of the rest pins down ties,
 * empty input and refused input. State built early in a test is reused further down, so the order
 * of the statements matters.
 */
#include "engine/data/date_time.h"
#include "foundation/collections/item_recycler.h"
#include "foundation/collections/list_iterator.h"
#include "foundation/collections/random_pooler.h"
#include "foundation/databases/base_database.h"
#include "foundation/databases/json_converters.h"
#include "foundation/extensions/list_extensions.h"
#include "support/world_test.h"

namespace game {
namespace {

using namespace KelvoStudio::ListExtensions;
using testing::ElementsAre;
using Ints = std::vector<int>;
using CollectionsTest = support::WorldTest;

TEST_F(CollectionsTest, RandomPicksHonourExclusionsAndRefuseAnEmptyList) {
    // Both copies of 1 are barred as well as 3, which leaves 2. A pick that ignored the exclusions
    // would return 2 half as often as 1, so twenty draws expose it.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(RandomElement(Ints{1, 2, 1, 3}, Ints{1, 3}), 2);
    EXPECT_THROW(RandomElement(Ints{1}, Ints{1}), std::out_of_range);

    // Each removal shortens the list, so the loop ends after three draws and leaves the empty list
    // that the last check needs.
    Ints list{1, 2, 3}, drawn;
    while (!IsNullOrEmpty(list)) drawn.push_back(RemoveRandomElement(list));
    EXPECT_THAT(drawn, testing::UnorderedElementsAre(1, 2, 3));
    EXPECT_THROW(RemoveRandomElement(list), std::out_of_range);
}

TEST_F(CollectionsTest, AShuffleReachesEveryOrder) {
    std::set<Ints> orders;
    // Three items have 3! = 6 orders. A fair shuffle misses a given one in 300 tries with a chance
    // of (5/6)^300, far too small to make the test flaky.
    for (int i = 0; i < 300; ++i) {
        Ints list{1, 2, 3};
        Shuffle(list);
        orders.insert(list);
    }
    EXPECT_EQ(orders.size(), 6u);
}

TEST_F(CollectionsTest, FindsExtremesSplitsAndResizes) {
    const auto tens = [](int value) { return value / 10; };
    // The key is the tens digit, so 12 and 11 tie at 1 and the earlier one wins; below, 51 beats
    // 52 in the same way.
    EXPECT_EQ(MinElement(Ints{30, 12, 11}, tens), 12);
    EXPECT_EQ(MaxElement(Ints{51, 52, 20}, tens), 51);
    EXPECT_THROW(MinElement(Ints{}, tens), std::logic_error);

    auto grid = Split(Ints{1, 2, 3}, 2);
    EXPECT_THAT(grid, ElementsAre(Ints{1, 2}, Ints{3}));
    // Grows the grid to three rows of two: existing cells keep their values and new ones are
    // filled with 0.
    ResizeArray(grid, 3, 2);
    EXPECT_THAT(grid, ElementsAre(Ints{1, 2}, Ints{3, 0}, Ints{0, 0}));
}

TEST_F(CollectionsTest, APoolerPicksByWeight) {
    RandomPooler<std::string> pooler;
    EXPECT_EQ(pooler.GetRandomItem(), "");
    // With a total weight of 0 there is nothing to pick, so the result is an empty string, as for
    // an empty pool.
    pooler.AddItem(0, "never");
    EXPECT_EQ(pooler.GetRandomItem(), "");
    EXPECT_EQ(Logged("No item found on random pool!"), 1);

    pooler.AddItem(1, "rare");
    pooler.AddItem(3, "often");
    std::map<std::string, int> picks;
    for (int i = 0; i < 4000; ++i) ++picks[pooler.GetRandomItem()];
    // Weight 1 of 1 + 3 gives about 1000 of 4000 picks. The standard deviation is near 27, so a
    // margin of 200 does not fail by chance. The sum below also proves that the item of weight 0
    // was not drawn.
    EXPECT_NEAR(picks["rare"], 1000, 200);
    EXPECT_EQ(picks["rare"] + picks["often"], 4000);

    pooler.LogPoolItems();
    EXPECT_EQ(Logged("Current Pool Items:\nItem: never, Ratio: 0\nItem: rare, Ratio: 1"), 1);
}

TEST_F(CollectionsTest, AnIteratorWrapsOrBounces) {
    const auto walk = [](std::vector<char> items, ListIterationMode mode) {
        ListIterator<char> iterator(items, mode);
        std::string seen;
        // A list with items never runs out, so the length limit ends the walk; an empty list ends
        // it at the first call.
        for (char item; seen.size() < 8 && iterator.GetNextItem(item);) seen += item;
        return seen;
    };
    EXPECT_EQ(walk({'a', 'b', 'c'}, ListIterationMode::Sequential), "abcabcab");
    // The end items are repeated at each turn: a b c, then c b a, then a b.
    EXPECT_EQ(walk({'a', 'b', 'c'}, ListIterationMode::PingPong), "abccbaab");
    EXPECT_EQ(walk({'a'}, ListIterationMode::PingPong), "aaaaaaaa");
    EXPECT_EQ(walk({}, ListIterationMode::PingPong), "");
}

TEST_F(CollectionsTest, ARecyclerReusesRowsInTheOrderTheyWereParked) {
    ItemRecycler<engine::Transform> rows;
    rows.defaultTemplate = engine::Template::Define("Row", [](engine::SceneObject&) {});
    auto &a = rows.AddItem(nullptr), &b = rows.AddItem(nullptr), &c = rows.AddItem(nullptr);

    rows.ClearItemsExcept(b);
    rows.RemoveItem(a);
    EXPECT_FALSE(a.GetObject().ActiveSelf());
    for (int i = 0; i < 3; ++i) rows.AddItem(nullptr);
    // Row b stayed listed, c and a come back from the parked rows, and the third request has to
    // make a new one. Were a parked twice, it would turn up again in fourth place.
    EXPECT_THAT(rows.Items(), ElementsAre(&b, &c, &a, testing::Ne(&a)));
    EXPECT_TRUE(a.GetObject().ActiveSelf());
}

TEST_F(CollectionsTest, ADatabaseStaysSortedAndUnique) {
    auto& ids = engine::Assets::Create<IdDatabase>("Ids");
    std::optional<std::string> item;
    ids.SetItems({"c", "a"});
    EXPECT_TRUE(ids.Insert(std::string("b"), item));
    EXPECT_FALSE(ids.Insert("a"));
    // A value of the wrong type is refused and leaves the optional empty.
    EXPECT_FALSE(ids.Insert(5, item));
    EXPECT_FALSE(item);
    EXPECT_THAT(ids.Items(), ElementsAre("a", "b", "c"));
}

struct Converted {
    engine::DateTime day;
    Ints list;

    void Fields(engine::FieldList& f) {
        // The field list is given the converters' addresses, so they are static and outlive the
        // call.
        static const DateConverter kDay("dd.MM.yyyy");
        static const StringListConverter kEmbedded;
        f("day", day, {.converter = &kDay});
        f("list", list, {.converter = &kEmbedded});
    }
};

TEST_F(CollectionsTest, ConvertersReadDatesAndEmbeddedLists) {
    // The list is read from a string that holds an array but written back as a plain array, so the
    // output differs from the input.
    const auto read = engine::FromJson<Converted>(R"({"day": "09.03.2024", "list": "[1, 2]"})");
    EXPECT_EQ(read.day, engine::DateTime(2024, 3, 9));
    EXPECT_EQ(engine::ToJson(read), R"({"day":"09.03.2024","list":[1,2]})");

    EXPECT_THAT([] { engine::FromJson<Converted>(R"({"list": 5})"); },
                testing::ThrowsMessage<engine::JsonError>(testing::HasSubstr("Not an string of array: Integer 5")));
    EXPECT_THROW(engine::FromJson<Converted>(R"({"day": "soon"})"), engine::JsonError);
}

}  // namespace
}  // namespace game
