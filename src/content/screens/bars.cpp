#include "content/screens/bars.h"

namespace content::bars {

kit::Widget<game::FillBarController> Bar(kit::Node parent, std::string name, engine::Color color,
                                         engine::Vector2 size) {
    const auto bar = kit::Bar(parent, std::move(name), color, size);
    auto& controller = bar.Add<game::FillBarController>();
    controller.fillImage = bar.fill;
    controller.background = bar;
    return controller;
}

kit::Widget<game::FillBarController> Filling(kit::Node owner, engine::Image& picture, engine::Fill direction) {
    picture.fill = direction;
    picture.SetFillAmount(0);
    auto& controller = owner.Add<game::FillBarController>();
    controller.fillImage = picture;
    return controller;
}

}  // namespace content::bars
