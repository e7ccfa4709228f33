/*
 * Loads scenes and templates from JSON text and checks both what gets built and what gets refused.
 * A component with one field of each supported kind stands in for the game's own, and the fixture
 * registers it together with one good scene and one template before each test. A test then either
 * loads that scene and inspects the objects, or hands in a text of its own and compares the error
 * it gets back. Later tests cover depth limits, progress of background loads and creating copies
 * of templates.
 */
#include <string>

#include "engine/scene_loader.h"
#include "support/world_fixture.h"

namespace rl {
namespace {

// Has a number, a flag, a text, a vector, a list and several sorts of reference, so one scene can
// exercise each way the loader fills a field.
class Gate : public Component {
 public:
  float mf_time = 0;
  int mi_count = 0;
  bool mb_on = false;
  std::string ms_label;
  Vec3 mv_offset{0, 0, 0};
  Ref<GameObject> mg_next;
  Ref<Transform> mt_point;
  Ref<Gate> mscript_other;
  std::vector<Ref<GameObject>> mg_list;
  Ref<GameObject> mg_prefab;
  Ref<Component> mscript_any;  // a component named by its class
  // These names are the keys a scene file must use under "fields"; a key that is not listed here
  // is refused as an unknown field.
  static void reflect(ClassBuilder<Gate>& c) {
    c.field("mf_time", &Gate::mf_time)
        .field("mi_count", &Gate::mi_count)
        .field("mb_on", &Gate::mb_on)
        .field("ms_label", &Gate::ms_label)
        .field("mv_offset", &Gate::mv_offset)
        .field("mg_next", &Gate::mg_next)
        .field("mt_point", &Gate::mt_point)
        .field("mscript_other", &Gate::mscript_other)
        .field("mg_list", &Gate::mg_list)
        .field("mg_prefab", &Gate::mg_prefab)
        .field("mscript_any", &Gate::mscript_any);
  }
};

class SceneLoaderTest : public test::WorldTest {
 protected:
  void SetUp() override {
    // The type has to be known before a scene is loaded, since an unknown component type refuses
    // the whole file.
    registerClass<Gate>("Gate");
    // The light starts with a count of 1, so an override to 7 on an instance can be told apart
    // from the template's own value.
    world.addTemplate("Marker", R"({"objects":[{"name":"Marker","tag":"Lock","children":[
        {"name":"Light","components":[{"type":"Gate","fields":{"mi_count":1}}]}]}]})");
    // Board refers to object 2 and to its own child before either appears in the text, so
    // references can be resolved only once all objects exist. It also mixes number and string ids,
    // attaches "Child" to its parent by id, and places a template instance whose light is
    // overridden by path.
    world.addScene("Good", R"({"objects":[
      {"id":1,"name":"Board","tag":"Level1","layer":8,"position":[1,2,3],"rotation":[0,90,0],
       "components":[{"type":"Gate","fields":{"mf_time":2.5,"mi_count":3,"mb_on":true,"ms_label":"go",
         "mv_offset":[0,1,0],"mg_next":{"ref":2},"mt_point":{"ref":"Board/Start"},"mscript_other":{"ref":2},
         "mg_list":[{"ref":2},null],"mg_prefab":{"template":"Marker"},
         "mscript_any":{"ref":2,"component":"Gate"}}}],
       "children":[{"id":"Board/Start","name":"Start","position":[0,0,5]}]},
      {"id":2,"name":"Second","active":false,"components":[{"type":"Gate","enabled":false,
        "fields":{"mg_next":{"ref":"Marker2","path":"Light"}}}]},
      {"id":4,"name":"Child","parent":1},
      {"id":"Marker2","template":"Marker","name":"Marker2","position":[9,0,0],
       "overrides":[{"path":"Light","active":false,"components":[{"type":"Gate","fields":{"mi_count":7}}]}]}
    ]})");
  }
  // Stores the text under one fixed name and loads it, which is why each expected error begins
  // with scene 'Bad'. The result is the error text, empty when the load succeeds.
  std::string loadText(const std::string& text) {
    world.addScene("Bad", text);
    return world.loadSceneNow("Bad").error();
  }
};

