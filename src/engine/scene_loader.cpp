/*
 * Builds game objects from a JSON document and clones object trees. build() checks the nesting,
 * parses, and reads the objects in file order; readObject sets up one object and calls itself for
 * its children. Parent ids and references may name objects further down, so they are queued and
 * settled once the whole document has been read: parents first, then depth, then references. The
 * m_ctx members follow the place being read, so that messages can name it. A failure ends the
 * build at once and does not itself remove objects already made.
 */
#include "engine/scene_loader.h"

#include <nlohmann/json.hpp>

#include <set>

namespace rl {

namespace {

// Reads a document only for its nesting, so that the tree is built with the plain parser: the
// library's filtering parser walks every earlier element of an array again at the end of each
// object in it, which makes a long list of objects take quadratic time.
class NestingCheck final : public nlohmann::json_sax<Json> {
 public:
  bool tooDeep = false;
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return open(); }
  bool key(string_t&) override { return true; }
  bool end_object() override { return close(); }
  bool start_array(std::size_t) override { return open(); }
  bool end_array() override { return close(); }
  // The plain parser reads the document again and words the error.
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

 private:
  // Returning false stops the reader at the first bracket past the limit, so tooDeep is still true
  // when sax_parse returns. Nesting of exactly kMaxDepth passes.
  bool open() {
    tooDeep = ++m_depth > SceneLoader::kMaxDepth;
    return !tooDeep;
  }
  bool close() {
    --m_depth;
    return true;
  }
  int m_depth = 0;
};

// Keys an object entry may have. Others are refused, so a misspelt key is reported instead of
// being passed over.
const std::set<std::string, std::less<>> kObjectKeys = {"id",       "name",     "tag",        "layer",
                                                        "active",   "parent",   "position",   "rotation",
                                                        "scale",    "components", "children", "template",
                                                        "overrides"};
// What an override of a template instance may set on the object at its path.
const std::set<std::string, std::less<>> kOverrideKeys = {"path",     "id",       "name",  "tag",       "layer",
                                                          "active",   "position", "rotation", "scale", "components"};

// Leads from each original object, transform and component to its copy while a tree is cloned.
class TreeMap final : public CloneMap {
 public:
  std::unordered_map<Object*, Object*> map;
  Object* mapped(Object* original) const override {
    auto it = map.find(original);
    // Null means that the original lies outside the cloned tree.
    return it == map.end() ? nullptr : it->second;
  }
};

// Copies an object and, through recursion, what hangs under it, but not the components' field
// values: those are left to the caller, for whom pairs collects each copy with its original.
void cloneObjects(World& world, const GameObject& src, Transform* parent, bool asTemplate, TreeMap& map,
                  std::vector<std::pair<Component*, const Component*>>& pairs, GameObject*& out) {
  GameObject* go = world.newObject(src.name(), asTemplate);
  go->setTag(src.tag());
  go->setLayer(src.layer());
  out = go;
  // The casts only make the addresses usable as keys; the original is not changed through them.
  map.map[const_cast<GameObject*>(&src)] = go;
  map.map[const_cast<Transform*>(&src.transform())] = &go->transform();
  Transform& t = go->transform();
  t.setLocalPosition(src.transform().localPosition());
  t.setLocalRotation(src.transform().localRotation());
  t.setLocalScale(src.transform().localScale());
  if (parent) World::linkParent(t, parent);
  for (auto& c : src.components()) {
    // The new object already has a transform, whose values were set above; copying it here would
    // add a second.
    if (c.get() == &src.transform()) continue;
    const ClassInfo* info = c->classInfo();
    if (!info || !info->factory) {
      // The clone goes on without this component, so a copy can have fewer components than its
      // original.
      world.log().write("[error] instantiate: '" + src.path() + "' has a component of an unregistered class; not copied");
      continue;
    }
    auto copy = info->factory();
    // The plain pointers are taken before ownership moves to the object; the component stays at
    // the same address.
    pairs.emplace_back(copy.get(), c.get());
    map.map[c.get()] = copy.get();
    SceneLoader::adoptComponent(*go, std::move(copy), info, c->enabled());
  }
  for (Transform* ch : src.transform().children()) {
    GameObject* sub = nullptr;
    cloneObjects(world, ch->gameObject(), &t, asTemplate, map, pairs, sub);
  }
  SceneLoader::setActiveSelf(*go, src.activeSelf());
}

}  // namespace

