/*
 * Covers two ways of broadcasting: a typed channel that listeners join, and ids that listeners
 * filter against their own list. Callbacks append to one shared string, which shows who was
 * called, how often and in which order. Listeners get their channel or ids during spawning and
 * join without a further call.
 */
#include "foundation/events/event_listener.h"
#include "foundation/events/id_invoke_listener.h"
#include "foundation/events/id_invoker.h"
#include "foundation/remote/remote_item_data.h"
#include "support/world_test.h"

namespace game {
namespace {

class EventsTest : public support::WorldTest {
protected:
    IntEventListener& Listen(char name) {
        return Spawn<IntEventListener>([&](IntEventListener& listener) {
            listener.gameEvent = channel;
            // The name is captured by value because the callback runs long after Listen has
            // returned.
            listener.responseCallbacks.Add([this, name](int value) { heard += fmt::format("{}{} ", name, value); });
        });
    }

    IntEvent& channel = engine::Assets::Create<IntEvent>("Channel");
    std::string heard;
};

TEST_F(EventsTest, AChannelCallsItsEnabledListenersOnceFromLastToFirst) {
    // The listener has already joined by being enabled, so adding it again must not make it answer
    // twice.
    channel.AddListener(Listen('a'));
    Listen('b').SetEnabled(false);
    Listen('c');
    Spawn<VoidEventListener>().SetEnabled(false);  // It has no channel.

    channel.Raise(7);
    EXPECT_EQ(heard, "c7 a7 ");
}

TEST_F(EventsTest, AListenerMaySwitchOthersOff) {
    auto &a = Listen('a'), &b = Listen('b');
    Listen('c');
    // Calls run d, c, b, a. Switching off a and b during d's turn keeps them out of the same
    // raise, while c still gets its call.
    Listen('d').responseCallbacks.Add([&] {
        a.GetObject().SetActive(false);
        b.GetObject().SetActive(false);
    });

    channel.Raise(1);
    EXPECT_EQ(heard, "d1 c1 ");
}

TEST_F(EventsTest, AnIdListenerTakesOnlyTheIdsItAccepts) {
    auto& listener = Spawn<IdInvokeListener>([](auto& made) { made.idList = {"x", "x"}; });
    listener.onAction.Add([&](const std::string& id) { heard += id; });
    const auto broadcastAll = [&] {
        heard.clear();
        for (const char* id : {"x", "X", "y", "z"}) IdInvoker{id}.InvokeId();
        return heard;
    };

    // An empty map leaves the existing ids in place, and the doubled x still answers once.
    // Matching is case-sensitive.
    listener.InitIdList(engine::OrderedMap<std::string, bool>());
    EXPECT_EQ(broadcastAll(), "x");

    listener.InitIdList({{"y", true}, {"z", false}});
    EXPECT_EQ(broadcastAll(), "y");

    std::vector<UniqueBaseRemoteItem> items(2);
    items[0].id = "x";
    items[1].id = "z";
    items[1].enabled = true;
    listener.InitIdList(items);
    EXPECT_EQ(broadcastAll(), "z");

    listener.SetEnabled(false);
    EXPECT_EQ(broadcastAll(), "");
}

}  // namespace
}  // namespace game