TEST_F(SceneLoaderTest, GoodSceneBuildsObjectsFieldsReferencesAndInstances) {
  ASSERT_EQ(world.loadSceneNow("Good").error(), "");
  GameObject* board = world.find("Board");
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->tag(), "Level1");
  EXPECT_EQ(board->layer(), 8);
  EXPECT_EQ(board->transform().position(), Vec3(1, 2, 3));
  auto* g = board->getComponent<Gate>();
  ASSERT_NE(g, nullptr);
  EXPECT_FLOAT_EQ(g->mf_time, 2.5f);
  EXPECT_EQ(g->mi_count, 3);
  EXPECT_TRUE(g->mb_on);
  EXPECT_EQ(g->ms_label, "go");
  ASSERT_TRUE(g->mg_next);
  EXPECT_EQ(g->mg_next->name(), "Second");
  EXPECT_FALSE(g->mg_next->activeSelf());
  EXPECT_FALSE(g->mscript_other->enabled());
  EXPECT_EQ(g->mscript_any.get(), g->mscript_other.get()) << "a component found by its class name";
  ASSERT_TRUE(g->mt_point);
  // Start lies 5 units along Board's local z. Board is turned 90 degrees about y, which points
  // that axis along world x, so the position is 1 + 5 = 6.
  EXPECT_NEAR(g->mt_point->position().x, 6, 1e-4) << "child pose follows the rotated parent";
  ASSERT_EQ(g->mg_list.size(), 2u);
  // A null in the list keeps its place as an empty reference, so the positions of the other
  // entries do not shift.
  EXPECT_FALSE(g->mg_list[1]);
  ASSERT_TRUE(g->mg_prefab);
  // A template reference gives the template itself and not a copy placed in the scene.
  EXPECT_TRUE(g->mg_prefab->isTemplate());
  EXPECT_EQ(board->transform().find("Child")->gameObject().name(), "Child");

  GameObject* marker = world.find("Marker2");
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->tag(), "Lock");
  Transform* light = marker->transform().find("Light");
  ASSERT_NE(light, nullptr);
  EXPECT_FALSE(light->gameObject().activeSelf());
  EXPECT_EQ(light->gameObject().getComponent<Gate>()->mi_count, 7);
  // The path is followed from the instance named by the id, so the reference ends at the light
  // below Marker2 and not at Marker2 itself.
  EXPECT_EQ(g->mg_next->getComponent<Gate>()->mg_next.get(), &light->gameObject())
      << "a string id names an instance, and a path under it";
  EXPECT_EQ(world.loadTemplate("Marker")->transform().find("Light")->gameObject().getComponent<Gate>()->mi_count, 1)
      << "overrides change the instance, not the template";
}

