"""What the game sounds like, in one place: each vehicle's engine, the tyres
and knocks every vehicle shares, the music loops of the menus and the drive,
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

# name: (clip numbers, (idle rpm, red line rpm, gears)). A small four for the
# hatchback, smoother sixes for the sedan-sized and SUV bodies, a lumpy V8
# with gear whine for the fast car, rough diesels for the army and green
# jeeps, V8 and straight-six jeeps between.
ENGINES = {
    "Car01": (dict(cylinders=4, tone=200, tone2=650, rough=0.12, hiss=0.25), (900, 6500, 5)),
    "Car02": (dict(cylinders=4, tone=175, tone2=560, rough=0.10, hiss=0.2), (800, 6200, 5)),
    "Car03": (dict(cylinders=6, tone=150, tone2=480, rough=0.2, hiss=0.2), (750, 5500, 5)),
    "FastCar": (dict(cylinders=8, tone=140, tone2=470, rough=0.15, hiss=0.15, burble=0.55, whine=0.5), (950, 7500, 6)),
    "BlackSUV": (dict(cylinders=6, tone=130, tone2=420, rough=0.1, hiss=0.15), (700, 5200, 6)),
    "RedSUV": (dict(cylinders=6, tone=145, tone2=500, rough=0.12, hiss=0.18), (750, 5600, 6)),
    "GreenJeep": (dict(cylinders=4, tone=120, tone2=880, rough=0.45, hiss=0.4), (750, 4800, 5)),
    "RedJeep": (dict(cylinders=6, tone=135, tone2=600, rough=0.3, hiss=0.25), (700, 5200, 5)),
    "BlueJeep": (dict(cylinders=8, tone=125, tone2=450, rough=0.25, hiss=0.2, burble=0.35), (700, 5500, 5)),
    "ArmyJeep": (dict(cylinders=4, tone=100, tone2=950, rough=0.6, hiss=0.5), (650, 4200, 4)),
}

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


def vehicle_sounds(name, root):
    """The engine, tyres and knocks of the player's vehicle `name` (its template root)."""
    numbers, (idle, redline, gears) = ENGINES[name]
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


def rain_sound():
    """The rain cycle's loop (tag "RainSound"), which the cycle starts and stops."""
    return Obj("RainSound", tag="RainSound", pos=[0, 0, 0]).add(
        "AudioSource", clip=sound("rain_loop", "rain", 8.0), loop=True, playOnAwake=False, volume=RAIN_VOLUME)


def drive_music():
    """The drive's music loop, and the stored sound switch for a run that starts here."""
    music = _loop("Music", sound("drive_music", "drive_tune", 8.0), DRIVE_MUSIC_VOLUME)
    music.add("SoundSwitchAtStart")
    return music


def menu_music(first_scene=False):
    """The menus' music loop; `first_scene`: a run may start in this scene straight away."""
    music = _loop("Music", sound("menu_music", "menu_tune", 8.0), MENU_MUSIC_VOLUME)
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
