// A world for the menu-animation and front-end tests: every game class
// registered, start values in the state record, a fresh preference store,
// and the tweens an object has started written as short readable lines.
#pragma once

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/gui/picture_catalogue.h"
#include "engine/tween/tween_state.h"
#include "game/register_all.h"
#include "platform/prefs.h"
#include "platform/tween.h"
#include "state/static_variables.h"
#include "support/world_fixture.h"

namespace rl::test {

// "moveTo x=0.5 time=1 delay=0.2 easeOutBack none"; fades give their alpha;
// " unscaled" marks a tween that ignores the time scale.
inline std::string describeTween(const detail::TweenState& t) {
  static const char* kTypes[] = {"none", "moveTo", "moveFrom", "moveToPath", "scaleTo",
                                 "scaleFrom", "scaleAdd", "fadeTo", "fadeFrom"};
  std::ostringstream out;
  out << kTypes[static_cast<int>(t.type)];
  if (t.type == TweenType::FadeTo || t.type == TweenType::FadeFrom) out << " alpha=" << t.alpha;
  if (t.args.x) out << " x=" << *t.args.x;
  if (t.args.y) out << " y=" << *t.args.y;
  if (t.args.z) out << " z=" << *t.args.z;
  out << " time=" << t.args.time << " delay=" << t.args.delay;
  if (t.type != TweenType::FadeTo && t.type != TweenType::FadeFrom)
    out << " " << easeTypeName(t.args.ease) << " " << loopTypeName(t.args.loop);
  if (t.args.ignoreTimeScale) out << " unscaled";
  return out.str();
}

class UiTest : public WorldTest {
 protected:
  void SetUp() override {
    game::registerAll();
    StaticVariables::restoreStartValues();
    m_prefs = makeMemoryPrefStore();
    Prefs::setStore(m_prefs.get());
  }
  void TearDown() override { Prefs::setStore(nullptr); }

  GameObject* make(const std::string& name, Vec3 position = Vec3(0), Transform* parent = nullptr) {
    GameObject* go = world.createObject(name, parent);
    go->transform().setPosition(position);
    return go;
  }
  std::string load(const std::string& objectsJson) {
    world.addScene("Test", R"({"objects":[)" + objectsJson + "]}");
    return world.loadSceneNow("Test").error();
  }
  template <class T>
  T& get(const std::string& objectName) {
    GameObject* go = world.find(objectName);
    EXPECT_NE(go, nullptr) << objectName;
    return *go->getComponent<T>();
  }
  void picture(const std::string& name, int w, int h) { world.service<PictureCatalogue>()->add(name, w, h); }

  // Tweens of the object that have not ended, in start order.
  static std::vector<std::string> tweensOn(const GameObject& go) {
    std::vector<std::string> out;
    if (auto* anim = go.getComponent<TweenAnimation>())
      for (const detail::TweenState& t : anim->tweens())
        if (!t.ended) out.push_back(describeTween(t));
    return out;
  }
  bool loggedContaining(const std::string& part) {
    for (const std::string& l : logLines())
      if (l.find(part) != std::string::npos) return true;
    return false;
  }

 private:
  std::unique_ptr<PrefStore> m_prefs;
};

using Lines = std::vector<std::string>;

}  // namespace rl::test
