#include "state/static_variables.h"

#include "state/state_fields.h"

void StaticVariables::restoreStartValues() {
  // Every field starts false, 0 or not set, so the table of fields is the
  // one list to walk.
  for (const StateField& f : stateFields())
    std::visit([](auto* field) { *field = {}; }, f.value);
}
