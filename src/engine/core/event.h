#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

/// Names one subscription, so that a lambda can be removed again.
enum class ListenerId : uint64_t { None = 0 };

/// The part of Event that does not depend on its arguments.
class EventBase {
public:
    /// Removes one subscription. An absent one is ignored.
    void Remove(ListenerId id);

    /// Removes every run-time subscription of an owner.
    template <class Owner>
    void RemoveAll(const Owner* owner) {
        RemoveOwner(Identity(owner));
    }

    /// Removes every run-time subscription. Authored ones stay.
    void Clear();

    bool HasListeners() const { return ListenerCount() > 0; }
    int ListenerCount() const;

    /// One subscription, for diagnostics.
    struct Subscriber {
        Ref<const Object> owner;
        bool isMethod;
        bool isOrphaned;
    };
    std::vector<Subscriber> Subscribers() const;

    /// Subscriptions made from now on end with this object, as well as with their owner; null ends nothing. The world
    /// sets it to an object that lives as long as itself, so that an event of a class, which outlives every world,
    /// keeps no listener from a world that is gone.
    static void SetEra(const Object* era);

protected:
    struct Listener {
        const void* owner = nullptr;
        Ref<const Object> life;
        Ref<const Object> era;
        void* target = nullptr;
        unsigned char method[2 * sizeof(void*)] = {};
        void (*invoke)(const Listener&, void* arguments) = nullptr;
        std::shared_ptr<void> callable;
        ListenerId id = ListenerId::None;
        bool authored = false;

        bool IsOrphaned() const {
            return (!life.GetHandle().IsEmpty() && !life) || (!era.GetHandle().IsEmpty() && !era);
        }
    };

    /// One address for an owner, through whichever of its base classes it is named.
    template <class Owner>
    static const void* Identity(const Owner* owner) {
        if constexpr (std::is_polymorphic_v<Owner>) return dynamic_cast<const void*>(owner);
        return owner;
    }

    ListenerId Insert(Listener listener, bool authored);
    void RemoveMethod(const Listener& like);
    void RemoveOwner(const void* owner);
    void RaiseWith(void* arguments) const;
    void RaiseUnguardedWith(void* arguments) const;

private:
    using Listeners = std::vector<Listener>;

    /// The list, made safe to change while a raise is walking it.
    Listeners& Edit();

    std::shared_ptr<Listeners> _listeners;
};

/// Calls its listeners synchronously, in subscription order, over a snapshot of the list. A listener may take
/// the event's arguments or none. Listeners whose owner has been destroyed are dropped.
///
///     onDayChanged.Add(this, &SearchLight::OnDayChanged);
///     button.onClick.AddAuthored(&panel, [&panel] { panel.Hide(); });
template <class... Args>
class Event : public EventBase {
public:
    /// Subscribes a method of the owner, or a callable that lives no longer than the owner.
    template <class Owner, class Callback>
    ListenerId Add(Owner* owner, Callback callback) {
        return Insert(Make(owner, std::move(callback)), false);
    }

    /// Subscribes a callable that has no owner.
    template <class Callback>
    ListenerId Add(Callback callback) {
        return Insert(MakeCallable(std::move(callback)), false);
    }

    /// Like Add, for wiring that is part of a scene or template: Clear and Remove by owner leave it alone.
    template <class Owner, class Callback>
    ListenerId AddAuthored(Owner* owner, Callback callback) {
        return Insert(Make(owner, std::move(callback)), true);
    }

    /// Removes the latest subscription of this method of this owner. An absent one is ignored.
    template <class Owner, class Method>
    void Remove(Owner* owner, Method method) {
        static_assert(std::is_member_function_pointer_v<Method>, "remove a lambda by its ListenerId, or use RemoveAll");
        RemoveMethod(Make(owner, method));
    }
    using EventBase::Remove;

    void Raise(Args... args) const {
        Arguments arguments{args...};
        RaiseWith(&arguments);
    }

    /// Like Raise, but a listener's exception is no fault: it ends the raise and reaches the caller.
    void RaiseUnguarded(Args... args) const {
        Arguments arguments{args...};
        RaiseUnguardedWith(&arguments);
    }

private:
    using Arguments = std::tuple<Args&...>;

    template <class Owner, class Callback>
    static Listener Make(Owner* owner, Callback callback) {
        Listener listener;
        if constexpr (std::is_member_function_pointer_v<Callback>) {
            listener = MakeMethod(owner, callback);
        } else {
            listener = MakeCallable(std::move(callback));
        }
        listener.owner = Identity(owner);
        listener.life = detail::AsObject(owner);
        return listener;
    }

    template <class Owner, class Class, class Signature>
    static Listener MakeMethod(Owner* owner, Signature Class::*method) {
        Listener listener;
        listener.target = static_cast<Class*>(owner);
        std::memcpy(listener.method, &method, sizeof method);
        listener.invoke = [](const Listener& self, void* arguments) {
            Signature Class::*member;
            std::memcpy(&member, self.method, sizeof member);
            Call(arguments, member, static_cast<Class*>(self.target));
        };
        return listener;
    }

    template <class Callable>
    static Listener MakeCallable(Callable callable) {
        Listener listener;
        listener.callable =
            Own(new Callable(std::move(callable)), [](void* owned) { delete static_cast<Callable*>(owned); });
        listener.invoke = [](const Listener& self, void* arguments) {
            Call(arguments, *static_cast<Callable*>(self.callable.get()));
        };
        return listener;
    }

    static std::shared_ptr<void> Own(void* callable, void (*destroy)(void*)) { return {callable, destroy}; }

    template <class Function, class... Target>
    static void Call([[maybe_unused]] void* arguments, Function& function, Target... target) {
        if constexpr (sizeof...(Args) > 0 && std::is_invocable_v<Function&, Target..., Args&...>) {
            std::apply([&](Args&... args) { std::invoke(function, target..., args...); },
                       *static_cast<Arguments*>(arguments));
        } else {
            static_assert(std::is_invocable_v<Function&, Target...>, "a listener takes the event's arguments or none");
            std::invoke(function, target...);
        }
    }
};

}  // namespace engine
