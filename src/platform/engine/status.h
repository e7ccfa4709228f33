// The outcome of an operation that can fail with a message: success, or the
// message for the user naming what is wrong and where.
//
//   rl::Status readScene(...) {
//     if (bad) return rl::Status::failure("scene 'X': expected an array");
//     return {};
//   }
//   if (rl::Status s = readScene(...); !s) log(s.error());
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace rl {

class Status {
 public:
  Status() = default;  // success
  static Status failure(std::string message) { return Status(std::move(message)); }

  bool ok() const { return !m_failed; }
  explicit operator bool() const { return ok(); }
  // The message of a failure; empty on success.
  const std::string& error() const { return m_error; }
  // The same outcome, a failure's message led by `prefix` ("element 2: " + message).
  Status within(std::string_view prefix) const& { return ok() ? Status() : failure(std::string(prefix) + m_error); }

 private:
  explicit Status(std::string message) : m_failed(true), m_error(std::move(message)) {}
  bool m_failed = false;
  std::string m_error;
};

}  // namespace rl
