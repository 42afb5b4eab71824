/*
 * Puts a game controller on a kit widget and hands it the images and labels that it drives. Each
 * builder returns that controller as a widget, so the caller can go on placing it.
 */
#include "content/screens/bars.h"

#include "content/economy/currencies.h"
#include "presentation/currency/currency_bar.h"

namespace content::bars {

kit::Widget<game::FillBarController> Bar(kit::Node parent, std::string name, engine::Color color,
                                         engine::Vector2 size) {
    const auto bar = kit::Bar(parent, std::move(name), color, size);
    auto& controller = bar.Add<game::FillBarController>();
    controller.fillImage = bar.fill;
    controller.background = bar;
    return controller;
}

kit::Widget<game::CurrencyBar> Currency(kit::Node parent, std::string name, std::string_view currency) {
    const auto counter = kit::Counter(parent, std::move(name), currency);
    auto& bar = counter.Add<game::CurrencyBar>();
    bar.currency = currencies::Get(currency);
    bar.text = counter.label;
    bar.icon = counter.icon.Pivot(kit::align::kCenter);
    return bar;
}

kit::Widget<game::HealthBar> Health(kit::Node parent, engine::Color color) {
    // The kit's own fill is white and serves as the passive one; the coloured fill lies inside it
    // as its child.
    const auto bar = kit::Bar(parent, "Health", palette::kWhite, {96, 22});
    const auto fill = kit::Picture(bar.fill, "Remaining", shapes::BarFill(color)).Stretch();
    // Both layers need the same fill mode and corners, or their edges would not match.
    fill->fill = bar.fill->fill;
    fill->cornerScale = bar.fill->cornerScale;

    auto& health = bar.Add<game::HealthBar>();
    health.fillImage = fill;
    health.passiveFill = bar.fill;
    return health;
}

kit::Widget<game::FillBarController> Filling(kit::Node owner, engine::Image& picture, engine::Fill direction) {
    picture.fill = direction;
    // Without this the picture keeps its earlier amount until the controller first changes it.
    picture.SetFillAmount(0);
    auto& controller = owner.Add<game::FillBarController>();
    controller.fillImage = picture;
    return controller;
}

}  // namespace content::bars
