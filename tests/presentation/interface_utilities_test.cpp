/*
 * Checks small interface parts one at a time: each is set up by the lambda given to Spawn, driven
 * by its own calls or by frames, and read back from the images, labels and objects it controls.
 * The tests that loop over a flag spawn a fresh part for each value, after the screen size or
 * saved flag it depends on has been set. The toggle controllers are plain values and need no scene
 * object of their own.
 */
#include "content/art/ui_kit.h"
#include "content/templates/effects.h"
#include "engine/core/screen.h"
#include "foundation/ids/id_toggle_controller.h"
#include "foundation/utilities/activity_state_item.h"
#include "presentation/panels/prison_canvas_controller.h"
#include "presentation/widgets/grayscale_setter.h"
#include "presentation/widgets/grid_rect_size_handler.h"
#include "presentation/widgets/image_faders.h"
#include "presentation/widgets/lockable_image.h"
#include "presentation/widgets/remote_text_value_setter.h"
#include "presentation/widgets/screen_adapters.h"
#include "support/game_test.h"

namespace game {
namespace {

namespace kit = content::kit;

class InterfaceUtilitiesTest : public support::GameTest {};

TEST_F(InterfaceUtilitiesTest, AFadeThatIsTakenBackDoesNotDisableTheImageLater) {
    auto& fader = Spawn<BasicImageFader>([](auto& each) { each.image = kit::Dimmer(each, "Mask"); });
    fader.SetPanelFaded(true, 0.2f);
    Step(3);
    // Takes the first fade back after three frames. The wait of 0.4 s outlasts both fades, so a
    // disable still pending from the first one would show up in the checks.
    fader.SetPanelFaded(false, 0.1f);
    RunFor(0.4f);
    EXPECT_TRUE(fader.image->Enabled());
    EXPECT_FLOAT_EQ(fader.image->Alpha(), 0.5f);

    fader.SetPanelFaded(true, 0.2f);
    // The instant call has to cancel the running fade as well, or the image would be disabled 0.2
    // s later.
    fader.SetStatusInstant(false);
    RunFor(0.4f);
    EXPECT_TRUE(fader.image->Enabled());
    // The counter-check: an undisturbed fade does disable the image, so the two checks above can
    // fail.
    fader.SetPanelFaded(true, 0.2f);
    RunFor(0.4f);
    EXPECT_FALSE(fader.image->Enabled());
}

TEST_F(InterfaceUtilitiesTest, ImagesFadeAsTheTargetComesLevel) {
    auto& fader = Spawn<TargetDistanceImageFader>([](auto& each) {
        each.anchor = each.GetTransform();
        each.target = each.GetObject().AddChild("Target").GetTransform();
        each.images = {kit::Icon(each, "arrow_down")};
    });
    // Only the height difference counts: the target is 90 to the side in each case, yet level with
    // the anchor the alpha is 0. A gap of 25 below gives 0.25, and 400 is capped at 1.
    for (const auto& [y, alpha] : {std::pair(0.0f, 0.0f), {-25, 0.25f}, {400, 1}}) {
        fader.target->SetPosition({90, y, 0});
        Step();
        EXPECT_FLOAT_EQ(fader.images[0]->Alpha(), alpha);
    }
}

TEST_F(InterfaceUtilitiesTest, AGridIsAsTallAsTheRowsOfItsActiveItems) {
    auto& handler = Spawn<GridRectSizeHandler>([](GridRectSizeHandler& each) {
        auto& getter = each.GetObject().AddComponent<GridSizeGetter>();
        getter.gridLayoutGroup = kit::Grid(each, "Grid", 3, {80, 90}, 10);
        each.sizeGetter = getter;
        each.rect = kit::Card(each, "Frame");
        each.baseOffset = 5;
        each.cellSize = 3;
        each.noItemFoundEffects.effects = {content::effects::Activate(each, {}, {each.GetObject().AddChild("None")})};
        // An empty entry must be tolerated. It also shifts the real items to indices 1 to 7, which
        // the loop further down relies on.
        each.items = {nullptr};
        for (int i = 0; i < 7; ++i) each.items.emplace_back(kit::Group(each, "Item").Add<ObjectActivityItem>());
    });
    // Seven items in three columns make three rows. Each counts its 90 and a spacing of 10, the
    // last row too: 3 * 100 + 5 of baseOffset = 305.
    EXPECT_FLOAT_EQ(handler.rect->Height(), 305);
    EXPECT_FALSE(engine::SceneObject::Find("None"));

    // With no active item there are no rows, so just the baseOffset of 5 is left and the effects
    // for an empty grid run.
    for (int i = 1; i <= 7; ++i) handler.items[i]->GetObject().SetActive(false);
    Step();
    EXPECT_FLOAT_EQ(handler.rect->Height(), 5);
    EXPECT_TRUE(engine::SceneObject::Find("None"));
}

TEST_F(InterfaceUtilitiesTest, OnlyTabletsGetTheOtherMeasures) {
    for (const bool isTablet : {false, true}) {
        // 1536 by 2048 counts as a tablet, 900 by 2048 does not. The size is set before the scaler
        // is spawned, so that it starts with the right one.
        engine::Screen::SetSize(isTablet ? 1536 : 900, 2048);
        auto& scaler = Spawn<TabletScaler>([](TabletScaler& each) {
            kit::Node(each).Rect();
            each.tabletPos = {4, 5, 0};
            each.tabletScale = engine::kOne * 2.0f;
        });
        EXPECT_EQ(scaler.GetComponent<engine::UiRect>()->AnchoredPosition().y, isTablet ? 5 : 0);
        EXPECT_EQ(scaler.GetTransform().LocalScale().x, isTablet ? 2 : 1);
    }
}

TEST_F(InterfaceUtilitiesTest, RemoteTextsReachHiddenLabelsAndAreLookedUpOnce) {
    SetRemote(R"({"text_data_collection": {"pairs": {"offer": "Half price"}}})");
    auto& container = Spawn<RemoteTextValueContainer>([](RemoteTextValueContainer& each) {
        for (const char* id : {"offer", "notice", "offer"}) {
            const auto label = kit::Text(each, id, "Authored").Hidden();
            auto& setter = label.Add<RemoteTextValueSetter>();
            setter.id = id;
            // The size is read before the setter is added, so the first two get their label and
            // the third, with a repeated id, has none. The container must cope with both.
            if (each.remoteTextValueSetters.size() < 2) setter.text = label;
            each.remoteTextValueSetters.emplace_back(setter);
        }
    });
    EXPECT_EQ(container.remoteTextValueSetters[0]->text->Text(), "Half price");

    // Added after the container has done its lookup. Showing the label must not start another one,
    // so the authored text stays.
    Remote().textDataCollection.pairs["notice"] = "Too late";
    container.remoteTextValueSetters[1]->GetObject().SetActive(true);
    Step();
    EXPECT_EQ(container.remoteTextValueSetters[1]->text->Text(), "Authored");
}

// With both flags set changeSprite wins: the image stays enabled and the locked object hidden.
// With changeObject alone the two trade places.
TEST_F(InterfaceUtilitiesTest, ALockedObjectReplacesTheImageUnlessSpritesAreSwapped) {
    for (const bool changeSprite : {false, true}) {
        auto& image = Spawn<LockableImage>([&](LockableImage& each) {
            each.changeObject = true;
            each.changeSprite = changeSprite;
            each.lockedObject = kit::Icon(each, "lock").Hidden();
        });
        image.ToggleState();
        EXPECT_EQ(image.lockedObject->ActiveSelf(), !changeSprite);
        EXPECT_EQ(image.Enabled(), changeSprite);
    }
}

TEST_F(InterfaceUtilitiesTest, InactiveImagesAreGrey) {
    auto& setter = Spawn<GrayscaleSetter>([](auto& each) { each.grayscaleMaterial = content::shapes::GreyMaterial(); });
    const std::vector<engine::Ref<engine::Image>> images{kit::Icon(setter, "gold"), kit::Icon(setter, "key")};
    // The static calls take the material from the spawned setter, so it has to exist first. Taking
    // the first image back clears its material and leaves the second one grey.
    GrayscaleSetter::SetActive(images, false);
    GrayscaleSetter::SetGrayscale(*images[0], false);
    EXPECT_FALSE(images[0]->GetMaterial());
    EXPECT_EQ(images[1]->GetMaterial(), setter.grayscaleMaterial);
}

TEST_F(InterfaceUtilitiesTest, ThePrisonCanvasWaitsForTheDigTutorial) {
    for (const bool isDone : {false, true}) {
        Persist().SetIsDigOnBoardingDone(isDone);
        auto& canvas = Spawn<PrisonCanvasController>(
            [](auto& each) { each.digTutorialDoneObject = each.GetObject().AddChild("Buttons"); });
        Step();
        EXPECT_EQ(canvas.digTutorialDoneObject->ActiveSelf(), isDone);
    }
}

// Both controllers switch the same three objects, so each expected pattern depends on the calls
// before it. Among equal ids IdToggleController picks the last and IdStarterToggleController the
// first.
TEST_F(InterfaceUtilitiesTest, ToggleGroupsChooseAmongEqualIdsFromOppositeEnds) {
    std::vector<engine::Ref<engine::SceneObject>> objects;
    IdToggleController last;
    IdStarterToggleController first;
    for (const char* id : {"a", "b", "a"}) {
        const ObjectToggle toggle({objects.emplace_back(engine::SceneObject::Create(id))}, {});
        last.pairs.push_back({id, toggle});
        first.pairs.push_back({id, {}});
        first.pairs.back().toggle.objectToggles = {toggle};
    }
    // One digit per object in order of creation, 1 for active: "001" means that only the second
    // "a" is on.
    const auto active = [&] {
        std::string pattern;
        for (const auto& object : objects) pattern += object->ActiveSelf() ? '1' : '0';
        return pattern;
    };
    last.SetActiveItem("none");
    EXPECT_EQ(active(), "000");
    last.SetActiveItem("a");
    EXPECT_EQ(active(), "001");
    // false leaves the others as they are, so "b" joins the "a" that is already on. The true below
    // turns the others off.
    first.SetActiveItem("b", false);
    EXPECT_EQ(active(), "011");
    first.SetActiveItem("a", true);
    EXPECT_EQ(active(), "100");
}

}  // namespace
}  // namespace game
