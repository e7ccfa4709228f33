#include "backends/web/web_url_opener.h"

#include <emscripten/emscripten.h>

#include "engine/adverts/advert_service.h"

// A new tab that cannot reach back into the game's page.
EM_JS(int, rl_web_open_tab, (const char* url), {
  var w = window.open(UTF8ToString(url), "_blank", "noopener,noreferrer");
  return w === null ? 0 : 1;
});

namespace rl {

bool WebUrlOpener::open(const std::string& url) {
  if (!AdvertService::isSafeUrl(url)) return false;
  // With "noopener" the browser hands back no window even when it opened one.
  rl_web_open_tab(url.c_str());
  return true;
}

}  // namespace rl
