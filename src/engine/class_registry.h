// Every registered class by name and by type: what the loader, cloning, adding a component by
// name and the class listing look classes up in. Filled through addClass (registerClass).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/engine/reflect.h"

namespace rl {

class ClassRegistry {
 public:
  static ClassRegistry& get();
  ClassInfo& add(std::string name, std::type_index type, std::function<std::unique_ptr<Component>()> factory);
  const ClassInfo* find(std::string_view name) const;
  const ClassInfo* find(std::type_index type) const;
  const std::vector<std::unique_ptr<ClassInfo>>& all() const { return m_classes; }

 private:
  std::vector<std::unique_ptr<ClassInfo>> m_classes;
  std::unordered_map<std::string, ClassInfo*> m_byName;
  std::unordered_map<std::type_index, ClassInfo*> m_byType;
};

}  // namespace rl
