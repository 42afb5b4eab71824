#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/world/component.h"

namespace platform {

struct DialogButton {
    enum class Kind {
        /// Closes the dialog.
        Answer,
        /// Leaves the dialog open.
        Action,
        /// Leaves the dialog open, and looks like a link.
        Link,
    };

    /// The name of the button's scene object.
    std::string name;
    std::string label;
    std::function<void()> onPress = {};
    Kind kind = Kind::Answer;
};

struct DialogContent {
    /// The name of the dialog's scene object.
    std::string name;
    std::string title;
    std::string message;
    /// The first one that is not a link is the one that the dialog suggests.
    std::vector<DialogButton> buttons;
};

/// A dialog that a phone's own system would draw: it covers the game and the SDK, and outlasts scene loads.
class SystemDialog : public engine::Component {
public:
    static constexpr int kSortingOrder = 2000;

    /// Gives a new dialog its look, on the dialog's own object. The game's content sets this.
    inline static std::function<void(SystemDialog&)> buildView;

    explicit SystemDialog(DialogContent content) : _content(std::move(content)) {}

    static SystemDialog& Show(DialogContent content);

    const DialogContent& Content() const { return _content; }
    void Press(std::string_view buttonName);

private:
    DialogContent _content;
};

}  // namespace platform
