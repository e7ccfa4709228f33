/*
 * Encodes the recorder's last won run, puts the same bytes into a page address, hands both to the
 * platform's sharing and shows its answer in the status line.
 */
#include "ghost/run_share.h"

#include "ghost/build_version.h"
#include "ghost/run_link.h"
#include "ghost/run_recorder.h"
#include "platform/share.h"

void RunShare::reflect(rl::ClassBuilder<RunShare>& c) {
  c.field("mtext_status", &RunShare::mtext_status).op("Share", &RunShare::Share);
}

// Each showing of the page starts with no word about an earlier share.
void RunShare::onEnable() {
  if (mtext_status) mtext_status->setText("");
}

void RunShare::Share() {
  const RunRecorder* recorder = RunRecorder::mscript_recorder.get();
  // Without a won run the press is only logged, and the status line stays as it was.
  if (!recorder || !recorder->lastRun) {
    rl::Debug::log("Share: no run to share yet");
    return;
  }
  const ghost::Run& run = *recorder->lastRun;
  rl::SharedRun shared;
  shared.bytes = ghost::encodeRun(run);
  shared.address = ghost::runAddress(rl::Sharing::page(ghost::sharePage()), shared.bytes);
  std::string seconds = ghost::runTimeText(run.steps);
  seconds.erase(seconds.find(' '), 1);  // "42.28s"
  // The space is gone from the time, so a name reads "Level4-42.28s.rlrun".
  shared.fileName = run.level + "-" + seconds + ".rlrun";
  const std::string said = rl::Sharing::share(shared);
  rl::Debug::log("Share: " + said + " (" + std::to_string(shared.address.size()) + " characters)");
  if (mtext_status) mtext_status->setText(said);
}
