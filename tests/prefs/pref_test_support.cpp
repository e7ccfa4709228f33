/*
 * Gives the preference tests throwaway folders, raw access to files and SQLite tables, and forked
 * children. Folder snapshots are taken before and after a step and compared, so a test can show
 * that nothing on disk changed. The SQL helpers go straight to SQLite and bypass the store.
 * runInChild builds on ChildProcess: the child sends its text through a pipe, and the parent
 * drains the pipe before it reaps the child.
 */
#include "pref_test_support.h"

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace rl::test {

namespace fs = std::filesystem;

// /dev/shm is used only if it is a folder this user may write to; otherwise the choice falls back
// to the usual temporary folder. mkdtemp replaces the X's in place, so it needs the string's own
// buffer.
TempFolder::TempFolder(bool inMemory) {
  std::error_code ec;
  const fs::path base = inMemory && fs::is_directory("/dev/shm", ec) && access("/dev/shm", W_OK) == 0
                            ? fs::path("/dev/shm")
                            : fs::temp_directory_path();
  std::string pattern = (base / "rl-prefs-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  m_path = pattern;
}

// Errors go into ec because a destructor must not throw. The folder's own permissions come first,
// since without them its entries could not be listed.
TempFolder::~TempFolder() {
  std::error_code ec;
  // Tests take write permission away; give it back so that everything can be removed.
  fs::permissions(m_path, fs::perms::owner_all, fs::perm_options::add, ec);
  for (const auto& entry : fs::recursive_directory_iterator(m_path, ec)) {
    fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ec);
  }
  fs::remove_all(m_path, ec);
}

// A file that cannot be opened reads as an empty string, just like an empty file.
std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

::testing::AssertionResult sameBytes(const std::string& expected, const std::string& actual) {
  if (expected == actual) return ::testing::AssertionSuccess();
  // When one text is the start of the other, the offset is the shorter length: "abc" against
  // "abcd" gives 3.
  std::size_t at = 0;
  while (at < expected.size() && at < actual.size() && expected[at] == actual[at]) ++at;
  return ::testing::AssertionFailure() << "expected " << expected.size() << " bytes, got "
                                       << actual.size() << ", first difference at " << at;
}

void writeBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

FolderContents folderContents(const std::string& folder) {
  FolderContents files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    files[entry.path().filename().string()] = readBytes(entry.path().string());
  }
  return files;
}

// The first pass finds missing and changed names, the second those only in `actual`. A change that
// keeps the length still shows, as for example "(8 -> 8 bytes)".
std::string folderDifferences(const FolderContents& expected, const FolderContents& actual) {
  std::string out;
  for (const auto& [name, bytes] : expected) {
    auto it = actual.find(name);
    if (it == actual.end()) {
      out += " missing " + name + ";";
    } else if (it->second != bytes) {
      out += " changed " + name + " (" + std::to_string(bytes.size()) + " -> " +
             std::to_string(it->second.size()) + " bytes);";
    }
  }
  for (const auto& entry : actual) {
    if (!expected.count(entry.first)) out += " new " + entry.first + ";";
  }
  return out;
}

void runSql(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  char* error = nullptr;
  const bool ok = sqlite3_open(path.c_str(), &db) == SQLITE_OK &&
                  sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) == SQLITE_OK;
  // The message is copied before the free and close below, which end the life of the text it comes
  // from. If opening failed, `error` is still null and the handle supplies the text.
  const std::string message = error ? error : (db ? sqlite3_errmsg(db) : "cannot open");
  sqlite3_free(error);
  sqlite3_close(db);
  if (!ok) throw std::runtime_error(path + ": " + message);
}

std::vector<std::string> keysAnyReaderGets(const std::string& path) {
  sqlite3* db = nullptr;
  sqlite3_stmt* st = nullptr;
  std::vector<std::string> keys;
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(db, "SELECT key FROM prefs", -1, &st, nullptr);
  if (rc == SQLITE_OK) {
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
      // Built from a plain char pointer, so a key with a NUL byte inside is cut there.
      keys.emplace_back(text ? text : "");
    }
  }
  // The statement must be finalized first: sqlite3_close refuses a connection that still has one.
  sqlite3_finalize(st);
  sqlite3_close(db);
  // Only SQLITE_DONE means the scan reached its end; after any other result the partial list is
  // dropped.
  if (rc != SQLITE_DONE) keys.clear();
  return keys;
}

// fork() returns twice: the parent gets the child's id, or -1 on failure, and goes on; the child
// gets 0, and _exit ends it once the body returns.
ChildProcess::ChildProcess(const std::function<int()>& body) : m_pid(fork()) {
  // No exit handlers of the test runner in the child.
  if (m_pid == 0) _exit(body());
}

// Killing comes first, since waiting for a child that is still running could block forever.
ChildProcess::~ChildProcess() {
  kill();
  wait();
}

// After reaping, the system may give the id to another process, and an id of -1 would signal every
// process it may; both are kept out.
void ChildProcess::kill() {
  if (m_pid > 0 && !m_reaped) ::kill(m_pid, SIGKILL);
}

// Once the child is reaped, later calls return the stored status without waiting again.
int ChildProcess::wait() {
  if (m_pid > 0 && !m_reaped && waitpid(m_pid, &m_status, 0) == m_pid) m_reaped = true;
  return m_status;
}

ChildOutput runInChild(const std::function<std::string()>& body, unsigned timeoutSeconds) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  ChildProcess child([&] {
    close(fds[0]);
    // SIGALRM's default action ends the child, so a timeout shows as a signal death, not a normal
    // exit, and sets `failed`.
    if (timeoutSeconds) alarm(timeoutSeconds);
    const std::string text = body();
    std::size_t done = 0;
    // write() may take only part of the text, so the loop goes on from where it stopped.
    while (done < text.size()) {
      const ssize_t n = write(fds[1], text.data() + done, text.size() - done);
      if (n <= 0) return 2;
      done += static_cast<std::size_t>(n);
    }
    return 0;
  });
  // The parent must close its write end, or read() would never see the end of the pipe.
  close(fds[1]);
  ChildOutput out;
  char buffer[4096];
  ssize_t n;
  // Reading comes before waiting: a child with more text than the pipe holds would otherwise block
  // in write() while the parent blocks in wait().
  while ((n = read(fds[0], buffer, sizeof buffer)) > 0) {
    out.text.append(buffer, static_cast<std::size_t>(n));
  }
  close(fds[0]);
  const int status = child.wait();
  out.failed = !child.started() || !WIFEXITED(status) || WEXITSTATUS(status) != 0;
  return out;
}

}  // namespace rl::test
