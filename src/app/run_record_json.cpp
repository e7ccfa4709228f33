/*
 * Takes snapshots of the ghost, the recorder and the stored best runs as ordered JSON. The first
 * two come from static script references and give JSON null when there is nothing to tell; the
 * best runs are read from the active store and decoded one by one.
 */
#include "app/run_record_json.h"

#include "ghost/build_version.h"
#include "ghost/run_ghost.h"
#include "ghost/run_link.h"
#include "ghost/run_recorder.h"
#include "engine/prefs/pref_store.h"
#include "platform/prefs.h"
#include "platform/share.h"

namespace app {

nlohmann::ordered_json ghostRecord() {
  const RunGhost* g = RunGhost::mscript_ghost.get();
  const rl::GameObject* o = g ? g->ghostObject() : nullptr;
  // The order matters: o is null when g is, so g->run() is reached only with a ghost.
  if (!o || !g->run()) return nullptr;
  const rl::Vec3 p = o->transform().position();
  const rl::Vec3 f = o->transform().forward();
  return {{"level", g->run()->level}, {"step", g->runStep()}, {"runSteps", g->run()->steps},
          {"finished", g->finished()}, {"position", {p.x, p.y, p.z}}, {"forward", {f.x, f.y, f.z}}};
}

nlohmann::ordered_json tryRecord() {
  const RunRecorder* r = RunRecorder::mscript_recorder.get();
  if (!r || !r->recording()) return nullptr;
  return {{"level", r->level()}, {"step", r->step()}};
}

nlohmann::ordered_json bestRunsRecord() {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  const rl::PrefStore& store = rl::activePrefStore();
  for (const std::string& level : store.bestRunLevels()) {
    const std::optional<std::string> bytes = store.bestRun(level);
    if (!bytes) continue;
    const ghost::RunDecode d = ghost::decodeRun(*bytes);
    // A run that fails to decode keeps an entry with its size, and the loop goes on to the other
    // levels.
    if (!d.run) {
      out[level] = {{"error", d.error}, {"bytes", bytes->size()}};
      continue;
    }
    // The address is made from the stored bytes as they are, not from a new encoding of the
    // decoded run.
    out[level] = {{"seconds", d.run->seconds()}, {"steps", d.run->steps},   {"version", d.run->version},
                  {"vehicle", d.run->vehicle},   {"keys", d.run->keys.size()}, {"bytes", bytes->size()},
                  {"address", ghost::runAddress(rl::Sharing::page(ghost::sharePage()), *bytes)}};
  }
  return out;
}

}  // namespace app
