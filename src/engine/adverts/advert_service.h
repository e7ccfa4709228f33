// The advert service of the running world. Requests return at once and are
// recorded; no advert network is reached. The store page address is a
// setting; opening it goes through the opener (recording by default).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/adverts/url_opener.h"
#include "engine/world.h"

namespace rl {

struct AdvertRequest {
  uint64_t frame = 0;
  std::string placement;
  bool served = true;  // false for a placement the service does not serve
};

class AdvertService final : public Service {
 public:
  static constexpr const char* kDefaultStorePage = "https://play.google.com/store/apps/developer?id=Ridgeline";

  explicit AdvertService(World& world);

  void requestInterstitial(std::string_view placement);
  void openStorePage();

  const std::string& storePageUrl() const { return m_storePage; }
  // Sets the address; an unsafe one (empty, not http(s) or market, blanks or
  // control characters) is refused with an error and the old one kept.
  bool setStorePageUrl(std::string url);
  void setOpener(std::unique_ptr<UrlOpener> opener) { m_opener = std::move(opener); }
  UrlOpener& opener() { return *m_opener; }

  const std::vector<AdvertRequest>& requests() const { return m_requests; }
  // Store page opens asked for, with the address handed on.
  const std::vector<std::string>& storeOpens() const { return m_storeOpens; }
  static bool isServedPlacement(std::string_view placement);
  static bool isSafeUrl(std::string_view url);

 private:
  World& m_world;
  std::string m_storePage = kDefaultStorePage;
  std::unique_ptr<UrlOpener> m_opener;
  std::vector<AdvertRequest> m_requests;
  std::vector<std::string> m_storeOpens;
};

}  // namespace rl
