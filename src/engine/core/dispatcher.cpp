/*
 * Holds a mutex-guarded queue that TakeAll hands over whole, releasing the lock on return, so an
 * action in the batch can enqueue another without deadlock.
 */
#include "engine/core/dispatcher.h"

#include <mutex>
#include <utility>

#include "engine/core/fault.h"
#include "engine/core/ref.h"

namespace engine {
namespace {

std::mutex mutex;
std::vector<Dispatcher::Action> queue;

}  // namespace

void Dispatcher::Enqueue(Action action) {
    const std::lock_guard lock(mutex);
    queue.push_back(std::move(action));
}

void Dispatcher::Enqueue(const Object* owner, Action action) {
    // The weak Ref does not keep the owner alive; it is tested when the action runs.
    Enqueue([life = Ref<const Object>(owner), action = std::move(action)] {
        if (life) Guarded(life, action);
    });
}

std::vector<Dispatcher::Action> Dispatcher::TakeAll() {
    const std::lock_guard lock(mutex);
    return std::exchange(queue, {});
}

}  // namespace engine
