// The static Adverts facade, forwarding to the running world's advert service.
#include "engine/adverts/advert_service.h"
#include "platform/adverts.h"

namespace rl {

namespace {
AdvertService* adverts() {
  World* w = World::currentOrNull();
  return w ? w->service<AdvertService>() : nullptr;
}
}  // namespace

void Adverts::requestInterstitial(std::string_view placement) {
  if (AdvertService* a = adverts()) a->requestInterstitial(placement);
}

void Adverts::openStorePage() {
  if (AdvertService* a = adverts()) a->openStorePage();
}

}  // namespace rl