// Works in two passes: first the objects and components, then the fields. A reference from the
// root's component to a child's can only be turned to the copied child once that copy exists and
// is in the map.
GameObject* cloneTree(World& world, const GameObject& original, Transform* parent, bool asTemplate) {
  TreeMap map;
  std::vector<std::pair<Component*, const Component*>> pairs;
  GameObject* root = nullptr;
  cloneObjects(world, original, parent, asTemplate, map, pairs, root);
  for (auto& [dst, src] : pairs)
    for (const FieldInfo& f : src->classInfo()->fields) f.copy(*dst, *src, map);
  return root;
}

// Takes ownership and sets the members directly, without calling enable or awake hooks here.
void SceneLoader::adoptComponent(GameObject& go, std::unique_ptr<Component> c, const ClassInfo* info, bool enabled) {
  c->m_gameObject = &go;
  c->m_class = info;
  c->m_enabled = enabled;
  go.m_components.push_back(std::move(c));
}

void SceneLoader::setActiveSelf(GameObject& go, bool active) { go.m_activeSelf = active; }

std::string SceneLoader::tooDeep() {
  // Starts with a space because it is joined to the callers' words, as in "it lies deeper than
  // ...".
  return " deeper than " + std::to_string(kMaxHierarchyDepth) + " levels";
}

bool SceneLoader::isId(const Json& id) { return id.is_number_integer() || (id.is_string() && !id.get_ref<const std::string&>().empty()); }

// Needs an id that passed isId(). The integer 7 and the string "7" give the same key, so they are
// one id: using both for two objects is a duplicate, and either form can refer to the object.
std::string SceneLoader::idKey(const Json& id) {
  return id.is_string() ? id.get<std::string>() : std::to_string(id.get<long long>());
}

std::string SceneLoader::idText(const Json& id) { return id.is_string() ? "'" + id.get<std::string>() + "'" : idKey(id); }

Status SceneLoader::registerId(const Json& id, GameObject& go) {
  if (!isId(id)) return fail("'id' must be an integer or a non-empty string");
  // emplace does not replace an entry, so the first object keeps the id and the second is the one
  // reported.
  if (!m_ids.emplace(idKey(id), &go).second) return fail("duplicate object id " + idText(id));
  return {};
}

SceneLoader::SceneLoader(World& world, std::string source, bool forTemplate)
    : m_world(world), m_source(std::move(source)), m_forTemplate(forTemplate) {}

// Joins the parts that are set, for example: level: object 'Car/Body': component 'Light': field
// 'color'.
std::string SceneLoader::context() const {
  std::string s = m_source;
  if (!m_ctxObject.empty()) s += ": object '" + m_ctxObject + "'";
  if (!m_ctxComponent.empty()) s += ": component '" + m_ctxComponent + "'";
  if (!m_ctxField.empty()) s += ": field '" + m_ctxField + "'";
  return s;
}

