// Shares a run from the browser: the page's share sheet where the browser has one, else the
// address copied to the clipboard; the page keeps the last address for automation to read.
#pragma once

#include <string>

#include "platform/share.h"

namespace rl {

class WebShareTarget final : public ShareTarget {
 public:
  explicit WebShareTarget(std::string page) : m_page(std::move(page)) {}
  std::string share(const SharedRun& run) override;
  std::string page() const override { return m_page; }

 private:
  std::string m_page;
};

}  // namespace rl
