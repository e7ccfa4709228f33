/*
 * Stores log lines in order and finds them by exact match of the whole line.
 */
#include "engine/log_sink.h"

#include <algorithm>

namespace rl {

void LogSink::write(std::string line) {
  // The listener runs first because the line is moved away below.
  if (m_listener) m_listener(line);
  m_lines.push_back(std::move(line));
}

bool LogSink::contains(const std::string& line) const {
  return std::find(m_lines.begin(), m_lines.end(), line) != m_lines.end();
}

size_t LogSink::count(const std::string& line) const {
  return static_cast<size_t>(std::count(m_lines.begin(), m_lines.end(), line));
}

}  // namespace rl
