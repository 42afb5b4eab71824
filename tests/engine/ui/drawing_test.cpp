/*
 * Checks the way from text and sprites to triangles: parsing of tags, line breaking, packing into
 * an atlas, and the draw list a canvas fills. The first tests call the text and atlas code
 * directly. The others build a small canvas, turn it into a draw list with Draw, and judge it by
 * bounds, covered area and the order of image and text batches. The list stays filled after Draw,
 * so a test can also look at its commands.
 */
#include "canvas_test.h"
#include "engine/ui/sprite_atlas.h"
#include "engine/ui/text/text_layout.h"

namespace engine {
namespace {

using testing::ElementsAre;

TEST(RichText, TagsStyleWhatTheyEncloseAndAnythingElseIsText) {
    const auto letters = ParseRichText("a<color=#FF000080><size=150%>b<size=10><b>c</b></size>d</size></color>e", 20);
    ASSERT_EQ(letters.size(), 5u);
    EXPECT_EQ(letters[1].color, (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_TRUE(letters[2].bold && !letters[3].bold);
    // A size in percent is taken of the base of 20 and a plain number is divided by it: 10 / 20 =
    // 0.5. Nested sizes replace each other instead of multiplying, and closing one returns to the
    // size around it.
    EXPECT_THAT((std::array{letters[2].scale, letters[3].scale, letters[4].scale}), ElementsAre(0.5f, 1.5f, 1));
    EXPECT_FALSE(letters[4].color);

    for (const char* text : {"1 < 2 > 0", "<", "<>", "<color=#12>", "<size=x>", "<icon=unknown>", "é€🐀"}) {
        EXPECT_EQ(StripTags(text), text);
    }
    // The first bracket opens no tag and stays, the break becomes a new line, the closing tag
    // without an opening one vanishes, and the cut-off UTF-8 byte turns into a question mark.
    EXPECT_EQ(StripTags("<<b>a<br></color>\xC3"), "<a\n?");
}

TEST(TextLayout, LinesBreakAtSpacesAndOnlyThenInWords) {
    // The limit is measured from the font itself, with a little added so that rounding cannot push
    // the last letter out.
    const float width = LayOutText(ParsePlainText("mm mm"), 100).size.x + 0.01f;
    const auto lines = [width](std::string_view text) {
        std::vector<std::string_view> found;
        for (const auto& line : LayOutText(ParsePlainText(text), width).lines) {
            found.push_back(text.substr(line.begin, line.end - line.begin));
        }
        return found;
    };
    EXPECT_THAT(lines("mm mm mm\n\nm"), ElementsAre("mm mm", "mm", "", "m"));
    EXPECT_THAT(lines("m mmmmmm"), ElementsAre("m", "mmmm", "mm"));
}

TEST(SpriteAtlas, SpritesArePaintedLateAndKeptApart) {
    SpriteAtlas atlas(64, 64, false);
    int painted = 0;
    std::vector<SpritePtr> sprites;
    for (uint8_t i = 0; i < 5; ++i) {
        // The index is captured by value because painting happens after the loop has moved on.
        sprites.push_back(atlas.Add("Square", 20, 20, [&painted, i](Texture& texture) {
            ++painted;
            std::ranges::fill(texture.EditPixels(), Color32{i, 0, 0, 255});
        }));
    }
    EXPECT_EQ(painted, 0);
    EXPECT_EQ(sprites[0]->texture, sprites[3]->texture);
    EXPECT_NE(sprites[0]->texture, sprites[4]->texture);
    for (int i = 0; i < 5; ++i) {
        // These two pixels lie just outside the sprite's corners. They must carry its own colour,
        // so that sampling at the edge does not pick up a neighbour.
        for (const Vector2& beside : {sprites[i]->rect.min - 1.0f, sprites[i]->rect.max}) {
            EXPECT_EQ(sprites[i]->texture->Pixel(int(beside.x), int(beside.y)).r, i);
        }
    }
}

class DrawingTest : public CanvasTest {
protected:
    struct Drawn {
        // The bounds start inside out, so the first point sets both corners. They stay that way if
        // nothing is drawn.
        Rect bounds{Vector2(1e9f), Vector2(-1e9f)};
        float area = 0;
        /// 'i' for each stretch of images and 't' for each of text.
        std::string batches;
    };

    Drawn Draw() {
        list.Clear();
        canvas.FillDrawList(list);
        Drawn drawn;
        for (const DrawList::Command& command : list.Commands()) {
            const char kind = command.style.distanceField ? 't' : 'i';
            if (!drawn.batches.ends_with(kind)) drawn.batches += kind;
            const auto indices = list.Indices(command);
            const auto at = [&](size_t i) { return list.Vertices(command)[indices[i]].position; };
            for (size_t i = 0; i < indices.size(); ++i) {
                const Vector2 point = Vector2(at(i)) - kMiddle;
                drawn.bounds = {glm::min(drawn.bounds.min, point), glm::max(drawn.bounds.max, point)};
                // Three indices make a triangle, and half the length of the cross product is its
                // area. Overlapping triangles count twice.
                if (i % 3 == 0) drawn.area += Length(Cross(at(i + 1) - at(i), at(i + 2) - at(i))) / 2;
            }
        }
        return drawn;
    }

    DrawList list;
};

TEST_F(DrawingTest, FillsCoverTheirShare) {
    Image& image = Add(canvas);
    const SpritePtr sliced = MakeSprite(std::make_shared<Texture>(64, 64), {20, 20, 20, 20});
    for (const SpritePtr& sprite : {SpritePtr(), sliced}) {
        for (const Fill fill : {Fill::Horizontal, Fill::Vertical, Fill::Radial}) {
            for (const float amount : {0.0f, 0.125f, 0.625f, 1.0f}) {
                image.SetSprite(sprite);
                image.fill = fill;
                image.SetFillAmount(amount);
                EXPECT_NEAR(Draw().area, 10000 * amount, 1) << int(fill) << " at " << amount;
            }
        }
    }
}

TEST_F(DrawingTest, GroupsMasksAndDisabledButtonsActOnAllBelowThem) {
    auto& group = Add<CanvasGroup>(canvas, {40, 200});
    group.SetAlpha(0.5f);
    group.GetObject().AddComponent<ClipMask>();
    group.GetObject().AddComponent<Button>().SetInteractable(false);
    Add(group).SetAlpha(0.5f);
    // The mask leaves 40 of the child's 100 units in width: 40 * 100 = 4000. The group has no
    // image of its own, so the first command is the child's, with an alpha of 0.5 * 0.5.
    EXPECT_NEAR(Draw().area, 4000, 1);
    EXPECT_TRUE(list.Commands()[0].style.grey);
    EXPECT_FLOAT_EQ(list.Vertices(list.Commands()[0])[0].color.a, 0.25f);
}

TEST_F(DrawingTest, APressedButtonLooksSmallerButKeepsItsTouchArea) {
    auto& button = AddControl<Button>(canvas, {100, 100}, {100, 0});
    Press(kMiddle + Vector2(148, 0));
    MoveTo(kMiddle + Vector2(149, 0));
    // Pressed, the half size of 50 shrinks to 47 around the centre at 100. The pointer at 149 is
    // outside what is drawn but within the touch area, which still ends at 150.
    EXPECT_THAT(Draw().bounds.max, IsPoint(147, 47));
    EXPECT_TRUE(button.IsPressed());

    Release();
    RunFor(0.3f);
    EXPECT_THAT(Draw().bounds.max, IsPoint(150, 50));
}

TEST_F(DrawingTest, BatchingJoinsNeighboursButNeverLiftsTextOverWhatCoversIt) {
    for (const float x : {-150.0f, 0.0f, 150.0f}) Add<Label>(Add(canvas, {100, 100}, {x, 0})).SetText("Hi");
    // The three labels do not overlap a later image, so the images can go first and the texts
    // after them. The image added next covers the middle label and has to be drawn last.
    EXPECT_EQ(Draw().batches, "it");
    Add(canvas);
    EXPECT_EQ(Draw().batches, "iti");
}

TEST_F(DrawingTest, TextShrinksToFitAndKeepsItsAlignment) {
    auto& label = Add<Label>(canvas, {120, 60});
    label.style = {.size = 30, .minScale = 0.2f, .alignment = align::kTopRight};
    label.SetText("OK");
    EXPECT_EQ(label.ShownSize(), 30);
    EXPECT_THAT(Draw().bounds.max, IsPoint(60, 24, 3));

    label.SetText("Far too long for one line");
    const float oneLine = label.ShownSize();
    EXPECT_NEAR(Draw().bounds.Width(), 118, 5);
    label.style.wrap = true;
    // Wrapping lets the text use the height too, so it shrinks less. The changed style counts
    // without setting the text again.
    EXPECT_GT(label.ShownSize(), 1.5f * oneLine);
    EXPECT_LE(Draw().bounds.Height(), 62);
}

}  // namespace
}  // namespace engine
