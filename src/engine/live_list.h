// The components a service keeps while they are enabled, in the order they
// went live: a component adds itself when enabled and removes itself when
// disabled. Removal leaves a gap (so a pass over the list by index can go
// on while hooks remove items) that compact() closes at a safe point;
// iterating with for skips the gaps.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace rl {

template <class T>
class LiveList {
 public:
  void add(T* item) {
    if (!item || m_index.count(item)) return;
    m_index[item] = m_items.size();
    m_items.push_back(item);
  }
  void add(T& item) { add(&item); }
  void remove(T* item) {
    auto it = m_index.find(item);
    if (it == m_index.end()) return;
    m_items[it->second] = nullptr;
    m_index.erase(it);
    m_dirty = true;
  }
  void remove(T& item) { remove(&item); }
  bool contains(T* item) const { return m_index.count(item) != 0; }
  // Slots may be empty (nullptr) until the next compact().
  size_t size() const { return m_items.size(); }
  T* operator[](size_t i) const { return m_items[i]; }
  void compact() {
    if (!m_dirty) return;
    m_dirty = false;
    size_t w = 0;
    for (T* item : m_items) {
      if (!item) continue;
      m_index[item] = w;
      m_items[w++] = item;
    }
    m_items.resize(w);
  }
  void clear() {
    m_items.clear();
    m_index.clear();
    m_dirty = false;
  }

  // The live items in order, past the gaps.
  class Iterator {
   public:
    Iterator(typename std::vector<T*>::const_iterator at, typename std::vector<T*>::const_iterator end)
        : m_at(at), m_end(end) {
      skip();
    }
    T* operator*() const { return *m_at; }
    Iterator& operator++() {
      ++m_at;
      skip();
      return *this;
    }
    bool operator!=(const Iterator& o) const { return m_at != o.m_at; }

   private:
    void skip() {
      while (m_at != m_end && !*m_at) ++m_at;
    }
    typename std::vector<T*>::const_iterator m_at, m_end;
  };
  Iterator begin() const { return {m_items.begin(), m_items.end()}; }
  Iterator end() const { return {m_items.end(), m_items.end()}; }

 private:
  std::vector<T*> m_items;
  std::unordered_map<T*, size_t> m_index;
  bool m_dirty = false;
};

}  // namespace rl
