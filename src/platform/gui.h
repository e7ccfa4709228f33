// The screen-space GUI as the game sees it: screen textures and texts,
// immediate-mode drawing, and the elements of the button-based screens.
#pragma once

#include "platform/gui/button.h"
#include "platform/gui/dropdown.h"
#include "platform/gui/immediate.h"
#include "platform/gui/label.h"
#include "platform/gui/op_binding.h"
#include "platform/gui/screen_text.h"
#include "platform/gui/screen_layout.h"
#include "platform/gui/screen_texture.h"
#include "platform/gui/text_anchor.h"
#include "platform/gui/text_metrics.h"
#include "platform/gui/texture.h"
#include "platform/gui/toggle.h"
#include "platform/gui/ui_element.h"
#include "platform/gui/ui_image.h"
