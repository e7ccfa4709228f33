/*
 * Records advert requests and store page openings for the running world. Requests are checked
 * against a fixed list of placements, and a new store address must pass isSafeUrl() before it
 * replaces the old one. Opening the page goes through the replaceable opener, and a failure there
 * is logged, not returned.
 */
#include "engine/adverts/advert_service.h"

#include <array>

namespace rl {

namespace {
constexpr std::array<std::string_view, 5> kPlacements = {"menu", "busselection", "levelfail", "levelcomplete",
                                                         "pause"};
}

AdvertService::AdvertService(World& world) : m_world(world), m_opener(std::make_unique<RecordingUrlOpener>()) {}

bool AdvertService::isServedPlacement(std::string_view placement) {
  for (std::string_view p : kPlacements)
    if (p == placement) return true;
  return false;
}

bool AdvertService::isSafeUrl(std::string_view url) {
  if (url.size() > 2048) return false;
  const bool scheme = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("market://");
  if (!scheme) return false;
  // The bytes are read as unsigned: where char is signed, bytes from 0x80 up would be negative and
  // be refused as control characters.
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7f) return false;
  return url.find("://") + 3 < url.size();
}

void AdvertService::requestInterstitial(std::string_view placement) {
  const bool served = isServedPlacement(placement);
  // An unserved placement is recorded too, marked served = false.
  m_requests.push_back({m_world.time().frameCount, std::string(placement), served});
  if (!served)
    m_world.log().write("[error] advert placement '" + std::string(placement) +
                        "' is not one the advert service serves; no advert");
}

bool AdvertService::setStorePageUrl(std::string url) {
  if (!isSafeUrl(url)) {
    m_world.log().write("[error] store page address '" + url +
                        "' refused: it must be an http, https or market address without blanks or control "
                        "characters; keeping '" + m_storePage + "'");
    return false;
  }
  m_storePage = std::move(url);
  return true;
}

void AdvertService::openStorePage() {
  // Recorded before the opener runs, so the list also holds openings that failed.
  m_storeOpens.push_back(m_storePage);
  if (!m_opener->open(m_storePage))
    m_world.log().write("[error] could not start the opener for the store page '" + m_storePage + "'");
}

}  // namespace rl
