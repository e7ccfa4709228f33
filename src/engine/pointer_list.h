// Plain lists of the components a service keeps while they are enabled:
// add once, remove the one entry, keep the order they came in.
#pragma once

#include <vector>

namespace rl {

template <class T>
void addOnce(std::vector<T*>& list, T& item) {
  for (T* p : list)
    if (p == &item) return;
  list.push_back(&item);
}

template <class T>
void removeOne(std::vector<T*>& list, T& item) {
  for (auto it = list.begin(); it != list.end(); ++it)
    if (*it == &item) {
      list.erase(it);
      return;
    }
}

}  // namespace rl
