/*
 * Runs a single countdown routine that rewrites a label every half second until the target moment,
 * then calls back.
 */
#include "foundation/timers/date_time_handler.h"

#include "engine/ui/label.h"
#include "foundation/extensions/date_extensions.h"

namespace game {

void DateTimeHandler::StartProcess(engine::DateTime date, int hours, int minutes, engine::Label& text,
                                   std::function<void()> onTimerFinished) {
    StopRoutine(_countdown);
    // A date at 10:00 with 1 hour and 30 minutes gives a target of 11:30.
    const auto countdown =
        StartRoutine(CountDown(date.AddHours(hours).AddMinutes(minutes), text, std::move(onTimerFinished)));
    // One that was over at once may have started the next from its callback.
    if (countdown) _countdown = countdown;
}

engine::Routine DateTimeHandler::CountDown(engine::DateTime target, engine::Ref<engine::Label> text,
                                           std::function<void()> onTimerFinished) {
    // Reading the clock on each pass keeps waits from adding up to drift. A target already past
    // skips the label and calls back at once.
    while (engine::DateTime::Now() < target) {
        text->SetText((target - engine::DateTime::Now()).Format(DateExtensions::DateFormat()));
        co_await _waitForSeconds;
    }
    if (onTimerFinished) onTimerFinished();
}

}  // namespace game
