// A cache that keeps what was used most recently within a budget (bytes of texture, say):
// adding past the budget drops the entries unused for longest. Lookups may take a view of
// the key (a string_view for a string) when Hash and Equal are transparent, so a hit in a
// frame's hot path allocates nothing.
#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <unordered_map>
#include <utility>

namespace ww::sdl {

template <class Key, class Value, class Hash = std::hash<Key>, class Equal = std::equal_to<>>
class LruCache {
public:
    explicit LruCache(std::size_t budget) : budget_(budget) {}

    // The value stored under `key`, now the most recently used; null when absent.
    template <class K>
    Value* Find(const K& key) {
        const auto found = index_.find(key);
        if (found == index_.end()) return nullptr;
        order_.splice(order_.begin(), order_, found->second);
        return &found->second->value;
    }

    // Stores `value` (replacing one under the same key) and drops the least recently used
    // entries until the total cost fits the budget again; the new entry always stays.
    Value& Insert(Key key, Value value, std::size_t cost) {
        Erase(key);
        order_.push_front({key, std::move(value), cost});
        index_.emplace(std::move(key), order_.begin());
        cost_ += cost;
        while (cost_ > budget_ && order_.size() > 1) Erase(order_.back().key);
        return order_.front().value;
    }

    template <class K>
    void Erase(const K& key) {
        const auto found = index_.find(key);
        if (found == index_.end()) return;
        const auto entry = found->second;
        cost_ -= entry->cost;
        index_.erase(found);  // before the entry, whose key `key` may be
        order_.erase(entry);
    }

    std::size_t Count() const { return order_.size(); }
    std::size_t Cost() const { return cost_; }

private:
    struct Entry {
        Key key;
        Value value;
        std::size_t cost;
    };

    std::size_t budget_;
    std::size_t cost_ = 0;
    std::list<Entry> order_;  // most recently used first
    std::unordered_map<Key, typename std::list<Entry>::iterator, Hash, Equal> index_;
};

}  // namespace ww::sdl
