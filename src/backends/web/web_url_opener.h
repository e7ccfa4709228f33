// Opens an address in a new tab of the browser (the store page of "More").
#pragma once

#include "engine/adverts/url_opener.h"

namespace rl {

class WebUrlOpener final : public UrlOpener {
 public:
  bool open(const std::string& url) override;
};

}  // namespace rl
