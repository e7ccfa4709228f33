// The advert service as the game sees it. Every call returns at once and
// never waits on an advert or the network; the game goes on under an advert.
#pragma once

#include <string_view>

#include "platform/adverts/advert_startup.h"

namespace rl {

struct Adverts {
  // Asks for a full-screen advert at a named placement ("menu",
  // "busselection", "levelfail", "levelcomplete", "pause").
  static void requestInterstitial(std::string_view placement);
  // Opens the publisher's page in the device's store or browser.
  static void openStorePage();
};

}  // namespace rl