Status SceneLoader::build(std::string_view text, std::vector<GameObject*>& roots) {
  NestingCheck nesting;
  // The result is not needed: malformed text also ends this pass, and the parse below then reports
  // it.
  Json::sax_parse(text.begin(), text.end(), &nesting);
  // Checked before the parse, so no tree is built for a document past the limit.
  if (nesting.tooDeep) return Status::failure(m_source + ": nesting deeper than the limit (" + std::to_string(kMaxDepth) + ")");
  Json doc;
  try {
    doc = Json::parse(text.begin(), text.end());
  } catch (const Json::exception& e) {
    return Status::failure(m_source + ": malformed JSON: " + e.what());
  }
  if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array())
    return Status::failure(m_source + ": expected an object with an \"objects\" array");
  for (auto it = doc.begin(); it != doc.end(); ++it)
    if (it.key() != "objects") return Status::failure(m_source + ": unknown key '" + it.key() + "'");

  std::vector<GameObject*> top;
  for (const Json& o : doc["objects"]) {
    GameObject* go = nullptr;
    if (Status s = readObject(o, nullptr, go); !s) return s;
    top.push_back(go);
  }
  // The last object read must not be named in messages about the steps that follow.
  m_ctxObject.clear();
  m_ctxComponent.clear();
  m_ctxField.clear();

  // Pass two: parents by id, then references.
  for (auto& [child, pid] : m_parentLinks) {
    m_ctxObject = child->path();
    auto it = m_ids.find(idKey(pid));
    if (it == m_ids.end()) return fail("parent id " + idText(pid) + " names no object");
    // Counts the levels from the new parent up to its root. The child needs one more, so a parent
    // already at level kMaxHierarchyDepth is refused while one a level higher is accepted.
    int depth = 1;
    for (Transform* t = &it->second->transform(); t; t = t->parent(), ++depth) {
      if (t == &child->transform()) return fail("parent id " + idText(pid) + " makes a cycle");
      if (depth >= kMaxHierarchyDepth) return fail("parent id " + idText(pid) + " puts it" + tooDeep());
    }
    World::linkParent(child->transform(), &it->second->transform());
  }
  // Entries that were hung under a parent by id are no longer roots and are left out.
  for (GameObject* g : top)
    if (!g->parentObject()) roots.push_back(g);
  // Subtrees hung under a parent by id, and template instances, add their own depth.
  for (GameObject* r : roots) {
    // Walks with its own stack instead of recursion, so an overly deep tree cannot exhaust the
    // call stack. The root counts as level 1.
    std::vector<std::pair<const Transform*, int>> open{{&r->transform(), 1}};
    while (!open.empty()) {
      auto [t, depth] = open.back();
      open.pop_back();
      if (depth > kMaxHierarchyDepth) {
        m_ctxObject = t->gameObject().name();
        return fail("it lies" + tooDeep());
      }
      for (const Transform* c : t->children()) open.emplace_back(c, depth + 1);
    }
  }

  // Runs after the parents are linked, so that a "path" is looked up in the finished tree.
  for (Deferred& d : m_deferred) {
    GameObject* target = nullptr;
    if (d.ref.is_null()) {
      target = nullptr;
    } else if (d.ref.contains("template")) {
      const std::string name = d.ref["template"].get<std::string>();
      target = m_world.loadTemplate(name, false);
      if (!target) return Status::failure(d.context + ": unknown template '" + name + "'");
    } else {
      const std::string id = idKey(d.ref["ref"]);
      auto it = m_ids.find(id);
      if (it == m_ids.end()) return Status::failure(d.context + ": reference to object id " + idText(d.ref["ref"]) + ", which does not exist");
      target = it->second;
      if (d.ref.contains("path")) {
        const std::string path = d.ref["path"].get<std::string>();
        Transform* t = target->transform().find(path);
        if (!t) return Status::failure(d.context + ": reference path '" + path + "' not found under '" + target->name() + "'");
        target = &t->gameObject();
      }
    }
    // Uses the context saved when the reference was queued; the m_ctx members have moved on since.
    if (Status resolved = d.resolve(target); !resolved) return resolved.within(d.context + ": ");
  }
  return {};
}

// Checks the shape now, so that build() can read the keys later without testing their types. The
// size test refuses extra keys: {"ref": 7, "path": "Body"} has the two it may have, while {"ref":
// 7, "name": "Body"} has one too many.
Status SceneLoader::deferObject(const Json& j, std::function<Status(GameObject*)> resolve) {
  if (!j.is_null()) {
    if (!j.is_object()) return Status::failure("expected a reference {\"ref\": id}, {\"template\": name} or null");
    bool ok = false;
    if (j.contains("ref")) ok = isId(j["ref"]) && (!j.contains("path") || j["path"].is_string()) &&
                                j.size() == (j.contains("path") ? 2u : 1u);
    else if (j.contains("template")) ok = j["template"].is_string() && j.size() == 1;
    if (!ok) return Status::failure("expected a reference {\"ref\": id}, {\"template\": name} or null");
  }
  // Keeps copies of the JSON and of the present context, because both are needed after reading has
  // moved on.
  m_deferred.push_back({j, std::move(resolve), context()});
  return {};
}

