#pragma once

#include <string>
#include <string_view>

#include "content/art/icons.h"
#include "content/art/palette.h"
#include "content/art/ui_shapes.h"
#include "content/art/ui_widget.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"

/// The pieces that every screen is made of. A screen always has 540 x 960 units at least; a taller or wider window
/// adds to that, so hang things from the edges they belong to.
///
///     auto popup = kit::Popup(canvas, "Offer", "Lucky find", {440, 420});
///     kit::Icon(popup.body, "gold", 128).At(kit::align::kTop);
///     offer.claimButton = kit::TextButton(popup.body, "Claim", "<icon=ad> Claim").At(kit::align::kBottom);
///
/// Each maker adds a child to `parent`, centred unless it says otherwise. Only buttons, other controls, panels, dimmers
/// and touch areas block touches.
namespace content::kit {

// The spacing scale.
inline constexpr float kTight = 4, kSmall = 8, kGap = 16, kWide = 24, kHuge = 40;
// Type sizes.
inline constexpr float kCaption = 18, kBody = 22, kLarge = 28, kTitle = 36, kHero = 56;
/// Nothing that is tapped is smaller.
inline constexpr float kTouchSize = 48;

// Roots.

/// Makes the object itself an overlay canvas that takes touches.
Widget<engine::Canvas> ScreenCanvas(engine::SceneObject& object, int sortingOrder = 0);
/// A sign in the world, read when looking along its +Z. Add an engine::UiRaycaster if it has buttons.
Widget<engine::Canvas> WorldCanvas(Node parent, std::string name, Vector2 size, float unitsPerMetre = 100);

// Structure. Rows, columns and grids are as large as their content until they are given a size.

/// An empty rectangle that fills its parent.
Widget<engine::UiRect> Group(Node parent, std::string name);
Widget<engine::RowLayout> Row(Node parent, std::string name, float spacing = kSmall);
Widget<engine::ColumnLayout> Column(Node parent, std::string name, float spacing = kSmall);
Widget<engine::GridLayout> Grid(Node parent, std::string name, int columns, Vector2 cellSize, float spacing = kSmall);
/// Takes up the spare room of a row or column.
Widget<engine::UiRect> Spacer(Node parent);

// Pictures and surfaces.

Widget<engine::Image> Picture(Node parent, std::string name, engine::SpritePtr sprite, Color tint = palette::kWhite);
/// Named "Icon"; see icons.cpp for the names.
Widget<engine::Image> Icon(Node parent, std::string_view icon, float size = 48);
/// A raised, outlined slab: the ground of a window.
Widget<engine::Image> Panel(Node parent, std::string name, Color color = palette::kCream);
/// An item lying on a panel.
Widget<engine::Image> Card(Node parent, std::string name, Color color = palette::kWhite);
/// A hollow in a panel or card, behind an icon or a list.
Widget<engine::Image> Well(Node parent, std::string name);
/// Dark glass for things that float over the world.
Widget<engine::Image> Pill(Node parent, std::string name);
/// Darkens and blocks all behind it; fills its parent.
Widget<engine::Image> Dimmer(Node parent, std::string name, float alpha = 0.6f);
/// Unseen, but takes touches; fills its parent.
Widget<engine::Image> TouchArea(Node parent, std::string name);
/// A red dot with a short text on its parent's top right corner.
Widget<engine::Image> Badge(Node parent, std::string text = "!");

// Text. A line is as wide as its text until it is given a width; from then on long text shrinks to fit.

/// White with a dark outline: reads on anything.
Widget<engine::Label> Text(Node parent, std::string name, std::string text, float size = kLarge);
/// Dark and flat, for light panels and cards.
Widget<engine::Label> PlainText(Node parent, std::string name, std::string text, float size = kBody);
/// Plain text that wraps, and is as tall as it needs until it is given a height.
Widget<engine::Label> Paragraph(Node parent, std::string name, std::string text, float width, float size = kBody);
/// Shows text from outside (the remote configuration, a store's listing) as it stands: its angle brackets are no tags.
Widget<engine::Label> Verbatim(Widget<engine::Label> label);

// Buttons. Green confirms and buys, blue is neutral, orange and purple promote, red closes or refuses.

struct Captioned {
    Widget<engine::Label> label;
};
struct Pictured {
    Widget<engine::Image> icon;
};

/// 200 x 68 and empty, for a face of your own: put it on `face`, which leaves out the rim and the lip.
struct Faced {
    Widget<engine::UiRect> face;
};
Widget<engine::Button, Faced> BlankButton(Node parent, std::string name, Color color = palette::kGreen);
Widget<engine::Button, Captioned> TextButton(Node parent, std::string name, std::string caption,
                                             Color color = palette::kGreen);
Widget<engine::Button, Pictured> IconButton(Node parent, std::string name, std::string_view icon,
                                            Color color = palette::kBlue, float size = 64);
Widget<engine::Button, Pictured> RoundButton(Node parent, std::string name, std::string_view icon,
                                             Color color = palette::kOrange, float size = 140);

/// A button with two looks, of which the game shows one; it starts with `on`.
struct SwitchParts {
    Node on, off;
};
Widget<engine::Button, SwitchParts> Switch(Node parent, std::string name);

// Compounds.

struct BarParts {
    Widget<engine::Image> fill;
    Widget<engine::Label> label;  ///< Empty at first.
};
Widget<engine::Image, BarParts> Bar(Node parent, std::string name, Color color = palette::kGreen,
                                    Vector2 size = {240, 30});

/// An icon and a number on a pill, 132 x 40.
struct CounterParts {
    Widget<engine::Image> icon;
    Widget<engine::Label> label;
};
Widget<engine::Image, CounterParts> Counter(Node parent, std::string name, std::string_view icon);

/// A window over a dimmer. The root fills its parent and draws nothing.
struct PopupParts {
    Widget<engine::Image> overlay;
    Widget<engine::Image> content;  ///< The window, with all below on it.
    Widget<engine::Label> title;
    Widget<engine::Button, Pictured> close;
    Widget<engine::UiRect> body;  ///< The free room: the size less 48 across and 112 down.
};
Widget<engine::UiRect, PopupParts> Popup(Node parent, std::string name, std::string title, Vector2 size = {460, 560},
                                         Color color = palette::kBlue);

/// These fill their parent. Add the items to `content`, which grows with them.
template <class Line>
struct ScrollParts {
    Widget<Line> content;
};
Widget<engine::ScrollView, ScrollParts<engine::ColumnLayout>> ScrollColumn(Node parent, std::string name,
                                                                           float spacing = kSmall);
Widget<engine::ScrollView, ScrollParts<engine::RowLayout>> ScrollRow(Node parent, std::string name,
                                                                     float spacing = kSmall);
/// Gives a scrolling column a thin bar, just outside its right edge.
Widget<engine::Scrollbar> Scrollbar(engine::ScrollView& view);

Widget<engine::Slider> Slider(Node parent, std::string name, Color color = palette::kBlue);
Widget<engine::TextField> TextField(Node parent, std::string name, std::string placeholder = "");

/// The movement stick, which appears under a finger anywhere on its parent. Add it first, so that it lies behind the
/// rest.
Widget<engine::Joystick> Joystick(Node parent);

}  // namespace content::kit
