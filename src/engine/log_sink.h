// Where the debug log goes: kept line by line for tests and the executable,
// optionally echoed as it is written.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace rl {

class LogSink {
 public:
  void write(std::string line);
  const std::vector<std::string>& lines() const { return m_lines; }
  void clear() { m_lines.clear(); }
  bool contains(const std::string& line) const;
  size_t count(const std::string& line) const;
  // Called for every line as it is written (printing, log files).
  void setListener(std::function<void(const std::string&)> f) { m_listener = std::move(f); }

 private:
  std::vector<std::string> m_lines;
  std::function<void(const std::string&)> m_listener;
};

}  // namespace rl
