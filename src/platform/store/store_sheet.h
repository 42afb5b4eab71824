#pragma once

#include <functional>
#include <string>

#include "engine/world/component.h"

namespace platform {

struct StoreSheetContent {
    std::string productId;
    std::string title;
    std::string price;
};

/// The local store's purchase sheet, in place of a real store's: it says plainly that no money is taken, covers the
/// game and outlasts scene loads.
class StoreSheet : public engine::Component {
public:
    static constexpr int kSortingOrder = 1900;
    static constexpr char kNotice[] = "Test store: no money is taken";

    /// Gives a new sheet its look, on the sheet's own object. The game's content sets this.
    inline static std::function<void(StoreSheet&)> buildView;

    /// With whether the player bought. Raised once, after the sheet has begun to close.
    engine::Event<bool> onAnswered;

    explicit StoreSheet(StoreSheetContent content) : _content(std::move(content)) {}

    /// Its object is named "StoreSheet".
    static StoreSheet& Show(StoreSheetContent content);

    const StoreSheetContent& Content() const { return _content; }
    void Buy() { Answer(true); }
    void Cancel() { Answer(false); }

private:
    void Answer(bool isBought);

    StoreSheetContent _content;
};

}  // namespace platform
