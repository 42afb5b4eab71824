/*
 * Checks how a transform's world and local pose, version and sibling order follow from its parent.
 * The tests share a parent at x = 10, turned 90 degrees about y, and an unparented item.
 */
#include "support/world_test.h"

namespace engine {
namespace {

using support::IsAt;

class TransformTest : public support::WorldTest {
protected:
    Transform& parent = Scenes::Active().Add("Parent", {10, 0, 0}, {0, 90, 0}).GetTransform();
    Transform& item = Scenes::Active().Add("Item", {0, 0, 1}).GetTransform();
};

TEST_F(TransformTest, ReparentingKeepsThePoseThatWasAskedFor) {
    parent.SetLocalScale({2, 3, 4});
    item.SetParent(&parent);
    EXPECT_THAT(item.Position(), IsAt(0, 0, 1));
    EXPECT_THAT(item.Forward(), IsAt(0, 0, 1));
    EXPECT_THAT(item.WorldScale(), IsAt(1, 1, 1));

    item.SetParent(nullptr);
    // The local (0, 0, 1) is scaled by 4 along z, turned onto x and moved by 10, which gives 14.
    item.SetParent(&parent, Keep::LocalPose);
    EXPECT_THAT(item.Position(), IsAt(14, 0, 0));

    const uint32_t version = item.Version();
    parent.SetPosition(kZero);
    EXPECT_NE(item.Version(), version);
    EXPECT_THAT(item.Position(), IsAt(4, 0, 0));
}

TEST_F(TransformTest, PassingThroughAParentOfZeroScaleDoesNoLastingHarm) {
    parent.SetLocalScale(kZero);
    item.SetParent(&parent);
    // Only the position collapses onto the parent; the scale comes back whole.
    item.SetParent(nullptr);
    EXPECT_THAT(item.Position(), IsAt(10, 0, 0));
    EXPECT_THAT(item.LocalScale(), IsAt(1, 1, 1));
}

TEST_F(TransformTest, OrdersSiblingsAndRefusesCycles) {
    Transform& first = parent.GetObject().AddChild("First").GetTransform();
    item.SetParent(&parent);
    item.SetAsFirstSibling();
    EXPECT_EQ(first.SiblingIndex(), 1);
    // The refused call leaves the hierarchy as it was.
    parent.SetParent(&item);
    EXPECT_EQ(item.GetObject().Path(), "Parent/Item");
    EXPECT_EQ(Logged("cannot become a child"), 1);
}

}  // namespace
}  // namespace engine
