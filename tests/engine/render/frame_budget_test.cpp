/*
 * Feeds a budget with frame times in seconds and checks which effects it still allows.
 */
#include "engine/render/pipeline/frame_budget.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(FrameBudgetTest, IgnoresHitchesSavesWhenSlowAndSpendsOnlyAfterALongCalm) {
    FrameBudget budget;
    for (int i = 0; i < 1000; ++i) budget.Record(i % 10 == 0 ? 0.2f : 0.012f);
    EXPECT_TRUE(budget.AllowsMultisampling());

    for (int i = 0; i < 20; ++i) budget.Record(0.02f);
    // Frames of 12 ms cost nothing above, yet a thousand of them do not win multisampling back;
    // frames of 4 ms do.
    for (int i = 0; i < 1000; ++i) budget.Record(0.012f);
    EXPECT_FALSE(budget.AllowsMultisampling());
    EXPECT_TRUE(budget.AllowsSoftShadows());

    for (int i = 0; i < 1000; ++i) budget.Record(0.004f);
    EXPECT_TRUE(budget.AllowsMultisampling());
}

}  // namespace
}  // namespace engine
