#pragma once

#include <array>
#include <bit>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/core/object.h"

namespace Veldra {

namespace Detail {

/// A listener without its argument types, so that every event shares one implementation of the list.
struct Binding {
    using MethodBits = std::array<uintptr_t, 2>;
    using Thunk = void (*)();

    Handle owner;
    MethodBits method{};
    std::shared_ptr<void> closure;
    Thunk thunk = nullptr;

    bool operator==(const Binding& other) const {
        return owner == other.owner && method == other.method && closure == other.closure;
    }
};

/// Listeners in order of subscription. A change made during a raise goes to a copy, so raising never allocates.
class BindingList {
public:
    using Snapshot = std::shared_ptr<const std::vector<Binding>>;

    void Add(const Binding& binding);
    void RemoveLast(const Binding& binding);
    void RemoveAll(Handle owner);
    bool AnyAlive() const;
    Snapshot Current() const { return bindings; }

private:
    std::vector<Binding>& Edit();

    std::shared_ptr<std::vector<Binding>> bindings = std::make_shared<std::vector<Binding>>();
};

}  // namespace Detail

template <class Signature>
class Callback;

/// An operation bound to an object: a method, or a lambda that the object owns. Two made from the same object and
/// method are equal; one made from a lambda equals only its copies. The operation may leave out all the arguments.
template <class Result, class... Args>
class Callback<Result(Args...)> {
public:
    Callback() = default;

    template <std::derived_from<Object> Owner, class Operation>
    Callback(Owner* owner, Operation operation) {
        binding.owner = owner->GetHandle();
        if constexpr (std::is_member_function_pointer_v<Operation>) {
            binding.method = std::bit_cast<Detail::Binding::MethodBits>(operation);
        } else {
            binding.closure = std::make_shared<Operation>(std::move(operation));
        }
        binding.thunk = reinterpret_cast<Detail::Binding::Thunk>(&Invoke<Owner, Operation>);
    }

    /// False when empty, or when the object is gone.
    explicit operator bool() const { return binding.owner.Resolve() != nullptr; }
    /// Answers `Result{}` when there is nothing to call.
    Result operator()(Args... args) const { return Call(Detail::Binding(binding), args...); }
    bool operator==(const Callback&) const = default;

private:
    template <class...>
    friend class IEvent;
    template <class...>
    friend class Event;

    static Result Call(const Detail::Binding& binding, Args&... args) {
        Object* owner = binding.owner.Resolve();
        if (!owner) return Result();
        using Typed = Result (*)(Object&, const Detail::Binding&, Args&...);
        return reinterpret_cast<Typed>(binding.thunk)(*owner, binding, args...);
    }

    template <class Owner, class Operation>
    static Result Invoke(Object& owner, const Detail::Binding& binding, Args&... args) {
        if constexpr (std::is_member_function_pointer_v<Operation>) {
            const auto method = std::bit_cast<Operation>(binding.method);
            if constexpr (std::invocable<Operation, Owner&, Args&...>) {
                return static_cast<Result>((static_cast<Owner&>(owner).*method)(args...));
            } else {
                return static_cast<Result>((static_cast<Owner&>(owner).*method)());
            }
        } else if constexpr (std::invocable<Operation&, Args&...>) {
            return static_cast<Result>((*static_cast<Operation*>(binding.closure.get()))(args...));
        } else {
            return static_cast<Result>((*static_cast<Operation*>(binding.closure.get()))());
        }
    }

    Detail::Binding binding;
};

template <class... Args>
using Listener = Callback<void(Args...)>;

/// An event as its listeners see it: they come and go, and only its owner raises or clears it.
template <class... Args>
class IEvent {
public:
    void Add(const Listener<Args...>& listener) {
        if (!list) list = std::make_shared<Detail::BindingList>();
        list->Add(listener.binding);
    }
    template <class Owner, class Operation>
    void Add(Owner* owner, Operation operation) {
        Add(Listener<Args...>(owner, std::move(operation)));
    }

    /// Takes out the last equal listener, if there is one.
    void Remove(const Listener<Args...>& listener) {
        if (list) list->RemoveLast(listener.binding);
    }
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Remove(Owner* owner, Method method) {
        Remove(Listener<Args...>(owner, method));
    }

    /// Takes out every listener of `owner`, lambdas too.
    void RemoveAll(const Object* owner) {
        if (list) list->RemoveAll(owner->GetHandle());
    }
    bool HasListeners() const { return list && list->AnyAlive(); }

protected:
    IEvent() = default;
    IEvent(IEvent&&) = default;
    IEvent& operator=(IEvent&&) = default;
    ~IEvent() = default;

    std::shared_ptr<Detail::BindingList> list;

private:
    friend class Subscriptions;
};

/// A multicast event. Raising calls the listeners that were there when it began, in order, and skips those whose
/// object is gone. A listener may destroy the event itself.
template <class... Args>
class Event : public IEvent<Args...> {
public:
    Event() = default;
    Event(Event&&) = default;
    Event& operator=(Event&&) = default;

    void Clear() { this->list.reset(); }

    void Raise(Args... args) const {
        if (!this->list) return;
        const Detail::BindingList::Snapshot snapshot = this->list->Current();
        for (const Detail::Binding& binding : *snapshot) Listener<Args...>::Call(binding, args...);
    }
};

/// Stores `value` and raises `changed` with `args`, but only when it differs from what `stored` held. The store comes
/// first, so a listener reads the new value.
template <class T, class U, class... Args>
void SetAndRaiseIfChanged(T& stored, const U& value, const Event<Args...>& changed,
                          std::type_identity_t<Args>... args) {
    if (stored == value) return;
    stored = value;
    changed.Raise(args...);
}

/// An operation that a model offers and a controller implements. While nothing is bound a call answers `Result{}`.
template <class Signature>
class Delegate : public Callback<Signature> {
public:
    template <class Owner, class Operation>
    void Bind(Owner* owner, Operation operation) {
        Callback<Signature>::operator=({owner, std::move(operation)});
    }
    void Unbind() { Callback<Signature>::operator=({}); }
};

/// Listeners that end together, so that the code that stops listening need not mirror the code that began.
/// Every component has one behind `Listen`; a plain object can hold its own.
class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;

    template <class... Args, class Owner, class Operation>
    void Add(IEvent<Args...>& event, Owner* owner, Operation operation) {
        event.Add(owner, std::move(operation));
        Remember(event.list);
    }

    /// Ends them all. The events need not exist any more.
    void Clear();

private:
    void Remember(const std::shared_ptr<Detail::BindingList>& list);

    std::vector<std::pair<std::weak_ptr<Detail::BindingList>, Detail::Binding>> entries;
};

}  // namespace Veldra
