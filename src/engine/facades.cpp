// The static facades of platform/engine, forwarding to the running World.
#include <chrono>
#include <cstdio>

#include "engine/world.h"

namespace rl {

namespace {
// Asked for on every call and not kept, so no facade holds a reference from one call to the next
// and each getter reads the World that is current at that moment.
const World::TimeState& now() { return World::current().time(); }
}  // namespace

float Time::deltaTime() { return now().deltaTime; }
// Narrowed to float: from 16384 seconds on, neighbouring float values lie about 2 ms apart, so
// subtracting two late readings is coarser than summing deltaTime.
float Time::time() { return static_cast<float>(now().time); }
float Time::timeScale() { return now().timeScale; }
void Time::setTimeScale(float scale) { World::current().setTimeScale(scale); }
float Time::unscaledDeltaTime() { return now().unscaledDeltaTime; }
float Time::unscaledTime() { return static_cast<float>(now().unscaledTime); }
// Reads a static member of World, so this is the one time getter here that needs no current World,
// and setTimeScale has no effect on it.
float Time::fixedDeltaTime() { return World::kFixedStep; }
uint64_t Time::frameCount() { return now().frameCount; }
// The headless loop steps a fixed frame time, so real time is unscaled time:
// runs stay deterministic.
float Time::realtimeSinceStartup() { return static_cast<float>(now().unscaledTime); }

namespace {
void writeLine(std::string line) {
  // Asks with currentOrNull because a line may be logged while no World runs; it then goes to
  // stderr and is not lost.
  if (World* w = World::currentOrNull()) w->log().write(std::move(line));
  else std::fprintf(stderr, "%s\n", line.c_str());
}
}  // namespace

void Debug::log(std::string_view line) { writeLine(std::string(line)); }
// The severity travels only as text in front of the line: "low memory" is written as "[warning]
// low memory".
void Debug::logWarning(std::string_view line) { writeLine("[warning] " + std::string(line)); }
void Debug::logError(std::string_view line) { writeLine("[error] " + std::string(line)); }

// Writes to the log of the World that owns the component, which need not be the current one, and
// has no stderr fallback. A class named Door on an object at House/Hall gives "[error] Door on
// 'House/Hall': what"; without class info the word "component" takes the name's place.
void Debug::logError(const Component& owner, std::string_view what) {
  const ClassInfo* info = owner.classInfo();
  World::of(owner.gameObject()).log().write("[error] " + (info ? info->name : std::string("component")) + " on '" +
                                         owner.gameObject().path() + "': " + std::string(what));
}

void SceneManager::loadScene(std::string_view name) { World::current().requestLoad(name); }
std::shared_ptr<AsyncLoad> SceneManager::loadSceneAsync(std::string_view name) {
  return World::current().requestLoadAsync(name);
}
// There is no value in between: a scene the World has reports 1 at once, any other name reports 0.
float SceneManager::streamProgress(std::string_view name) { return World::current().hasScene(name) ? 1.0f : 0.0f; }
bool SceneManager::hasScene(std::string_view name) { return World::current().hasScene(name); }
const std::string& SceneManager::activeSceneName() { return World::current().activeSceneName(); }

int Screen::width() { return World::current().screenWidth(); }
int Screen::height() { return World::current().screenHeight(); }

int QualitySettings::level() { return World::current().qualityLevel(); }
void QualitySettings::setLevel(int level) { World::current().setQualityLevel(level); }
const std::vector<std::string>& QualitySettings::names() {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // for callers.
  static const std::vector<std::string> kNames = {"Fastest", "Fast", "Simple", "Good", "Beautiful", "Fantastic"};
  return kNames;
}

float QualitySettings::renderScale() { return World::current().renderScale(); }
void QualitySettings::setRenderScale(float scale) { World::current().setRenderScale(scale); }
bool QualitySettings::offersRenderScale() { return World::current().offersRenderScale(); }

void Application::quit() { World::current().requestQuit(); }

// Shares one World call with tryLoad; only the flag in the last argument tells the two apart.
GameObject* Resources::load(std::string_view name) { return World::current().loadTemplate(name, true); }
GameObject* Resources::tryLoad(std::string_view name) { return World::current().loadTemplate(name, false); }

GameObject* createObject(std::string name) { return World::current().createObject(std::move(name)); }
GameObject* instantiate(const GameObject& original, Vec3 position, Quat rotation, Transform* parent) {
  // The addresses are those of this function's own parameters, so they are good only until the
  // call returns.
  return World::current().instantiate(original, &position, &rotation, parent);
}
GameObject* instantiate(const GameObject& original, Transform* parent) {
  // Null pointers mean that no pose was given, which differs from passing a zero position.
  return World::current().instantiate(original, nullptr, nullptr, parent);
}
void destroy(GameObject* object) { World::current().destroy(object, 0); }
void destroy(Component* component) { World::current().destroy(component); }
void destroy(GameObject* object, float delay) { World::current().destroy(object, delay); }

}  // namespace rl