// Reads an entry in a fixed order: the object itself, id, parent, common values, components,
// overrides, children. Overrides come before children, so their paths are looked up among what the
// template gave, not among children this entry adds. A null parent means a top-level entry.
Status SceneLoader::readObject(const Json& o, Transform* parent, GameObject*& out) {
  // Until the object is made, an error names it by the place it is to take: the entry at
  // fault, not the object read before it.
  m_ctxComponent.clear();
  m_ctxField.clear();
  std::string entry = "GameObject";
  if (o.is_object() && o.contains("name") && o["name"].is_string()) entry = o["name"].get<std::string>();
  else if (o.is_object() && o.contains("template") && o["template"].is_string()) entry = o["template"].get<std::string>();
  m_ctxObject = parent ? parent->gameObject().path() + "/" + entry : entry;
  if (!o.is_object()) return fail("an object entry must be a JSON object");
  for (auto it = o.begin(); it != o.end(); ++it)
    if (!kObjectKeys.count(it.key())) return fail("unknown key '" + it.key() + "'");
  const bool isInstance = o.contains("template");
  GameObject* go = nullptr;
  if (isInstance) {
    if (!o["template"].is_string()) return fail("'template' must be a template name");
    const std::string name = o["template"].get<std::string>();
    GameObject* tpl = m_world.loadTemplate(name, false);
    if (!tpl) return fail("unknown or broken template '" + name + "'");
    // The clone is already linked under the parent here; only the plain object in the other branch
    // needs linkParent.
    go = cloneTree(m_world, *tpl, parent, m_forTemplate);
  } else {
    std::string name = "GameObject";
    if (o.contains("name")) {
      if (!o["name"].is_string()) return fail("'name' must be a string");
      name = o["name"].get<std::string>();
    }
    go = m_world.newObject(name, m_forTemplate);
    if (parent) World::linkParent(go->transform(), parent);
  }
  out = go;
  m_ctxObject = go->path();
  if (o.contains("name")) {
    if (!o["name"].is_string()) return fail("'name' must be a string");
    go->setName(o["name"].get<std::string>());
    // The name is part of the path, so the context is taken again after a rename.
    m_ctxObject = go->path();
  }
  if (o.contains("id")) {
    if (Status s = registerId(o["id"], *go); !s) return s;
  }
  if (o.contains("parent")) {
    // Nesting already settles the parent, and a second one by id would contradict it.
    if (parent) return fail("a nested object cannot name a parent");
    if (!isId(o["parent"])) return fail("'parent' must be an object id");
    m_parentLinks.emplace_back(go, o["parent"]);
  }
  if (Status s = applyCommon(o, *go); !s) return s;
  if (o.contains("components")) {
    if (Status s = applyComponents(o["components"], *go, isInstance); !s) return s;
  }
  if (o.contains("overrides")) {
    if (!isInstance) return fail("'overrides' apply only to template instances");
    if (Status s = applyOverrides(o["overrides"], *go); !s) return s;
  }
  if (o.contains("children")) {
    if (!o["children"].is_array()) return fail("'children' must be an array");
    for (const Json& c : o["children"]) {
      GameObject* child = nullptr;
      if (Status s = readObject(c, &go->transform(), child); !s) return s;
      // Reading the child moved the context to it; what follows is about this object again.
      m_ctxObject = go->path();
    }
  }
  m_ctxComponent.clear();
  m_ctxField.clear();
  return {};
}

// Starts from the object's present values, so a key left out keeps what a new object or the
// template had. Nothing is written until every value has been read, so a bad "scale" does not
// leave a changed "position" behind.
Status SceneLoader::applyCommon(const Json& o, GameObject& go) {
  auto scalar = [&](const char* key, auto& value) -> Status {
    if (!o.contains(key)) return {};
    // Left set on failure, so that context() can name the field at fault.
    m_ctxField = key;
    if (Status s = readScalar(o[key], value); !s) return failWith(s);
    m_ctxField.clear();
    return {};
  };
  std::string tag = go.tag();
  int layer = go.layer();
  bool active = go.activeSelf();
  Vec3 pos = go.transform().localPosition(), scale = go.transform().localScale();
  Quat rot = go.transform().localRotation();
  Status s;
  // Stops at the first value that fails, with s holding its error.
  if (!(s = scalar("tag", tag)) || !(s = scalar("layer", layer)) || !(s = scalar("active", active)) ||
      !(s = scalar("position", pos)) || !(s = scalar("rotation", rot)) || !(s = scalar("scale", scale)))
    return s;
  go.setTag(tag);
  go.setLayer(layer);
  go.m_activeSelf = active;
  go.transform().setLocalPosition(pos);
  go.transform().setLocalRotation(rot);
  go.transform().setLocalScale(scale);
  return {};
}

