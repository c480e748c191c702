/*
 * Keeps an event's listeners in a shared vector, which is copied before a change while anyone
 * else, such as a running raise, still holds it. Changes go through Edit, so that raise walks on
 * over the list it began with. Subscriptions pairs a weak reference to such a list with each
 * binding added, and Clear takes those bindings out again.
 */
#include "platform/core/event.h"

#include <algorithm>

namespace Veldra {
namespace Detail {
namespace {

bool IsAlive(const Binding& binding) { return binding.owner.Resolve() != nullptr; }

}  // namespace

std::vector<Binding>& BindingList::Edit() {
    if (bindings.use_count() > 1) bindings = std::make_shared<std::vector<Binding>>(*bindings);
    return *bindings;
}

void BindingList::Add(const Binding& binding) {
    std::vector<Binding>& list = Edit();
    // Sweeping only when the list would grow keeps adding cheap, and forgotten subscriptions from piling up.
    if (list.size() == list.capacity()) std::erase_if(list, std::not_fn(IsAlive));
    list.push_back(binding);
}

void BindingList::RemoveLast(const Binding& binding) {
    const auto found = std::find(bindings->rbegin(), bindings->rend(), binding);
    if (found == bindings->rend()) return;
    // An index still fits after Edit swaps in a copy, where the iterator would point into the old
    // vector. Of three bindings with the last one matching, it is 3 - 0 - 1 = 2.
    const auto index = bindings->rend() - found - 1;
    std::vector<Binding>& list = Edit();
    list.erase(list.begin() + index);
}

void BindingList::RemoveAll(Handle owner) {
    std::erase_if(Edit(), [owner](const Binding& binding) { return binding.owner == owner; });
}

bool BindingList::AnyAlive() const { return std::ranges::any_of(*bindings, IsAlive); }

}  // namespace Detail

void Subscriptions::Remember(const std::shared_ptr<Detail::BindingList>& list) {
    if (entries.size() == entries.capacity()) {
        std::erase_if(entries, [](const auto& entry) { return entry.first.expired(); });
    }
    // Must run straight after the event's Add, while the new binding is still the last.
    entries.emplace_back(list, list->Current()->back());
}

void Subscriptions::Clear() {
    for (const auto& [event, binding] : entries) {
        if (const auto list = event.lock()) list->RemoveLast(binding);
    }
    entries.clear();
}

}  // namespace Veldra
