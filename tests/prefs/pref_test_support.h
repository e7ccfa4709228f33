// Temporary folders, file bytes, captured log lines and child processes for the preference
// store tests.
#pragma once

#include <gtest/gtest.h>

#include <sys/types.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/prefs/pref_store.h"
#include "platform/prefs.h"

namespace rl::test {

// A fresh folder under the system's temporary folder, removed with everything in it. With
// `inMemory`, in the memory-backed /dev/shm where there is one: for tests that make hundreds of
// stores and would otherwise wait on the disk's flushes.
class TempFolder {
 public:
  explicit TempFolder(bool inMemory = false);
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return m_path; }
  std::string file(const std::string& name) const { return m_path + "/" + name; }
  std::string prefsFile() const { return file(kPrefFileName); }

 private:
  std::string m_path;
};

// Collects the store's log lines.
struct LogLines {
  std::vector<std::string> lines;
  PrefLogFn sink() {
    return [this](const std::string& line) { lines.push_back(line); };
  }
};

std::string readBytes(const std::string& path);
// Equal bytes; on a failure tells the sizes and the first differing offset, not the bytes.
::testing::AssertionResult sameBytes(const std::string& expected, const std::string& actual);
void writeBytes(const std::string& path, const std::string& bytes);
// Every file of a folder by name, with its bytes: to show that nothing was written or made.
using FolderContents = std::map<std::string, std::string>;
FolderContents folderContents(const std::string& folder);
// Empty when equal, else the names whose bytes differ or that only one side has.
std::string folderDifferences(const FolderContents& expected, const FolderContents& actual);
// Runs statements on an SQLite file directly, to lay out files the game would never write.
void runSql(const std::string& path, const std::string& sql);
// The keys of the preference table as an ordinary SQLite reader gets them (no checks first),
// read-only; empty when the scan does not run to its end.
std::vector<std::string> keysAnyReaderGets(const std::string& path);

// A forked child that is killed and reaped when the test leaves its scope, passed or failed.
class ChildProcess {
 public:
  // In the child, runs `body` and exits with its result; in the parent, returns at once.
  explicit ChildProcess(const std::function<int()>& body);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool started() const { return m_pid > 0; }
  void kill();
  // The wait status of the child (as waitpid gives it).
  int wait();

 private:
  pid_t m_pid;
  bool m_reaped = false;
  int m_status = 0;
};

// Runs `body` in a forked child and gives back what it returned; `failed` when the child did
// not exit normally (or, given `timeoutSeconds`, did not finish within them).
struct ChildOutput {
  bool failed = true;
  std::string text;
};
ChildOutput runInChild(const std::function<std::string()>& body, unsigned timeoutSeconds = 0);

}  // namespace rl::test
