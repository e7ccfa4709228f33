// Components a service steps every frame, in the order they went live. A
// component adds itself when enabled and removes itself when disabled;
// removal during a pass leaves a gap that compact() closes afterwards.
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
  void remove(T* item) {
    auto it = m_index.find(item);
    if (it == m_index.end()) return;
    m_items[it->second] = nullptr;
    m_index.erase(it);
    m_dirty = true;
  }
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

 private:
  std::vector<T*> m_items;
  std::unordered_map<T*, size_t> m_index;
  bool m_dirty = false;
};

}  // namespace rl
