/*
 * Polls the mouse every frame and, when the button is released over Btn_Sound, flips the shared
 * Sound flag, the picture and the listener volume together. The picture is drawn on this object's
 * own screen texture, while the click is tested against Btn_Sound, which may be another object.
 */
#include "frontend/sound_control.h"

#include "platform/audio.h"
#include "platform/input.h"

void SoundControl::reflect(rl::ClassBuilder<SoundControl>& c) {
  c.field("Btn_Sound", &SoundControl::Btn_Sound)
      .field("Sound_Off_Texture", &SoundControl::Sound_Off_Texture)
      .field("Sound_On_Texture", &SoundControl::Sound_On_Texture);
}

void SoundControl::showPicture(const rl::Texture& picture) {
  if (rl::ScreenTexture* own = getComponent<rl::ScreenTexture>()) {
    own->setTexture(picture);
  } else if (!m_reportedNoTexture) {
    // showPicture runs every frame, so the flag keeps a missing texture from filling the log.
    m_reportedNoTexture = true;
    rl::Debug::logError(*this, "the object has no screen texture to show the sound state");
  }
}

// If sound was switched off in an earlier scene, the first update replaces this picture.
void SoundControl::start() { showPicture(Sound_On_Texture); }

// Shown anew each frame because Sound is static: a click handled by another instance appears here
// too.
void SoundControl::update() {
  showPicture(Sound ? Sound_On_Texture : Sound_Off_Texture);
  if (rl::Input::getMouseButtonUp(0)) MouseButtonClick(rl::Input::mousePosition());
}

void SoundControl::MouseButtonClick(rl::Vec3 MousePosi) {
  if (!Btn_Sound || !Btn_Sound->hitTest({MousePosi.x, MousePosi.y}) || !Btn_Sound->gameObject().activeInHierarchy())
    return;
  if (Sound) {
    Sound = false;
    showPicture(Sound_Off_Texture);
    rl::AudioListener::setVolume(0);
    rl::Debug::log("Sound Off");
  } else {
    Sound = true;
    showPicture(Sound_On_Texture);
    rl::AudioListener::setVolume(1);
    rl::Debug::log("Sound On");
  }
}
