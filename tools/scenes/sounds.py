"""What the game sounds like, in one place: the engine of each vehicle (its
numbers are its row in assets/design/vehicles.toml), the tyres and knocks
every vehicle shares, the music loops of the menus and the drive,
the wind and birds of the open world, and the volumes they play at.

Every sound here is made by the game's own generator from its kind and
numbers (sounds.json); nothing is a recording. Volumes are set so the whole
mix stays below full scale with headroom: loops sit low, the one-shots that
tell the player something (the level clips, a diamond) play over them."""
from scenelib import Obj, sound

# Each engine has two clips, made at a low and a high rate, each a whole
# number of engine cycles (two turns of the crank) long so the loop joins
# seamlessly: 6 x 120 / 1500 s and 18 x 120 / 4500 s.
CLIP_RPM = 1500
HIGH_CLIP_RPM = 4500
ENGINE_SECONDS = 0.48

ENGINE_IDLE_VOLUME = 0.28
ENGINE_FULL_VOLUME = 0.5
SKID_VOLUME = 0.65
GRAVEL_VOLUME = 0.22
IMPACT_VOLUME = 0.9
DRIVE_MUSIC_VOLUME = 0.2
MENU_MUSIC_VOLUME = 0.32
WIND_VOLUME = 0.18
BIRDS_VOLUME = 0.14
RAIN_VOLUME = 0.35


def _loop(name, clip, volume, play=True):
    return Obj(name, pos=[0, 0, 0]).add("AudioSource", clip=clip, loop=True, playOnAwake=play, volume=volume)


def vehicle_sounds(vehicle, root):
    """The engine, tyres and knocks of the player's `vehicle` (a row of vehicles.toml) on its template root."""
    name, numbers, (idle, redline, gears) = vehicle.name, vehicle.engine, vehicle.revs
    low = sound("engine_" + name.lower(), "engine", ENGINE_SECONDS, rpm=CLIP_RPM, **numbers)
    high = sound("engine_" + name.lower() + "_high", "engine", ENGINE_SECONDS, rpm=HIGH_CLIP_RPM, **numbers)
    engine = root.child(_loop("EngineSound", low, ENGINE_IDLE_VOLUME))
    engine_high = root.child(_loop("EngineSoundHigh", high, 0))
    root.add("EngineSound", mscript_source=engine.ref(), mscript_high=engine_high.ref(), mf_clipRpm=CLIP_RPM,
             mf_highClipRpm=HIGH_CLIP_RPM, mf_idleRpm=idle, mf_redlineRpm=redline, mi_gears=gears,
             mf_idleVolume=ENGINE_IDLE_VOLUME, mf_fullVolume=ENGINE_FULL_VOLUME)
    # The tyre loops run silent until the tyres slide or roll on dirt.
    skid = root.child(_loop("SkidSound", sound("tyre_skid", "skid", 1.0, tone=880), 0))
    gravel = root.child(_loop("GravelSound", sound("tyre_gravel", "gravel", 1.0, density=520), 0))
    root.add("TyreSound", mscript_skid=skid.ref(), mscript_gravel=gravel.ref(), mf_skidVolume=SKID_VOLUME,
             mf_gravelVolume=GRAVEL_VOLUME)
    root.add("ImpactSound", mclip_impact=sound("vehicle_impact", "impact", 0.7), mf_volume=IMPACT_VOLUME)


TRAFFIC_ENGINE_VOLUME = 0.3


def traffic_engine(car):
    """The engine of a traffic vehicle (its template root), heard as it comes near."""
    clip = sound("engine_traffic", "engine", ENGINE_SECONDS, rpm=CLIP_RPM, cylinders=4, tone=165, tone2=540, rough=0.15,
                 hiss=0.2)
    engine = car.child(_loop("EngineSound", clip, 0))
    car.add("PassingEngine", mscript_source=engine.ref(), mf_volume=TRAFFIC_ENGINE_VOLUME)


def rain_sound():
    """The rain cycle's loop (tag "RainSound"), which the cycle starts and stops."""
    return Obj("RainSound", tag="RainSound", pos=[0, 0, 0]).add(
        "AudioSource", clip=sound("rain_loop", "rain", 8.0), loop=True, playOnAwake=False, volume=RAIN_VOLUME)


def _music(clip, volume):
    """A music loop that carries on from the scene before when that played it too."""
    music = _loop("Music", clip, volume, play=False)
    music.add("MusicCarryOver")
    return music


def drive_music():
    """The drive's music loop, and the stored sound switch for a run that starts here."""
    music = _music(sound("drive_music", "drive_tune", 8.0), DRIVE_MUSIC_VOLUME)
    music.add("SoundSwitchAtStart")
    return music


def menu_music(first_scene=False):
    """The menus' music loop; `first_scene`: a run may start in this scene straight away."""
    music = _music(sound("menu_music", "menu_tune", 8.0), MENU_MUSIC_VOLUME)
    if first_scene:
        music.add("SoundSwitchAtStart")
    return music


def ambience(switch=None):
    """Wind and birds, on while the ambient-sound setting is: `switch` is the
    settings panel's switch where the scene has one."""
    group = Obj("Ambience", pos=[0, 0, 0])
    wind = group.child(_loop("Wind", sound("ambience_wind", "wind", 6.0), WIND_VOLUME))
    birds = group.child(_loop("Birds", sound("ambience_birds", "birds", 9.0), BIRDS_VOLUME))
    fields = {"msources": [wind.ref(), birds.ref()]}
    if switch is not None:
        fields["mscript_switch"] = switch.ref()
    group.add("AmbienceSwitch", **fields)
    return group