Status SceneLoader::applyComponents(const Json& list, GameObject& go, bool isInstance) {
  if (!list.is_array()) return fail("'components' must be an array");
  // On an instance the k-th entry of a type sets the k-th component of that
  // type the template gave; entries beyond those add components.
  std::unordered_map<const ClassInfo*, size_t> seen;
  for (const Json& c : list) {
    m_ctxComponent.clear();
    m_ctxField.clear();
    if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
      return fail("a component entry needs a \"type\" name");
    const std::string type = c["type"].get<std::string>();
    m_ctxComponent = type;
    for (auto it = c.begin(); it != c.end(); ++it)
      if (it.key() != "type" && it.key() != "enabled" && it.key() != "fields")
        return fail("unknown key '" + it.key() + "'");
    const ClassInfo* info = ClassRegistry::get().find(type);
    if (!info || !info->factory) return fail("unknown component type");
    Component* target = nullptr;
    if (isInstance) {
      // Suppose the template gave two components of this type. The first entry skips 0 and takes
      // the first, the second skips 1 and takes the second, and the third skips 2, finds none and
      // so adds a component. Counting starts over with each call.
      size_t skip = seen[info]++;
      for (auto& existing : go.m_components)
        if (existing->m_class == info && skip-- == 0) {
          target = existing.get();
          break;
        }
    }
    if (!target) {
      auto made = info->factory();
      target = made.get();
      adoptComponent(go, std::move(made), info, true);
    }
    if (c.contains("enabled")) {
      if (!c["enabled"].is_boolean()) return fail("'enabled' must be true or false");
      target->m_enabled = c["enabled"].get<bool>();
    }
    if (c.contains("fields")) {
      const Json& fields = c["fields"];
      if (!fields.is_object()) return fail("'fields' must be an object");
      for (auto it = fields.begin(); it != fields.end(); ++it) {
        m_ctxField = it.key();
        // Only registered fields can be set; a name the class does not know ends the load.
        const FieldInfo* f = info->findField(it.key());
        if (!f) return fail("unknown field");
        // The loader passes itself as the load context, which is how a reference field reaches
        // deferObject().
        if (Status s = f->read(*target, it.value(), *this); !s) return failWith(s);
      }
      m_ctxField.clear();
    }
  }
  m_ctxComponent.clear();
  return {};
}

// Applies each override to the object at its path below the instance's root. A missing or empty
// path means the root itself.
Status SceneLoader::applyOverrides(const Json& list, GameObject& root) {
  if (!list.is_array()) return fail("'overrides' must be an array");
  for (const Json& ov : list) {
    if (!ov.is_object()) return fail("an override must be a JSON object");
    GameObject* target = &root;
    if (ov.contains("path")) {
      if (!ov["path"].is_string()) return fail("an override's 'path' must be a string");
      const std::string path = ov["path"].get<std::string>();
      if (!path.empty()) {
        Transform* t = root.transform().find(path);
        if (!t) return fail("override path '" + path + "' not found");
        target = &t->gameObject();
      }
    }
    for (auto it = ov.begin(); it != ov.end(); ++it)
      if (!kOverrideKeys.count(it.key())) return fail("unknown key '" + it.key() + "' in an override");
    // Put back after each override, so that a bad path in the next one is reported against the
    // instance and not against the last target.
    const std::string saved = m_ctxObject;
    m_ctxObject = target->path();
    if (ov.contains("name")) {
      if (!ov["name"].is_string()) return fail("'name' must be a string");
      target->setName(ov["name"].get<std::string>());
    }
    if (ov.contains("id")) {
      // Gives an object inside the instance an id of its own, which parents and references
      // elsewhere in the document can then name.
      if (Status s = registerId(ov["id"], *target); !s) return s;
    }
    if (Status s = applyCommon(ov, *target); !s) return s;
    if (ov.contains("components")) {
      // Passes true so that entries first match the components already on the object, as for the
      // instance itself.
      if (Status s = applyComponents(ov["components"], *target, true); !s) return s;
    }
    m_ctxObject = saved;
  }
  return {};
}

}  // namespace rl