TEST_F(SceneLoaderTest, BadFilesAreRefusedWithOneClearErrorAndTheSceneGoesOn) {
  // A good scene has to be running first, so that each refusal can be shown to leave it in place.
  ASSERT_EQ(world.loadSceneNow("Good").error(), "");
  struct Case {
    const char* text;
    const char* error;
  };
  // Each text has one mistake, and the message leads to it by scene, object path, component and
  // field. Object paths are joined with slashes, as in 'A/B'. The ids 7 and "7" count as the same
  // id, and 1.5 or an empty text is no id at all. In the cycle case the first parent link is fine,
  // and the second one closes the ring, so object B is the one reported.
  const Case cases[] = {
      {R"({"objects":[{"name":"A",}]})", "scene 'Bad': malformed JSON"},
      {R"({"objects":[{"name":"A","components":[{"type":"Nope"}]}]})",
       "scene 'Bad': object 'A': component 'Nope': unknown component type"},
      {R"({"objects":[{"name":"A","components":[{"type":"Gate","fields":{"mf_nope":1}}]}]})",
       "scene 'Bad': object 'A': component 'Gate': field 'mf_nope': unknown field"},
      {R"({"objects":[{"name":"A","components":[{"type":"Gate","fields":{"mi_count":"three"}}]}]})",
       "scene 'Bad': object 'A': component 'Gate': field 'mi_count': expected an integer"},
      {R"({"objects":[{"name":"A","children":[{"name":"B","components":[{"type":"Gate","fields":{"mg_next":{"ref":99}}}]}]}]})",
       "scene 'Bad': object 'A/B': component 'Gate': field 'mg_next': reference to object id 99, which does not exist"},
      {R"({"objects":[{"id":1,"name":"A","components":[{"type":"Gate","fields":{"mscript_other":{"ref":1,"path":"X"}}}]}]})",
       "scene 'Bad': object 'A': component 'Gate': field 'mscript_other': reference path 'X' not found under 'A'"},
      {R"({"objects":[{"template":"Missing"}]})", "scene 'Bad': object 'Missing': unknown or broken template 'Missing'"},
      {R"({"objects":[{"name":"A","colour":1}]})", "scene 'Bad': object 'A': unknown key 'colour'"},
      {R"({"objects":[{"name":"A"},{"name":"B","colour":1}]})", "scene 'Bad': object 'B': unknown key 'colour'"},
      {R"({"objects":[{"name":"A","children":[{"name":"B"},{"template":"Missing"}]}]})",
       "scene 'Bad': object 'A/Missing': unknown or broken template 'Missing'"},
      {R"({"objects":[{"name":"A"},{"name":7}]})", "scene 'Bad': object 'GameObject': 'name' must be a string"},
      {R"({"objects":[{"id":1,"name":"A","parent":2},{"id":2,"name":"B","parent":1}]})",
       "scene 'Bad': object 'B': parent id 1 makes a cycle"},
      {R"({"objects":[{"id":1,"name":"A"},{"id":1,"name":"B"}]})", "scene 'Bad': object 'B': duplicate object id 1"},
      {R"({"objects":[{"id":7,"name":"A"},{"id":"7","name":"B"}]})", "scene 'Bad': object 'B': duplicate object id '7'"},
      {R"({"objects":[{"id":"","name":"A"}]})", "scene 'Bad': object 'A': 'id' must be an integer or a non-empty string"},
      {R"({"objects":[{"id":1.5,"name":"A"}]})", "scene 'Bad': object 'A': 'id' must be an integer or a non-empty string"},
      {R"({"objects":[{"name":"A","components":[{"type":"Gate","fields":{"mg_next":{"ref":"A/Gone"}}}]}]})",
       "scene 'Bad': object 'A': component 'Gate': field 'mg_next': reference to object id 'A/Gone', which does not exist"},
      {R"({"objects":[{"name":"A","components":[{"type":"Gate","fields":{"mg_next":{"ref":[1]}}}]}]})",
       "scene 'Bad': object 'A': component 'Gate': field 'mg_next': expected a reference"},
      {R"({"objects":[{"name":"A","parent":"Nope"}]})", "scene 'Bad': object 'A': parent id 'Nope' names no object"},
      {R"({"objects":[{"id":1,"name":"A","components":[{"type":"Gate","fields":{"mscript_any":{"ref":1}}}]}]})",
       "scene 'Bad': object 'A': component 'Gate': field 'mscript_any': expected a component reference"},
      {R"({"objects":[{"id":1,"name":"A","components":[{"type":"Gate","fields":{"mscript_any":{"ref":1,"component":"Nope"}}}]}]})",
       "scene 'Bad': object 'A': component 'Gate': field 'mscript_any': object 'A' has no Nope component"},
  };
  for (const Case& c : cases) {
    const std::string err = loadText(c.text);
    // A search from the back that may begin only at position 0 is a test for a prefix. The
    // expected text may therefore stop early, as with malformed JSON, where further detail may
    // follow.
    EXPECT_EQ(err.rfind(c.error, 0), 0u) << "got: " << err << "\nwanted: " << c.error;
    // The returned error and the logged one are the same text, apart from the tag in front.
    EXPECT_TRUE(logged("[error] " + err));
    EXPECT_EQ(world.activeSceneName(), "Good");
    EXPECT_NE(world.find("Board"), nullptr) << "the current scene goes on";
  }
}

