/*
 * Builds user interface widgets in code. Each builder adds nodes below a parent, dresses them with
 * sprites, sizes and components, and returns a typed handle, with the inner parts beside it where
 * callers need them. Small builders make up the larger ones: Child leads to Picture and PlainText,
 * these to buttons and bars, and those to popups and sliders. Pictures let touches through unless
 * Blocking is applied, so decoration laid over a button does not swallow its presses. Sizes and
 * positions set here are starting values that a caller can replace by chaining further calls.
 */
#include "content/art/ui_kit.h"

#include "engine/ui/text/rich_text.h"

namespace content::kit {
namespace {

using namespace palette;
using engine::Image;
using engine::Label;
using engine::UiRect;

/// The dark edge of slabs, and the lip below a button's face.
constexpr float kRim = 3;
constexpr float kLip = 6;

/// A new child with a rectangle and one more component.
template <class Component>
Widget<Component> Child(Node parent, std::string name) {
    // The child takes over its parent's layer, and gets its rectangle before the component is
    // added.
    const Node node = parent.Object().AddChild(std::move(name));
    node.Object().SetLayer(parent.Object().Layer());
    node.Rect();
    return node.Add<Component>();
}

template <class Layout>
Widget<Layout> Hugging(Node parent, std::string name) {
    const Widget<Layout> layout = Child<Layout>(parent, std::move(name));
    layout->fitWidth = layout->fitHeight = true;
    return layout;
}

// Undoes the default set by Picture, for widgets that must receive touches or keep them from what
// lies behind.
Widget<Image> Blocking(Widget<Image> image) {
    image->blocksTouches = true;
    return image;
}

// The picture has to block touches, as it is the surface on which the button is pressed.
engine::Button& ButtonOf(Node parent, std::string name, engine::SpritePtr sprite, Vector2 size) {
    return Blocking(Picture(parent, std::move(name), std::move(sprite))).Size(size.x, size.y).Add<engine::Button>();
}

/// An icon over a share of a button's face, whatever size the button is given later.
Widget<Image> FaceIcon(Node button, std::string_view icon, float share) {
    const Widget<Image> image = Icon(button, icon).Stretch();
    // The lip moves the face off the button's centre, and the icon follows it. A share of 0.68
    // spans 0.16 to 0.84 in x and 0.195 to 0.875 in y.
    const Vector2 middle(0.5f, 0.535f);
    image.Rect().SetAnchors(middle - share / 2, middle + share / 2);
    return image;
}

Widget<Image> SwitchLook(Node parent, std::string name, Color color, Vector2 side) {
    const auto look = Picture(parent, std::move(name), shapes::BarFill(color)).Stretch(kRim);
    look->cornerScale = 2;
    // The look is inset by the rim; moving the knob outwards by the same amount brings it level
    // with the switch's outer edge again.
    Picture(look, "Knob", shapes::Knob()).Size(kTouchSize).At(side, {side.x > 0 ? kRim : -kRim, 0});
    return look;
}

// The invisible touch area lets a drag begin in the gaps between the items as well as on them.
engine::ScrollView& Viewport(Node parent, std::string name) {
    const auto view = TouchArea(parent, std::move(name));
    view.Add<engine::ClipMask>();
    return view.Add<engine::ScrollView>();
}

}  // namespace

// Turns an object the caller already has into a canvas, whereas WorldCanvas adds a child of its
// own.
Widget<engine::Canvas> ScreenCanvas(engine::SceneObject& object, int sortingOrder) {
    Node(object).Rect();
    object.AddComponent<engine::UiScaler>();
    object.AddComponent<engine::UiRaycaster>();
    auto& canvas = object.AddComponent<engine::Canvas>();
    canvas.sortingOrder = sortingOrder;
    canvas.Fit();
    return canvas;
}

Widget<engine::Canvas> WorldCanvas(Node parent, std::string name, Vector2 size, float unitsPerMetre) {
    const auto canvas = Child<engine::Canvas>(parent, std::move(name));
    canvas->SetSpace(engine::CanvasSpace::World);
    // The scale turns interface units into metres: a canvas 400 units wide at 200 units per metre
    // is 2 m wide. `unitsPerMetre` must not be 0.
    canvas->GetTransform().SetLocalPose(engine::kZero, engine::kIdentity, engine::kOne / unitsPerMetre);
    return canvas.Size(size.x, size.y);
}

// A bare rectangle without a picture, filling its parent until the caller sizes it.
Widget<UiRect> Group(Node parent, std::string name) {
    const Node node = parent.Object().AddChild(std::move(name));
    return Widget<UiRect>(node.Rect()).Stretch();
}

Widget<engine::RowLayout> Row(Node parent, std::string name, float spacing) {
    const auto row = Hugging<engine::RowLayout>(parent, std::move(name));
    row->spacing = spacing;
    return row;
}

Widget<engine::ColumnLayout> Column(Node parent, std::string name, float spacing) {
    const auto column = Hugging<engine::ColumnLayout>(parent, std::move(name));
    column->spacing = spacing;
    return column.Align(align::kTop);
}

Widget<engine::GridLayout> Grid(Node parent, std::string name, int columns, Vector2 cellSize, float spacing) {
    const auto grid = Hugging<engine::GridLayout>(parent, std::move(name));
    grid->columns = columns;
    grid->cellSize = cellSize;
    grid->spacing = Vector2(spacing);
    return grid.Align(align::kTop);
}

// A group starts out stretched, so it is first pinned and shrunk to nothing; the space it takes in
// a row or column then comes from Flex alone.
Widget<UiRect> Spacer(Node parent) { return Group(parent, "Spacer").At(align::kCenter).Size(0).Flex(); }

// The sprite may be null, as for Dimmer and the text caret, which are plain areas of the tint.
Widget<Image> Picture(Node parent, std::string name, engine::SpritePtr sprite, Color tint) {
    const auto image = Child<Image>(parent, std::move(name));
    image->SetSprite(std::move(sprite));
    image->blocksTouches = false;
    return image.Tint(tint);
}

Widget<Image> Icon(Node parent, std::string_view icon, float size) {
    const auto image = Picture(parent, "Icon", icons::Get(icon)).Size(size);
    image->keepAspect = true;
    return image;
}

// Stops touches from reaching what lies behind it. Card and Well do not, so a drag that starts on
// a card can still reach a scroll view around it.
Widget<Image> Panel(Node parent, std::string name, Color color) {
    return Blocking(Picture(parent, std::move(name), shapes::Panel(color)));
}

Widget<Image> Card(Node parent, std::string name, Color color) {
    return Picture(parent, std::move(name), shapes::Card(), color);
}

Widget<Image> Well(Node parent, std::string name) {
    return Picture(parent, std::move(name), shapes::Rounded(), kBrown.WithAlpha(0.16f));
}

Widget<Image> Pill(Node parent, std::string name) {
    return Picture(parent, std::move(name), shapes::Pill(), kInk.WithAlpha(0.62f)).Size(132, 40);
}

Widget<Image> Dimmer(Node parent, std::string name, float alpha) {
    return Blocking(Picture(parent, std::move(name), nullptr, kInk.Shaded(0.4f).WithAlpha(alpha))).Stretch();
}

// An alpha of 0 hides the picture, but it still blocks touches.
Widget<Image> TouchArea(Node parent, std::string name) { return Dimmer(parent, std::move(name), 0); }

Widget<Image> Badge(Node parent, std::string text) {
    // The red dot is inset by 2.5 in the dark disc, which leaves a rim of that width.
    const auto rim = Picture(parent, "Badge", shapes::Circle(), kInk).Size(30).At(align::kTopRight, {kSmall, kSmall});
    Picture(rim, "Dot", shapes::Circle(), kRed).Stretch(2.5f);
    PlainText(rim, "Label", std::move(text), kCaption).Tint(kWhite).Stretch(kTight)->style.weight = 0.04f;
    return rim.Free();
}

// PlainText's dark tint is replaced with white, which the ink outline and the shadow keep readable
// on any background.
Widget<Label> Text(Node parent, std::string name, std::string text, float size) {
    const auto label = PlainText(parent, std::move(name), std::move(text), size).Tint(kWhite);
    label->style.weight = 0.022f;
    // Large type would look clumsy with an outline in proportion.
    label->style.outline = size > kTitle ? 0.08f : 0.1f;
    label->style.shadow = 0.07f;
    label->style.outlineColor = kInk;
    return label;
}

Widget<Label> PlainText(Node parent, std::string name, std::string text, float size) {
    // Set on each call, so labels need no setup step beforehand. It comes before SetText, so that
    // icons in the first text can be found.
    engine::SetInlineIcons(icons::Find);
    const auto label = Child<Label>(parent, std::move(name)).Height(size * 1.25f).Tint(Lerp(kInk, kBrown, 0.25f));
    // Replaces the whole style, so changes to single fields, as in Text and Paragraph, have to
    // come after this call.
    label->style = {.size = size, .minScale = 0.5f, .weight = 0.008f};
    label->SetText(std::move(text));
    label.Add<engine::TextFitter>();
    return label;
}

// Wrapped lines need a width to break at, so the caller must give one.
Widget<Label> Paragraph(Node parent, std::string name, std::string text, float width, float size) {
    const auto label = PlainText(parent, std::move(name), std::move(text), size);
    label->style.wrap = true;
    return label.Width(width);
}

// With rich text off, markup in the string is shown as it stands instead of being interpreted.
Widget<Label> Verbatim(Widget<Label> label) {
    label->style.rich = false;
    return label;
}

Widget<engine::Button, Faced> BlankButton(Node parent, std::string name, Color color) {
    engine::Button& button = ButtonOf(parent, std::move(name), shapes::Button(color), {200, 68});
    // The insets run left, right, top, bottom. The larger one below leaves out the lip, so content
    // is centred on the visible face: of 68 units in height, 68 - 3 - 9 = 56 remain.
    return {button, {Group(button, "Face").Stretch({kSmall + kRim, kSmall + kRim, kRim, kRim + kLip})}};
}

Widget<engine::Button, Captioned> TextButton(Node parent, std::string name, std::string caption, Color color) {
    const auto button = BlankButton(parent, std::move(name), color);
    return {*button, {Text(button.face, "Label", std::move(caption)).Stretch()}};
}

Widget<engine::Button, Pictured> IconButton(Node parent, std::string name, std::string_view icon, Color color,
                                            float size) {
    engine::Button& button = ButtonOf(parent, std::move(name), shapes::Button(color), Vector2(size));
    return {button, {FaceIcon(button, icon, 0.68f)}};
}

Widget<engine::Button, Pictured> RoundButton(Node parent, std::string name, std::string_view icon, Color color,
                                             float size) {
    engine::Button& button = ButtonOf(parent, std::move(name), shapes::RoundButton(color), Vector2(size));
    // A smaller share than on the square button, to keep the icon's corners away from the round
    // edge.
    return {button, {FaceIcon(button, icon, 0.6f)}};
}

// Both looks exist from the start and lie on top of each other, with "On" showing. Flipping the
// switch means showing one and hiding the other.
Widget<engine::Button, SwitchParts> Switch(Node parent, std::string name) {
    engine::Button& button = ButtonOf(parent, std::move(name), shapes::Pill(), {92, kTouchSize});
    // The dark pill shows round the inset looks as their rim.
    button.GetImage()->SetColor(kInk);
    return {button,
            {SwitchLook(button, "On", kGreen, align::kRight), SwitchLook(button, "Off", kGrey, align::kLeft).Hidden()}};
}

Widget<Image, BarParts> Bar(Node parent, std::string name, Color color, Vector2 size) {
    const auto rim = Picture(parent, std::move(name), shapes::Pill(), kInk).Size(size.x, size.y);
    Picture(rim, "Track", shapes::Pill(), Lerp(kInk, kDarkGrey, 0.6f)).Stretch(kRim);
    const auto fill = Picture(rim, "Fill", shapes::BarFill(color)).Stretch(kRim);
    fill->fill = engine::Fill::Horizontal;
    fill->cornerScale = 2;
    // The text grows with the bar: a height of 30 gives a size of 18.6.
    return {*rim, {fill, Text(rim, "Label", "", size.y * 0.62f).Stretch({kSmall, kSmall, 0, 0})}};
}

Widget<Image, CounterParts> Counter(Node parent, std::string name, std::string_view icon) {
    const auto pill = Pill(parent, std::move(name));
    // The icon is 50 units on a pill 40 high, so it stands out by 5 above and below. The label's
    // left inset of 44 makes room for it.
    return {
        *pill,
        {Icon(pill, icon, 50).At(align::kLeft, {-kSmall, 0}), Text(pill, "Label", "0", 24).Stretch({44, 12, 0, 0})}};
}

Widget<UiRect, PopupParts> Popup(Node parent, std::string name, std::string title, Vector2 size, Color color) {
    constexpr float kHeader = 76;
    const auto root = Group(parent, std::move(name));
    // Fills the whole group and blocks touches, so nothing behind the popup can be pressed while
    // it is open. It is added before the content, which has to lie above it.
    const auto overlay = Dimmer(root, "Overlay");
    const auto content = Panel(root, "Content").Size(size.x, size.y);
    const auto header = Picture(content, "Header", shapes::Button(color)).AcrossTop(kHeader + kTight, -kTight, -kSmall);
    header->cornerScale = 1.2f;
    // A braced list is evaluated from left to right, so the title, the close button and the body
    // are created in this order. The body starts at 76 + 12 = 88 units, below the header.
    return {*root,
            {overlay, content, Text(header, "Title", std::move(title), kTitle).Stretch({68, 68, kRim, kRim + kLip}),
             IconButton(header, "CloseButton", "close", kRed, 52).At(align::kRight, {-12, kRim}),
             Group(content, "Body").Stretch({kWide, kWide, kHeader + 12, kWide})}};
}

Widget<engine::ScrollView, ScrollParts<engine::ColumnLayout>> ScrollColumn(Node parent, std::string name,
                                                                           float spacing) {
    engine::ScrollView& view = Viewport(parent, std::move(name));
    // The column takes its width from the view and hangs from the top edge, so added items make it
    // grow downwards.
    const auto content = Column(view, "Content", spacing).AcrossTop(0).Pivot(align::kTop).StretchChildren();
    content->fitHeight = true;
    view.content = content;
    return {view, {content}};
}

Widget<engine::ScrollView, ScrollParts<engine::RowLayout>> ScrollRow(Node parent, std::string name, float spacing) {
    engine::ScrollView& view = Viewport(parent, std::move(name));
    // Unlike the column, the row keeps hugging its items both ways, and its width is what there is
    // to scroll.
    const auto content = Row(view, "Content", spacing).At(align::kLeft);
    view.content = content;
    view.horizontal = true;
    view.vertical = false;
    return {view, {content}};
}

Widget<engine::Scrollbar> Scrollbar(engine::ScrollView& view) {
    // A sibling, as the view would clip it.
    const UiRect& beside = view.GetRect();
    // The view must have a parent, which is used here without a check.
    const auto track =
        Blocking(Picture(*view.GetObject().Parent(), "Scrollbar", shapes::Pill(), kBrown.WithAlpha(0.16f))).Free();
    // Takes the anchors of the view's right edge, so the bar follows when the parent changes size.
    // Anchors and offsets are copied once: place the view before calling this, as later moves do
    // not carry over.
    track.Rect().SetAnchors({beside.AnchorMax().x, beside.AnchorMin().y}, beside.AnchorMax());
    track.Rect().SetOffsets({beside.OffsetMax().x + kTight, beside.OffsetMin().y},
                            beside.OffsetMax() + Vector2(kTight + kSmall, 0));

    auto& bar = track.Add<engine::Scrollbar>();
    // The slide group gives the handle a rectangle of its own to move in, as wide and high as the
    // track.
    bar.handle = Picture(Group(track, "Slide"), "Handle", shapes::Pill(), kBrown.WithAlpha(0.6f)).Stretch();
    view.verticalScrollbar = bar;
    return bar;
}

Widget<engine::Slider> Slider(Node parent, std::string name, Color color) {
    // The area has the full touch height, while the bar inside is inset by 13 above and below: the
    // target is larger than what is seen.
    const auto area = TouchArea(parent, std::move(name)).At(align::kCenter).Size(240, kTouchSize);
    auto& slider = area.Add<engine::Slider>();
    slider.fill = Bar(area, "Bar", color).Stretch({kSmall, kSmall, 13, 13}).fill;
    // The inset of 18 is half the handle's width, so at either end the handle stops level with the
    // area's edge.
    slider.handle = Picture(Group(area, "Slide").Stretch({18, 18, 0, 0}), "Handle", shapes::Knob()).Size(36);
    // Comes after fill and handle are set, so both can take their starting place, and raises no
    // change event.
    slider.SetValueWithoutNotify(0);
    return slider;
}

Widget<engine::TextField> TextField(Node parent, std::string name, std::string placeholder) {
    const auto rim = Blocking(Picture(parent, std::move(name), shapes::Rounded(), kInk)).Size(240, kTouchSize);
    Picture(rim, "Paper", shapes::Rounded()).Stretch(2.5f)->cornerScale = 0.85f;
    // Shared by label and placeholder, so typed text starts exactly where the placeholder stood.
    const Padding margins{12, 12, kTight, kTight};
    const auto label = PlainText(rim, "Label", "").Stretch(margins).Align(align::kLeft);

    auto& field = rim.Add<engine::TextField>();
    field.label = label;
    field.placeholder =
        PlainText(rim, "Placeholder", std::move(placeholder)).Stretch(margins).Align(align::kLeft).Tint(kGrey);
    // A child of the label, so its position is measured in the same space as the text. It starts
    // hidden.
    field.caret = Picture(label, "Caret", nullptr, kBlue).Size(2, 26).Hidden();
    return field;
}

Widget<engine::Joystick> Joystick(Node parent) {
    const auto area = TouchArea(parent, "Joystick");
    // Ring and knob are children of the base, so they are hidden, shown and moved with it. Only
    // the invisible touch area is active at first.
    const auto base = Picture(area, "Base", shapes::Circle(), kInk.WithAlpha(0.28f)).Size(150).Hidden();
    Picture(base, "Ring", shapes::Ring(), kWhite.WithAlpha(0.55f)).Stretch();

    auto& joystick = area.Add<engine::Joystick>();
    joystick.base = base;
    joystick.knob = Picture(base, "Knob", shapes::Knob()).Size(68);
    return joystick;
}

}  // namespace content::kit
