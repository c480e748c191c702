#pragma once

#include <string>
#include <unordered_map>
#include <variant>

#include "platform/core/event.h"

namespace Veldra {

/// The key of a keyed event that is not tied to one kind of key.
using AnyKey = std::variant<int64_t, std::string, Ref<Object>>;

/// A keyed event as its subscribers see it: they can listen, and only the owner can raise or clear.
template <class Key = AnyKey, class... Args>
class IUniqueEvent {
public:
    /// The event of one key, to listen to.
    IEvent<Args...>& operator[](const Key& key) { return listenets[key]; }

    void AddListener(const Key& key, const Listener<Args...>& listener) { listenets[key].Add(listener); }
    void RemoveListener(const Key& key, const Listener<Args...>& listener) {
        if (const auto found = listenets.find(key); found != listenets.end()) found->second.Remove(listener);
    }

protected:
    std::unordered_map<Key, Event<Args...>> listenets;
};

/// An event whose listeners register for one key and hear nothing of the others.
template <class Key = AnyKey, class... Args>
class UniqueAction : public IUniqueEvent<Key, Args...> {
public:
    void Invoke(const Key& key, Args... args) const {
        if (const auto found = this->listenets.find(key); found != this->listenets.end()) found->second.Raise(args...);
    }

    void RemoveAllListeners() { this->listenets.clear(); }
    void RemoveAllListeners(const Key& key) { this->listenets.erase(key); }
};

}  // namespace Veldra