// A template read while reading another that is then refused stays usable.
TEST_F(SceneLoaderTest, ATemplateReadInsideARefusedOneStaysUsable) {
  world.addTemplate("Inner", R"({"objects":[{"name":"Inner","tag":"Lock"}]})");
  // The order of the children matters: Inner is read completely before the unknown key in its
  // sibling causes Outer to be refused.
  world.addTemplate("Outer", R"({"objects":[{"name":"Outer","children":[
      {"template":"Inner"},{"name":"Bad","colour":1}]}]})");
  EXPECT_EQ(world.loadTemplate("Outer"), nullptr);
  EXPECT_TRUE(logged("[error] template 'Outer': object 'Outer/Bad': unknown key 'colour'"));
  // Dropping the half-built Outer must not take Inner along, so Inner still loads and can be
  // copied.
  GameObject* inner = world.loadTemplate("Inner");
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(inner->name(), "Inner");
  GameObject* copy = instantiate(*inner, Vec3(0, 0, 1), math::identity());
  EXPECT_EQ(copy->tag(), "Lock");
}

TEST_F(SceneLoaderTest, InstanceEntriesOfOneTypeSetTheTemplatesComponentsInOrderThenAdd) {
  // The light of the template has a single Gate. The first entry sets that one to 5; the second
  // finds none left to set, so it adds another with 6.
  world.addScene("Two", R"({"objects":[{"template":"Marker","name":"M","overrides":[{"path":"Light","components":[
      {"type":"Gate","fields":{"mi_count":5}},{"type":"Gate","fields":{"mi_count":6}}]}]}]})");
  ASSERT_EQ(world.loadSceneNow("Two").error(), "");
  auto gates = world.find("M")->transform().find("Light")->gameObject().getComponents<Gate>();
  ASSERT_EQ(gates.size(), 2u);
  EXPECT_EQ(gates[0]->mi_count, 5);
  EXPECT_EQ(gates[1]->mi_count, 6);
}

TEST_F(SceneLoaderTest, NestingDepthIsCapped) {
  std::string deep = R"({"objects":[)";
  // Each round opens an object and a list, and the second loop closes both again. The text is well
  // formed, so its depth alone is what can get it refused.
  for (int i = 0; i < 200; ++i) deep += R"({"name":"n","children":[)";
  for (int i = 0; i < 200; ++i) deep += "]}";
  deep += "]}";
  const std::string err = loadText(deep);
  EXPECT_NE(err.find("nesting deeper than the limit"), std::string::npos) << err;
}

