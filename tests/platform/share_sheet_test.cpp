/*
 * Plays the user of the local share sheet and checks what the game is told. Share() sends a
 * request whose callback records the answer and whether it came on another thread, OpenSheet()
 * runs frames until the sheet is up, and the test then taps Send or Cancel or destroys the view.
 * The answer comes in a later frame, so tests run on until the list of answers grows.
 */
#include <thread>

#include "platform/share/local_share_sheet.h"
#include "platform/share/share_sheet_view.h"
#include "support/world_test.h"

namespace platform {
namespace {

/// The local share sheet as the game sees it, with every answer it gives written down.
class ShareSheetTest : public virtual support::WorldTest {
protected:
    // The sheet is a shared instance, so a delay set by one test must not reach the next.
    ShareSheetTest() { sheet.options = {}; }

    void Share(std::string text = "Come along: game.example/app") {
        sheet.Share({std::move(text), "Subject"}, [this](const ShareAnswer& answer) {
            answers.push_back(answer);
            // Once true it stays true, so one answer on a wrong thread is enough to show.
            offMainThread |= std::this_thread::get_id() != mainThread;
        });
    }

    ShareSheetView& OpenSheet() {
        EXPECT_TRUE(RunUntil([&] { return sheet.Sheet(); }));
        return *sheet.Sheet();
    }

    LocalShareSheet& sheet = LocalShareSheet::Instance();
    std::thread::id mainThread = std::this_thread::get_id();
    std::vector<ShareAnswer> answers;
    bool offMainThread = false;
};

TEST_F(ShareSheetTest, ShowsTheMessageAndAnswersWithThePlayersChoiceOnALaterFrame) {
    for (const bool send : {true, false}) {
        SCOPED_TRACE(send ? "sent" : "cancelled");
        answers.clear();
        Share();
        EXPECT_TRUE(sheet.IsShowing());
        ShareSheetView& view = OpenSheet();
        EXPECT_EQ(view.Content().text, "Come along: game.example/app");
        EXPECT_EQ(view.Content().subject, "Subject");
        EXPECT_TRUE(engine::SceneObject::Find("ShareSheet"));

        send ? view.Send() : view.Cancel();
        view.Send();  // A second tap in the same frame changes nothing.
        EXPECT_TRUE(answers.empty()) << "never within the tap";
        ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }));
        // Extra frames give a wrongly queued second answer the chance to appear before the count.
        Step(3);
        ASSERT_EQ(answers.size(), 1);
        EXPECT_EQ(answers[0].isShared, send);
        EXPECT_EQ(answers[0].target, send ? ShareSheetView::kTarget : "");
        EXPECT_FALSE(sheet.IsShowing());
        EXPECT_FALSE(engine::SceneObject::Find("ShareSheet"));
    }
    EXPECT_FALSE(offMainThread);
}

TEST_F(ShareSheetTest, ASecondRequestWhileOneIsOpenIsNotShared) {
    Share("first");
    ShareSheetView& view = OpenSheet();
    Share("second");
    // The refusal overtakes the open request: answers[0] belongs to "second" and answers[1], after
    // the tap, to "first".
    ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }));
    EXPECT_FALSE(answers[0].isShared);
    EXPECT_TRUE(sheet.Sheet()) << "the first one still waits";
    EXPECT_EQ(view.Content().text, "first");

    view.Send();
    ASSERT_TRUE(RunUntil([&] { return answers.size() == 2; }));
    EXPECT_TRUE(answers[1].isShared);
}

TEST_F(ShareSheetTest, ASheetTakenAwayUnansweredCountsAsCancelledAndFreesTheNextRequest) {
    Share();
    engine::Destroy(OpenSheet().GetObject());
    ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }));
    EXPECT_FALSE(answers[0].isShared);
    EXPECT_FALSE(sheet.IsShowing());

    Share();
    OpenSheet().Send();
    ASSERT_TRUE(RunUntil([&] { return answers.size() == 2; }));
    EXPECT_TRUE(answers[1].isShared);
}

TEST_F(ShareSheetTest, WaitsItsDelayBeforeShowingAndBeforeAnswering) {
    sheet.options.delay = 0.5;
    Share();
    RunFor(0.3f);
    EXPECT_FALSE(sheet.Sheet());
    // Waits out the remaining 0.2 s of the 0.5 s delay; the tap then starts a new delay, so 0.3 s
    // later there is still no answer.
    OpenSheet().Send();
    RunFor(0.3f);
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(RunUntil([&] { return !answers.empty(); }));
}

}  // namespace
}  // namespace platform
