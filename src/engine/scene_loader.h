// Reads scene and template files into objects. Two passes: every object and
// component is created and its plain fields set, then parents named by id
// and references resolve. Nothing wakes up here; the caller activates the
// result. Errors name the source, the object path, the component and field.
//
// Format: {"objects": [ {"id": "Gate", "name": "Gate", "tag": "Level1", "layer": 0,
//   "active": true, "parent": 2, "position": [x,y,z], "rotation": [ex,ey,ez],
//   "scale": [x,y,z], "components": [{"type": "T", "enabled": true,
//   "fields": {...}}], "children": [...]},
//   {"template": "Name", "overrides": [{"path": "Child", ...}] } ]}
// An id is an integer or a string, unique in its file (7 and "7" are the same
// id); the game's files use the object's path, so ids stay put when other
// objects come and go. A reference field is {"ref": id}, {"ref": id, "path":
// "Child/Sub"}, {"template": "Name"} or null.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/world.h"

namespace rl {

class SceneLoader final : public LoadContext {
 public:
  // `source` names the file or scene in error messages.
  SceneLoader(World& world, std::string source, bool forTemplate);
  // Builds the objects of a document; a failure names the source, object, component and field.
  Status build(std::string_view text, std::vector<GameObject*>& roots);
  Status deferObject(const Json& j, std::function<Status(GameObject*)> resolve) override;

  // Used by cloning too: attach without hooks, set the active flag.
  static void adoptComponent(GameObject& go, std::unique_ptr<Component> c, const ClassInfo* info, bool enabled);
  static void setActiveSelf(GameObject& go, bool active);

  static constexpr int kMaxDepth = 64;
  // Objects nested deeper than this are refused: every walk over a hierarchy recurses, and
  // parents given by id could otherwise chain a whole file into one line of descent.
  static constexpr int kMaxHierarchyDepth = 256;

 private:
  struct Deferred {
    Json ref;
    std::function<Status(GameObject*)> resolve;
    std::string context;
  };
  Status readObject(const Json& o, Transform* parent, GameObject*& out);
  Status applyCommon(const Json& o, GameObject& go);
  Status applyComponents(const Json& list, GameObject& go, bool isInstance);
  Status applyOverrides(const Json& list, GameObject& root);
  Status registerId(const Json& id, GameObject& go);
  static bool isId(const Json& id);
  static std::string idKey(const Json& id);
  static std::string idText(const Json& id);
  std::string context() const;
  static std::string tooDeep();
  Status fail(const std::string& message) const { return Status::failure(context() + ": " + message); }
  Status failWith(const Status& refused) const { return refused.within(context() + ": "); }

  World& m_world;
  std::string m_source;
  bool m_forTemplate;
  std::unordered_map<std::string, GameObject*> m_ids;
  std::vector<std::pair<GameObject*, Json>> m_parentLinks;
  std::vector<Deferred> m_deferred;
  std::string m_ctxObject, m_ctxComponent, m_ctxField;
};

// Copies a tree of objects with their components and registered fields;
// references into the copied tree point to the copies. Not activated.
GameObject* cloneTree(World& world, const GameObject& original, Transform* parent, bool asTemplate);

}  // namespace rl