// Parents given by id can chain a whole file into one line of descent; too long a line is
// refused at once instead of being walked again for every object.
TEST_F(SceneLoaderTest, HierarchyDepthIsCapped) {
  // Builds a flat list in which every object names the one before it as its parent. With n = 3, o3
  // hangs under o2 and o2 under o1, so object n lies at level n although the JSON itself is barely
  // nested.
  auto chain = [](int n, const std::string& extra) {
    std::string text = R"({"objects":[{"id":1,"name":"o1"})";
    for (int i = 2; i <= n; ++i)
      text += R"(,{"id":)" + std::to_string(i) + R"(,"name":"o)" + std::to_string(i) + R"(","parent":)" +
              std::to_string(i - 1) + "}";
    return text + extra + "]}";
  };
  const int limit = SceneLoader::kMaxHierarchyDepth;
  EXPECT_EQ(loadText(chain(limit, "")), "");
  // Climbing from the last object up to o1 shows that the whole line was linked, not just
  // accepted.
  EXPECT_EQ(world.find("o" + std::to_string(limit))->transform().root()->gameObject().name(), "o1");
  // One object more is refused, and the message names both the object that went too deep and the
  // parent it asked for.
  EXPECT_EQ(loadText(chain(limit + 1, "")),
            "scene 'Bad': object 'o" + std::to_string(limit + 1) + "': parent id " + std::to_string(limit) +
                " puts it deeper than " + std::to_string(limit) + " levels");
  // A subtree hung under the deepest object counts with its own depth.
  std::string hung = R"({"objects":[{"id":1,"name":"o1"})";
  for (int i = 2; i <= limit; ++i)
    hung += R"(,{"id":)" + std::to_string(i) + R"(,"name":"o)" + std::to_string(i) + R"(","parent":)" +
            std::to_string(i - 1) + "}";
  // Without a parent, "low" is a root of its own, so "below" lies only at level 2 and the text
  // loads.
  hung += R"(,{"id":9999,"name":"low","children":[{"name":"below"}]}]})";
  EXPECT_EQ(loadText(hung), "");
  std::string tooLow = hung;
  // Puts a parent key in front of the name. Under object limit - 1, "low" lands exactly on the
  // last allowed level and its child one level past it, so the error names "below" and not the
  // object whose parent was set.
  tooLow.insert(tooLow.find(R"("name":"low")"), "\"parent\":" + std::to_string(limit - 1) + ",");
  EXPECT_EQ(loadText(tooLow), "scene 'Bad': object 'below': it lies deeper than " + std::to_string(limit) + " levels");
}

TEST_F(SceneLoaderTest, UnknownSceneNameIsRefused) {
  EXPECT_EQ(world.loadSceneNow("Nowhere").error(), "scene 'Nowhere' is not in the build");
  // An unknown scene reports no progress, while one that is in the build counts as fully streamed
  // even before it is loaded.
  EXPECT_FLOAT_EQ(SceneManager::streamProgress("Nowhere"), 0);
  EXPECT_FLOAT_EQ(SceneManager::streamProgress("Good"), 1);
}

TEST_F(SceneLoaderTest, AsyncLoadReportsProgressThenActivates) {
  // The request only starts the load. After one frame it stands at 0.9 and is not done; the second
  // frame switches the scene, and only then does progress reach 1.
  auto load = SceneManager::loadSceneAsync("Good");
  EXPECT_FALSE(load->isDone());
  frames(1);
  EXPECT_FLOAT_EQ(load->progress(), 0.9f);
  EXPECT_FALSE(load->isDone());
  frames(1);
  EXPECT_TRUE(load->isDone());
  EXPECT_FLOAT_EQ(load->progress(), 1);
  EXPECT_EQ(world.activeSceneName(), "Good");
}

TEST_F(SceneLoaderTest, TemplatesInstantiateWithHooksInsideTheCall) {
  GameObject* tpl = Resources::load("Marker");
  ASSERT_NE(tpl, nullptr);
  // The template has the same tag as its copy but is not active, so it never runs in the scene.
  EXPECT_FALSE(tpl->activeInHierarchy());
  GameObject* copy = instantiate(*tpl, Vec3(0, 0, 1), math::identity());
  EXPECT_TRUE(copy->activeInHierarchy());
  // The search by tag gives the copy and not the template, and this holds at once, with no frame
  // in between.
  EXPECT_EQ(world.findWithTag("Lock"), copy);
  EXPECT_EQ(Resources::load("Nothing"), nullptr);
  EXPECT_TRUE(logged("[error] template 'Nothing' does not exist"));
  // A name that steps up through parent folders gives null, just as a missing template does.
  EXPECT_EQ(Resources::tryLoad("../etc/passwd"), nullptr);
}

}  // namespace
}  // namespace rl
