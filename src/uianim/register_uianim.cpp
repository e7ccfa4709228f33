/*
 * Pairs each user-interface animation component with the string that scene data names it by and
 * hands the pairs to the engine's class registry. It keeps no state. A new component needs its
 * header among the includes and its own line in the function.
 */
#include "uianim/portrait_hint.h"
#include "uianim/register_uianim.h"
#include "platform/engine.h"
#include "uianim/back_ground_load.h"
#include "uianim/button_anims.h"
#include "uianim/completeanim.h"
#include "uianim/failanm.h"
#include "uianim/gui_texture_animation.h"
#include "uianim/gui_texture_resolution.h"
#include "uianim/held_look.h"
#include "uianim/menuanim.h"
#include "uianim/modeselanim.h"
#include "uianim/move_ui_base.h"
#include "uianim/panel_switch.h"
#include "uianim/parallax.h"
#include "uianim/show_along.h"
#include "uianim/ui_parent.h"
#include "uianim/uv_mapping.h"

namespace game {

// Every behaviour class of this subsystem, by the name scene data uses.
void registerUianimClasses() {
  // The compiler checks the type but not the string, so a misspelt name still builds. When a class
  // is renamed in C++, its string has to stay as it is, or scene data that holds the old name
  // stops matching.
  rl::registerClass<MoveUIBase>("MoveUIBase");
  rl::registerClass<PortraitHint>("PortraitHint");
  rl::registerClass<UIparent>("UIparent");
  rl::registerClass<ButtonAnims>("ButtonAnims");
  rl::registerClass<completeanim>("completeanim");
  rl::registerClass<failanm>("failanm");
  rl::registerClass<Modeselanim>("Modeselanim");
  rl::registerClass<menuanim>("menuanim");
  rl::registerClass<GuiTextureResolution>("GuiTextureResolution");
  rl::registerClass<GuiTextureAnimation>("GuiTextureAnimation");
  rl::registerClass<BackGroundLoad>("BackGroundLoad");
  rl::registerClass<Parallax>("Parallax");
  rl::registerClass<UVMapping>("UVMapping");
  rl::registerClass<PanelSwitch>("PanelSwitch");
  rl::registerClass<ShowAlong>("ShowAlong");
  rl::registerClass<HeldLook>("HeldLook");
}

}  // namespace game
