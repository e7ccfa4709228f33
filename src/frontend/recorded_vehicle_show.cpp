/*
 * On its first update, passes a recorded vehicle choice to whichever of the two displays exists,
 * then stays idle.
 */
#include "frontend/recorded_vehicle_show.h"

#include "frontend/car_display.h"
#include "progression/unlock_text.h"
#include "state/static_variables.h"

void RecordedVehicleShow::reflect(rl::ClassBuilder<RecordedVehicleShow>&) {}

void RecordedVehicleShow::update() {
  if (m_done) return;
  // Set before the selection check, so a vehicle recorded later in this scene is not picked up.
  m_done = true;
  if (!StaticVariables::sv_carSelected) return;
  // The displays take the stored number plus one: a stored 0 is passed as 1.
  const int carNumber = StaticVariables::sv_carSelectedNumber + 1;
  if (CarDisplay::mscript_carShow) CarDisplay::mscript_carShow->CarShow(carNumber);
  if (UnlockText::mscript_lockText) UnlockText::mscript_lockText->TextChange(carNumber);
}
