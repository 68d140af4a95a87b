// A small least-recently-used cache: the rendered-text cache.
#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <unordered_map>
#include <utility>

namespace plat {

template <typename Key, typename Value, typename Hash = std::hash<Key>>
class LruCache {
 public:
  // onEvict is called with every value that leaves the cache (also on clear).
  LruCache(size_t capacity, std::function<void(Value&)> onEvict)
      : capacity_(capacity ? capacity : 1), onEvict_(std::move(onEvict)) {}
  LruCache(const LruCache&) = delete;
  LruCache& operator=(const LruCache&) = delete;
  ~LruCache() { clear(); }

  // The value of key, now the most recently used; null if absent.
  Value* find(const Key& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    order_.splice(order_.begin(), order_, it->second);
    return &it->second->second;
  }

  // Inserts (or replaces) key's value, evicting the least recently used
  // entries beyond the capacity.
  Value& insert(const Key& key, Value value) {
    if (auto it = index_.find(key); it != index_.end()) {
      evict(it->second);
      index_.erase(it);
    }
    order_.emplace_front(key, std::move(value));
    index_[key] = order_.begin();
    while (order_.size() > capacity_) {
      auto last = std::prev(order_.end());
      index_.erase(last->first);
      evict(last);
    }
    return order_.front().second;
  }

  void clear() {
    while (!order_.empty()) evict(order_.begin());
    index_.clear();
  }

  size_t size() const { return order_.size(); }

 private:
  using Entry = std::pair<Key, Value>;
  void evict(typename std::list<Entry>::iterator it) {
    if (onEvict_) onEvict_(it->second);
    order_.erase(it);
  }

  size_t capacity_;
  std::function<void(Value&)> onEvict_;
  std::list<Entry> order_;
  std::unordered_map<Key, typename std::list<Entry>::iterator, Hash> index_;
};

}  // namespace plat
