"""The front end as data: the start-up splash, the button-based menu chain
("Menu", "ModeSelection", "CarSelection"), the screen-texture menu
"MainMenu" with its showcase camera and turntable, and "LoadingScene".

Screens are laid out on the design screen of 1280 x 800 pixels, measured
from the bottom left. Buttons of the button-based screens are named after
the operation they are bound to; screen-texture buttons after their entry
in the click dispatcher's table."""
import math

from scenelib import Obj, anchored, image_effects, mesh, picture, sound, write_scene
from scenelib import write_template as scenelib_write_template
import sounds
import terrain
import vehicles
import world_scenes

W, H = 1280, 800

# ---------------------------------------------------------------- helpers

def look_euler(frm, to):
    """Euler angles (degrees) of a view from `frm` towards `to`: yaw about y, pitch down about x."""
    dx, dy, dz = (to[i] - frm[i] for i in range(3))
    yaw = math.degrees(math.atan2(dx, dz))
    pitch = math.degrees(math.atan2(-dy, math.hypot(dx, dz)))
    return [round(pitch, 3), round(yaw, 3), 0]


def camera(name="MainCamera", pos=(0, 0, 0), look_at=None, background=(0.35, 0.55, 0.8, 1), fov=50, extra=None):
    rot = look_euler(pos, look_at) if look_at else [0, 0, 0]
    cam = Obj(name, tag="MainCamera", pos=list(pos), rot=rot)
    cam.add("Camera", backgroundColor=list(background), fieldOfView=fov, nearClip=0.1, farClip=2000)
    cam.add("AudioListener")
    return cam


def sun(intensity=1.0):
    return Obj("Sun", pos=[0, 30, 0], rot=[50, -30, 0]).add("Light", intensity=intensity, color=[1, 0.97, 0.9])


def tex(name, pic, w, h, cx, cy, z=1.0, tag=None, active=True, alpha=None, parent_at=(0, 0, 0), anchor=None,
        drawn=None):
    """A screen texture of a w x h picture centred at (cx, cy) design pixels,
    fitted to the screen (or held by `anchor`, see anchored) and drawn at
    `drawn` (w, h) when that differs from the picture's size; `parent_at` is
    the design-pixel place of the group it is put under, so its position is
    local to that group."""
    px, py, pz = parent_at
    picture(pic, w, h)
    w, h = drawn or (w, h)
    o = Obj(name, tag=tag, active=active, scale=[0, 0, 1],
            pos=[(cx - w / 2 - px) / W, (cy - h / 2 - py) / H, z - pz])
    fields = {"texture": pic, "pixelInset": [0, 0, w, h]}
    if alpha is not None:
        fields["color"] = [0.5, 0.5, 0.5, alpha]
    o.add("ScreenTexture", **fields).add("GuiTextureResolution")
    return anchored(o, anchor)


def group(name, x=0, y=0, z=0, active=True, anchor=None):
    """An empty parent that moves its screen textures together; (x, y) in design pixels."""
    o = Obj(name, pos=[x / W, y / H, z], active=active)
    o.at = (x, y, z)
    return anchored(o, anchor)


def text(name, txt, cx, cy, z=5.0, anchor="MiddleCenter", size=24, color=(1, 1, 1, 1), active=True, held=None):
    """A text whose `anchor` point is at (cx, cy); `held` holds it to a part of the screen (see anchored)."""
    o = Obj(name, pos=[cx / W, cy / H, z], active=active)
    o.add("ScreenText", text=txt, anchor=anchor, alignment=anchor, fontSize=size, color=list(color))
    return anchored(o, held)


def rect(cx, cy, w, h):
    return [cx - w / 2, cy - h / 2, w, h]


def binding(target, op, component=None, arg=None):
    b = {"target": target.ref(), "op": op}
    if component:
        b["component"] = component
    if arg is not None:
        b["arg"] = arg
    return b


def image(name, pic, w, h, cx, cy, active=True, anchor=None, cover=False):
    """A picture of the button-based screens."""
    o = Obj(name, active=active)
    o.add("Image", rect=rect(cx, cy, w, h), sprite=picture(pic, w, h))
    return anchored(o, anchor, cover)


def button(name, pic, w, h, cx, cy, bindings, active=True, anchor=None):
    """A button of the button-based screens with its picture; a click runs `bindings`."""
    o = Obj(name, active=active)
    o.add("Image", rect=rect(cx, cy, w, h), sprite=picture(pic, w, h))
    o.add("Button", rect=rect(cx, cy, w, h), onClick=bindings)
    return anchored(o, anchor)


def menu_button(name, pic, w, h, cx, cy, actions, anchor=None):
    """A button bound to the menubtns operation of its own name."""
    return button(name, pic, w, h, cx, cy, [binding(actions, name, "menubtns")], anchor=anchor)


def label(name, txt, cx, cy, w=300, h=40, size=22, color=(1, 1, 1, 1), align="MiddleCenter"):
    return Obj(name).add("Label", rect=rect(cx, cy, w, h), text=txt, fontSize=size, color=list(color), alignment=align)


def sound_switch(cx, cy, anchor):
    """The sound button of both front ends: its switch keeps "Sound" in the
    store and shows one of two indicators, so it reads the same wherever
    the player switched it."""
    snd = anchored(Obj("SwitchSound"), anchor)
    snd.add("Image", rect=rect(cx, cy, 120, 120), sprite=picture("Btn_Sound", 120, 120))
    on = snd.child(image("SoundOnIcon", "Tick_On", 48, 48, cx + 45, cy + 45))
    off = snd.child(image("SoundOffIcon", "Cross_Off", 48, 48, cx + 45, cy + 45, active=False))
    snd.add("SoundOnOffCanvas", onTexture=on.ref(), OffTexture=off.ref())
    snd.add("Button", rect=rect(cx, cy, 120, 120), onClick=[binding(snd, "SwitchSound", "SoundOnOffCanvas")])
    return snd


def sounds_registry():
    """The shared one-shot clips, the same in every scene."""
    return world_scenes.sounds_manager()


def showcase_mesh(spec):
    """The model a vehicle is shown with in the menu: its own, wheels included."""
    body = spec.body_mesh
    return body[:-len("Body")] if body.endswith("Body") else body


def showcase_model(spec, name, pos=(0, 0, 0), rot=(0, 0, 0), active=True):
    """A vehicle's looks alone, in its colour: no physics and no tags, so
    nothing takes it for the player's vehicle."""
    o = Obj(name, pos=list(pos), rot=list(rot), active=active)
    o.add("MeshFilter", mesh=mesh(showcase_mesh(spec)))
    o.add("MeshRenderer", material={"name": spec.name, "color": list(spec.colour) + [1]}, castShadows=True)
    return o


def vehicle_parts(spec, keep_root):
    """A vehicle of the vehicle table reduced to the root components in
    `keep_root`, its body collider and its wheels, drawn by its showcase
    model: the menu shows vehicles, it does not drive them."""
    root = vehicles.vehicle(spec)
    root.components = [c for c in root.components if c["type"] in keep_root]
    root.children = [c for c in root.children if c.name == "Body" or c.name.startswith("Wheel")]
    for wheel in root.children:
        wheel.children = []
        for c in wheel.components:
            c.get("fields", {}).pop("visual", None)
    root.child(showcase_model(spec, "Model"))
    return root


def turntable(models_at=(0, 0, 0), first_shown=1):
    """The platform and the ten vehicle models on it, with the CarDisplay that
    keeps one shown; returns (turntable object, platform, models)."""
    x, y, z = models_at
    platform = Obj("Platform", pos=[x, y, z], scale=[7.5, 0.3, 7.5])
    platform.add("MeshFilter", mesh=mesh("Cylinder")).add(
        "MeshRenderer", material={"name": "Platform", "color": [0.25, 0.27, 0.3, 1]})
    models = [showcase_model(spec, "Model" + spec.name, (x, y + 0.15, z), (0, 210, 0), i + 1 == first_shown)
              for i, spec in enumerate(vehicles.VEHICLES)]
    table = Obj("Turntable", pos=[x, y, z])
    table.add("CarDisplay", mg_carArray=[m.ref() for m in models], mt_platform=platform.ref())
    return table, platform, models


def backdrop_ground():
    """The showcase's ground: a flat meadow in the open world's hills, drawn as the world's terrain is."""
    g = terrain.menu_ground(Obj)
    g.name = "Ground"
    return g


# ---------------------------------------------------------------- Splash

def splash():
    cam = camera(pos=(0, 0, -10), look_at=(0, 0, 0), background=(0.1, 0.12, 0.18, 1))
    # The game's title stands from the first frame; the logo that fades in late lies over it.
    title = tex("SplashTitle", "SplashLogo", 640, 300, 640, 560, z=1.5, anchor="MiddleCenter")
    badge = tex("StoreBadge", "StoreBadge", 420, 130, 640, 80, z=2, anchor="MiddleCenter")
    logo = tex("SplashLogo", "SplashLogo", 640, 300, 640, 560, z=2, anchor="MiddleCenter")
    message = Obj("LoadingText", pos=[0, -2.6, 0]).add("TextMesh", text="Loading.", color=[1, 1, 1, 1],
                                                         fontSize=48, characterSize=0.1, anchor="MiddleCenter")
    # The splash spins its own object about z: a wheel facing the camera turns with it.
    spinner = Obj("Spinner", pos=[0, -0.9, 0], scale=[1.5, 1.5, 1.5])
    spinner.child(Obj("Tyre", rot=[0, 90, 0])).add("MeshFilter", mesh=mesh("Wheel")).add(
        "MeshRenderer", material={"name": "Tyre", "color": [1, 1, 1, 1]})
    spinner.add("PromiseLoading", velorlogo=logo.ref(), plystore=badge.ref(), loadingTxt=message.ref(), thisCam=cam.ref())
    startup = Obj("AdvertStartup").add("AdvertStartup", scene="Menu", delay=1)
    write_scene("Splash", [cam, sun(), title, badge, logo, message, spinner, startup])


# ---------------------------------------------------------------- LoadingScene

def loading_scene():
    cam = camera(background=(0, 0, 0, 1))
    # The backdrop covers the screen in its own shape; held at the top, its painted title stays whole.
    screen = tex("LoadingScreen", "Loading_Title_Screen", W, H, W / 2, H / 2, z=0, tag="BG")
    anchored(screen, "UpperCenter", cover=True)
    # The loader's own screen texture has no picture, so its fitting leaves it be: the held
    # backdrop beside it is what shows.
    frame = Obj("LoadingFrame", pos=[0, 0, 0], scale=[0, 0, 1])
    frame.add("ScreenTexture", pixelInset=[0, 0, W, H]).add("LoadingScene", _loadingScreen=frame.ref())
    frames = [picture("LoadingSpinner%02d" % i, 128, 128) for i in range(1, 9)]
    spin = tex("LoadingSpinner", frames[0], 128, 128, 1140, 110, z=2, anchor="LowerRight")
    spin.add("GuiTextureAnimation", _target=spin.ref(), _loading=frames, delay=0.08, loopAnim=True)
    caption = text("LoadingCaption", "LOADING", 1000, 110, size=30, held="LowerRight")
    write_scene("LoadingScene", [cam, screen, frame, spin, caption])


# ---------------------------------------------------------------- Menu (start screen)

def menu():
    cam = camera(background=(0.2, 0.3, 0.45, 1))
    actions = Obj("MenuButtons").add("menubtns")
    bg = image("Background", "Off_Road_Adventure_Board", W, H, W / 2, H / 2, anchor="MiddleCenter", cover=True)
    title = image("Title", "MenuTitle", 760, 220, 640, 585, anchor="UpperCenter")
    play = menu_button("Play", "BtnPlay", 340, 130, 640, 360, actions, anchor="MiddleCenter")
    more = menu_button("More", "BtnMore", 220, 90, 1120, 80, actions, anchor="LowerRight")
    snd = sound_switch(110, 90, "LowerLeft")
    actions.add("menuanim", title=title.ref(), Play=play.ref(), sound=snd.ref(), more=more.ref())
    write_scene("Menu", [cam, bg, title, play, more, snd, actions, sounds.menu_music()])


# ---------------------------------------------------------------- ModeSelection

def mode_selection():
    cam = camera(background=(0.2, 0.3, 0.45, 1))
    actions = Obj("ModeButtons").add("menubtns")
    bg = image("Background", "Pick_A_Mode_Board", W, H, W / 2, H / 2, anchor="MiddleCenter", cover=True)
    title = image("Title", "ModeTitle", 700, 140, 640, 625, anchor="UpperCenter")
    traffic = menu_button("Traffic", "BtnTraffic", 300, 300, 260, 380, actions, anchor="MiddleCenter")
    free = menu_button("Freemode", "BtnFreeRoam", 300, 300, 640, 380, actions, anchor="MiddleCenter")
    check = menu_button("Checkmode", "BtnCheckPoint", 300, 300, 1020, 380, actions, anchor="MiddleCenter")
    home = menu_button("Home", "BtnHome", 120, 120, 90, 700, actions, anchor="UpperLeft")
    actions.add("Modeselanim", title=title.ref(), trafic=traffic.ref(), freemode=free.ref(), check=check.ref(),
                home=home.ref())
    write_scene("ModeSelection", [cam, bg, title, traffic, free, check, home, actions, sounds.menu_music(True)])


# ---------------------------------------------------------------- shared by both vehicle selections

def selection_texts():
    """The km text (stored distance) and the lock text beside the turntable."""
    km = text("KmText", "", 0.9 * W, 0.92 * H, size=26, held="UpperRight")
    km.add("DisplayDrivenDistance")
    lock = text("LockText", "", 0.19 * W, 0.27 * H, size=24, color=(1, 0.9, 0.3, 1), held="LowerLeft")
    lock.add("UnlockText", _levelDescription=lock.ref())
    return km, lock


# Where a refused drive says why: over the drive button, at the lower right.
NOTICE_X, NOTICE_Y, NOTICE_W, NOTICE_H = 1010, 284, 480, 76


def drive_notice(drive_button, screen_textures, shake):
    """The reason a locked vehicle does not start, shown over the drive button
    when it is pressed, with the button's shake and the refusal sound
    (LockedDriveNotice, bound beside the drive). Pictures of the screen's
    own kind: screen textures in the screen-texture menu, elements in the
    button-based one. Returns the notice's root object."""
    root = anchored(Obj("DriveNotice"), "LowerRight")
    card = root.child(Obj("DriveNoticeCard"))
    if screen_textures:
        card.child(tex("DriveNoticePanel", "notice_panel", NOTICE_W, NOTICE_H, NOTICE_X, NOTICE_Y, z=7, tag="BG"))
        words = card.child(text("DriveNoticeText", "", NOTICE_X, NOTICE_Y, z=8, size=28, color=(1, 0.85, 0.3, 1)))
    else:
        card.child(image("DriveNoticePanel", "notice_panel", NOTICE_W, NOTICE_H, NOTICE_X, NOTICE_Y))
        words = card.child(label("DriveNoticeText", "", NOTICE_X, NOTICE_Y, w=NOTICE_W - 30, h=NOTICE_H - 16, size=28,
                                 color=(1, 0.85, 0.3, 1)))
    root.add("LockedDriveNotice", mg_driveButton=drive_button.ref(), mg_notice=card.ref(), mtext_notice=words.ref(),
             mf_shake=shake, _refused=sound("drive_refused", "fail", 0.5))
    return root


# The idle tweens intro_call may use, one of each kind an object can run at once
# (a new tween ends a running one of its kind on the same object).
INTRO_TWEENS = ({"type": "scaleAdd", "value": [0, 0, 0]}, {"type": "moveTo", "value": [0, 0, 0], "isLocal": True})


def intro_call(obj, op, after=0.2, nth=0):
    """A short idle tween on `obj` whose completion calls `op` on it: the
    scene's own way of starting an operation shortly after it comes up. A
    second call on the same object needs `nth` 1: the kinds do not end each other."""
    obj.add("TweenAnimation", time=after, easeType="linear", onComplete=op, **INTRO_TWEENS[nth])
    return obj


def selection_panel(name, pic, w, h, cx, cy, slide, z=1.5, time=0.6, delay=0.0, anchor=None):
    """A decorative panel that slides in with the vehicle selection ("left",
    "right" or "up" is where it waits)."""
    g = group(name, anchor=anchor)
    g.child(tex(name + "Back", pic, w, h, cx, cy, z=z, tag="BG"))
    fields = {"time": time, "delay": delay, "revdelay": 0, "effectType": "easeOutBack"}
    if slide in ("left", "right"):
        fields.update(xDir=True, left=slide == "left")
    else:
        fields.update(yDir=True, up=slide == "up")
    g.add("MoveUIBase", **fields)
    return g


# ---------------------------------------------------------------- CarSelection (button-based)

# The sky both vehicle selections stand under.
SHOWCASE_SKY = (0.45, 0.62, 0.85, 1)


def car_selection():
    # The same meadow, sky and turntable as the screen-texture menu's vehicle
    # selection: the two front ends are one game.
    cam = image_effects(camera(pos=(0, 2.4, -8.0), look_at=(0, 0.7, 0), background=SHOWCASE_SKY, fov=45))
    table, platform, models = turntable()
    table.add("TweenAnimation", type="scaleAdd", value=[0, 0, 0], time=0.1, easeType="linear", onComplete="ShowCars")
    actions = Obj("CarButtons").add("menubtns")
    progress = Obj("Progress").add("LockCheck")
    km, lock = selection_texts()

    strip = anchored(Obj("VehicleStrip"), "LowerCenter")
    strip.child(image("VehicleStripBack", "Vehicle_Strip_Bar", 1280, 120, 640, 60))
    for n in range(1, 11):
        cx = 64 + (n - 1) * 128
        button = strip.child(menu_button("Car%d" % n, "BtnCar%d" % n, 116, 86, cx, 60, actions))
        # A locked vehicle's button wears a lock in its corner.
        badge = button.child(image("Car%dLock" % n, "Badge_Lock", 40, 40, cx + 40, 82))
        button.add("VehicleLockBadge", mi_carNumber=n, mg_lock=badge.ref())
    drive = menu_button("Drive", "BtnDrive", 240, 100, 1140, 190, actions, anchor="LowerRight")
    # Design pixels: the button's own motion moves it on the screen.
    notice = drive_notice(drive, screen_textures=False, shake=26)
    for c in drive.components:
        if c["type"] == "Button":
            c["fields"]["onClick"].append(binding(notice, "Refused", "LockedDriveNotice"))
    home = menu_button("Home", "BtnHome", 120, 120, 90, 710, actions, anchor="UpperLeft")
    # Pointing at the strip, clear of the lock text above it.
    finger = tex("FingerHint", "FingerHint", 96, 96, 100, 128, z=6, anchor="LowerLeft")

    panels = Obj("CarSelectUI").add("UIparent")
    panels.child(selection_panel("TitleBanner", "Choose_Your_Ride", 600, 100, 640, 740, "up", anchor="UpperCenter"))
    panels.child(selection_panel("LockPanel", "Vehicle_Lock_Panel", 400, 150, 0.19 * W, 0.27 * H + 12, "left", z=1.2,
                                 delay=0.3, anchor="LowerLeft"))

    handler = Obj("MenuHandler").add("MenuHandler", ms_carSelectUI=panels.ref(), mg_vehicleSlider=strip.ref(),
                                     mg_kmText=km.ref(), mg_lockText=lock.ref(), mgui_finger=finger.ref())
    # No showcase camera here: the panels and texts come in shortly after the
    # screen does, by the handler's own steps but without CarSelection, whose
    # reset would drop a vehicle chosen before Home (or in the first moments).
    intro_call(handler, "GameMode")
    intro_call(handler, "CarSelecttionTextShow", after=1.2, nth=1)
    finger.add("TweenAnimation", type="fadeTo", alpha=0, time=0.5, delay=2.2)
    handler.add("RecordedVehicleShow")
    write_scene("CarSelection", [cam, sun(), backdrop_ground(), platform, table] + models +
                [actions, progress, km, lock, strip, drive, notice, home, finger, panels, handler, sounds_registry(),
                 sounds.menu_music(True)])


# ---------------------------------------------------------------- MainMenu (screen textures)

# Where the showcase camera starts, flies and looks.
INTRO_CAM = (-13.0, 4.5, -15.0)
SELECT_CAM = (0.0, 2.4, -8.0)
SELECT_LOOK = (0.0, 0.7, 0.0)
INTRO_CAR_FROM = (-40.0, 0.0, 8.0)
INTRO_CAR_STOP = (-8.0, 0.0, 6.0)
INTRO_CAR_TIME = 5.0
INTRO_CAR_REACH = 0.05  # how far into its stop trigger the vehicle ends its drive


def intro_car():
    """The showcase vehicle that drives in along the road and stops at its
    trigger beside the turntable. Kinematic: the tween moves it, physics only
    reports its body entering the stop trigger."""
    spec = vehicles.by_name("GreenJeep")
    car = vehicle_parts(spec, keep_root=("Rigidbody", "BoxCollider", "VehicleController"))
    car.name = "IntroCar"
    car.pos = list(INTRO_CAR_FROM)
    car.rot = [0, 90, 0]
    for c in car.components:
        if c["type"] == "Rigidbody":
            c["fields"]["isKinematic"] = True
    car.add("TweenAnimation", type="moveTo", value=list(INTRO_CAR_STOP), time=INTRO_CAR_TIME, easeType="easeOutSine")
    # Turning kinematic does not end the drive-in tween, so the trigger waits where the body's nose
    # is as the tween ends (a few centimetres short of it, so the body does reach it).
    body = next(c for c in car.children if c.name == "Body")
    box = next(c for c in body.components if c["type"] == "BoxCollider")
    nose = INTRO_CAR_STOP[0] + body.pos[2] + box["fields"]["size"][2] / 2
    depth = 1.0
    stop = Obj("IntroCarStop", pos=[nose - INTRO_CAR_REACH + depth / 2, 1.0, INTRO_CAR_STOP[2]])
    stop.add("BoxCollider", isTrigger=True, size=[depth, 2.0, 6.0]).add("IntroCarStop")
    return car, stop


def camera_rig():
    """The showcase camera with its follow camera, intro point, look point,
    marker and the flight path "CamCarSelection"."""
    ini = Obj("IniCamPoint", pos=list(INTRO_CAM))
    look = Obj("CarSelectionLook", pos=list(SELECT_LOOK))
    dummy = Obj("CamDummy", pos=list(INTRO_CAM))
    follow_target = Obj("CamFollowTarget", pos=[SELECT_CAM[0], SELECT_CAM[1], 0.0])
    path = Obj("CamCarSelection")
    for i, p in enumerate([INTRO_CAM, (-9.0, 3.8, -13.5), (-4.0, 3.0, -10.5), SELECT_CAM]):
        path.child(Obj("Waypoint%d" % (i + 1), pos=list(p)))
    cam = camera(pos=INTRO_CAM, look_at=(INTRO_CAR_STOP[0], 0.8, INTRO_CAR_STOP[2]), background=SHOWCASE_SKY)
    # Off until the showcase camera switches it on for the first flight.
    cam.add("InCamera", enabled=False, target=follow_target.ref(), smooth=3, distance=-SELECT_CAM[2])
    cam.add("ShowCarIntro", mt_iniCam=ini.ref(), mt_CarSelectionLook=look.ref(), mscript_cam=cam.ref(component="InCamera"),
            mt_dummy=dummy.ref())
    cam.add("MenuCamera")
    return [cam, ini, look, dummy, follow_target, path]


# Pictures of the menu's buttons, by button (the object keeps the click table's name).
MENU_BUTTON_PICTURES = {
    "Btn_Traffic": "Btn_Traffic", "Btn_FreeMode": "Btn_Free_Roam", "Btn_CheckPoint": "Btn_Check_Point",
    "Btn_Drive": "Btn_Drive", "Btn_BackCS": "Btn_Start_Screen", "Btn_HomeMenu": "Btn_Home", "Btn_BackGM": "Btn_Back",
    "Btn_Settings": "Btn_Settings", "Btn_About": "Btn_Credits"}


def menu_tex(name, w, h, cx, cy):
    return tex(name, MENU_BUTTON_PICTURES[name], w, h, cx, cy, z=3)


def mode_and_drive_panels(settings_switch):
    """The sliding panels with the buttons of the click table that belong to
    the menu. The group the showcase camera brings in when its flight ends
    (the mode panel moment): the modes along the top and the menu column on
    the left. The drive button is apart: it enters with the vehicle strip.
    Returns (the group, the drive panel, the refused drive's notice)."""
    panels = Obj("CarSelectUI").add("UIparent")

    modes = group("ModePanel", anchor="UpperCenter")
    modes.child(tex("ModePanelBack", "Game_Modes_Panel", 800, 130, 640, 730, z=1.5, tag="BG"))
    for i, name in enumerate(["Btn_Traffic", "Btn_FreeMode", "Btn_CheckPoint"]):
        modes.child(menu_tex(name, 230, 76, 400 + i * 240, 718))
    modes.add("MoveUIBase", yDir=True, up=True, time=0.6, effectType="easeOutBack")
    panels.child(modes)

    # Two columns, each button tall enough for a thumb. Only buttons that do
    # something are here: the click table's "Btn_Start", "Btn_Levels" and
    # "Btn_MoreGames" do nothing a player would see, so the menu has none.
    side = group("MenuPanel", anchor="MiddleLeft")
    column = ["Btn_BackCS", "Btn_HomeMenu", "Btn_BackGM", "Btn_Settings", "Btn_About"]
    side.child(tex("MenuPanelBack", "Menu_Panel_Short", 280, 270, 145, 460, z=1.5, tag="BG"))
    for i, name in enumerate(column):
        cx, cy = 80 + 130 * (i // 3), 540 - 80 * (i % 3)
        button = side.child(menu_tex(name, 120, 72, cx, cy))
        if name == "Btn_Settings":
            # The dispatcher has nothing to do for it; the button's own click area slides the panel.
            button.child(Obj("SettingsButtonArea")).add("Button", rect=rect(cx, cy, 120, 72), clickOnAnyRelease=True,
                                                        hitArea=True,
                                                        onClick=[binding(settings_switch, "Switch", "PanelSwitch")])
    side.add("MoveUIBase", xDir=True, left=True, time=0.6, delay=0.1, effectType="easeOutBack")
    panels.child(side)

    drive = group("DrivePanel", anchor="LowerRight")
    button = drive.child(menu_tex("Btn_Drive", 240, 96, 1130, 190))
    drive.add("MoveUIBase", xDir=True, time=0.6, delay=0.3, effectType="easeOutBack")
    # Fractions of the screen: how screen textures move.
    notice = drive_notice(button, screen_textures=True, shake=0.02)
    # Beside the dispatcher's "Btn_Drive" (the advert and StartGame): the notice of a refusal.
    button.child(Obj("DriveButtonArea")).add("Button", rect=rect(1130, 190, 240, 96), clickOnAnyRelease=True,
                                             hitArea=True,
                                             onClick=[binding(notice, "Refused", "LockedDriveNotice")])
    return panels, drive, notice


def vehicle_strip():
    """The row of vehicle buttons along the bottom; the row waits below the
    screen until the vehicle selection comes up.
    Returns (the strip, its row)."""
    strip = Obj("VehicleSlider")
    row = strip.child(group("StripRow", anchor="LowerCenter"))
    row.child(tex("VehicleStripBack", "Vehicle_Strip_Bar", 1280, 120, 640, 60, z=1.5, tag="BG"))
    for n in range(1, 11):
        name, cx = "Btn_Car%02d" % n, 163 + (n - 1) * 106
        button = row.child(tex(name, name, 104, 84, cx, 60, z=3))
        # A locked vehicle's button wears a lock in its corner; tagged "BG", it takes no clicks.
        badge = row.child(tex(name + "Lock", "Badge_Lock", 40, 40, cx + 34, 80, z=3.5, tag="BG"))
        button.add("VehicleLockBadge", mi_carNumber=n, mg_lock=badge.ref())
    # All ten fit on the row: no slide arrows (the click table gives them nothing to do).
    row.add("MoveUIBase", yDir=True, time=0.6, effectType="easeOutBack")
    return strip, row


# The settings panel and the credits shown in its place: a 330 x 330 picture
# drawn 380 x 480 at the right; its title band covers the top 60 / 330 of it.
# Each switch and list is a thumb's size on a tablet too (68 design pixels). The
# four switches stand two by two, each with its caption under it, so the panel
# stays between the mode bar and the DRIVE button below it.
PANEL_X, PANEL_Y, PANEL_W, PANEL_H = 1085, 455, 380, 480
PANEL_BAND = PANEL_H * 60 / 330
ROW_PITCH, ROW_H, ROW_GAP = 72, 68, 15
CAPTION_H = 24                      # a switch's caption, under it
SWITCH_XS = (PANEL_X - 95, PANEL_X + 95)  # the middles of the two switch columns


def settings_rows():
    """The y of each row's middle, top to bottom: the two rows of switches, then the two
    lists; a gap under the title band."""
    top = PANEL_Y + PANEL_H / 2 - PANEL_BAND - ROW_GAP - ROW_H / 2
    second = top - ROW_H - CAPTION_H
    first_list = second - ROW_H / 2 - CAPTION_H - 6 - ROW_H / 2
    return [top, second, first_list, first_list - ROW_PITCH]


def _switch(panel, name, caption, x, y, changed):
    """One switch of the settings panel at (x, y), its caption under it, calling `changed`."""
    panel.child(label(name + "Label", caption, x, y - ROW_H / 2 - CAPTION_H / 2 + 2, w=160, h=CAPTION_H, size=18))
    toggle = panel.child(Obj(name))
    tick = toggle.child(image(name + "Tick", "Tick", 36, 36, x, y))
    for c in tick.components:
        c["fields"]["rect"] = rect(x, y, 40, 40)
    toggle.add("Image", rect=rect(x, y, ROW_H, ROW_H), sprite=picture("Switch_Bar", 44, 44))
    toggle.add("Toggle", rect=rect(x, y, ROW_H, ROW_H), isOn=False, graphic=tick.ref(), onValueChanged=changed)
    return toggle


def settings_panel():
    """The settings panel (switches and lists) and the credits panel that the
    About button shows in its place. The settings panel waits off the right
    edge until the player asks for it (SettingsSwitch); returns the objects
    and the switch that slides it in and out."""
    panel = group("SettingsPanel", anchor="MiddleRight")
    panel.child(tex("SettingsPanelBack", "Settings_Panel", 330, 330, PANEL_X, PANEL_Y, z=1.2, tag="BG", alpha=0.5,
                    drawn=(PANEL_W, PANEL_H)))
    settings = panel.add("Settings").add("SettingsLoader")
    panel.add("MoveUIBase", xDir=True, time=0.5, effectType="easeOutCubic")
    ys = settings_rows()
    # The effects' and the ambience's switches, and racing the best run's ghost, on or off.
    switches = [("AmbientSound", "Ambient sound"), ("Shaft", "Light shafts"), ("amplifyColor", "Colour grading"),
                ("Ghosts", "Ghosts")]
    for i, (name, caption) in enumerate(switches):
        if name == "Ghosts":
            changed = [binding(panel, "Set_Ghosts", "GhostSwitch")]
        elif name == "AmbientSound":
            changed = []  # the ambient-sound switch has no operation of its own to bind
        else:
            changed = [binding(panel, "Set_" + name[0].upper() + name[1:], "Settings")]
        toggle = _switch(panel, name, caption, SWITCH_XS[i % 2], ys[i // 2], changed)
        if name == "Ghosts":
            panel.add("GhostSwitch", mtoggle_ghosts=toggle.ref())
    # The resolution entries are named for the screen they are shown on (ResolutionChoice); its
    # row is the last, so where it is not offered (a browser) no gap is left.
    lists = [("Quality", ["Fastest", "Simple", "Good", "Beautiful"], "SetQualityLevel"),
             ("Resolution", ["Full", "Three quarters", "Half"], "SetResolution")]
    drops, captions = {}, {}
    for (name, options, op), y in zip(lists, ys[2:]):
        captions[name] = panel.child(label(name + "Label", name, 975, y, w=130, size=22, align="MiddleLeft"))
        drop = panel.child(Obj(name))
        drop.add("Image", rect=rect(1170, y, 180, ROW_H), sprite=picture("List_Bar", 160, 44))
        changed = [binding(panel, op, "Settings")]
        if name == "Resolution":
            # What the stored index means: ResolutionChoice names the entries and applies them.
            changed.append(binding(panel, "Apply", "ResolutionChoice"))
        drop.add("Dropdown", rect=rect(1170, y, 180, ROW_H), options=options, value=0, fontSize=22,
                 onValueChanged=changed)
        drops[name] = drop
    panel.add("ResolutionChoice", resolutionDrop=drops["Resolution"].ref(),
              mg_row=[captions["Resolution"].ref(), drops["Resolution"].ref()])
    panel.add("QualityInForce")
    toggles = {c.name: c for c in panel.children}
    for c in settings.components:
        if c["type"] == "Settings":
            c["fields"] = {"AmbientSound": toggles["AmbientSound"].ref(), "Shaft": toggles["Shaft"].ref(),
                           "amplifyColor": toggles["amplifyColor"].ref(), "resolutionDrop": drops["Resolution"].ref(),
                           "qualityDrop": drops["Quality"].ref()}
    switch = Obj("SettingsSwitch").add("PanelSwitch", _panel=panel.ref())

    about = group("AboutPanel", anchor="MiddleRight")
    about.child(tex("AboutPanelBack", "Credits_Panel", 330, 330, PANEL_X, PANEL_Y, z=1.3, tag="BG", alpha=0,
                    drawn=(PANEL_W, PANEL_H)))
    for i, line in enumerate(["RIDGELINE", "an off-road driving game", "design, code and art", "by the Ridgeline team"]):
        about.child(text("AboutLine%d" % (i + 1), line, PANEL_X, ys[0] - 10 - i * 56, z=1.4, size=22 if i else 32,
                         color=(1, 1, 1, 0)))
    credits = Obj("CreditsPanel").add("Credits", mg_settings=panel.ref(), mg_about=about.ref())
    return [panel, switch, about, credits], switch, toggles


def main_menu():
    """The screen-texture menu opens as a sequence: the intro (the camera's
    flight while the showcase vehicle drives in), then the mode panel (the
    handler slides it in when the flight ends), then the vehicle selection:
    a mode button brings the turntable's platform up (CarDisplay.ShowCars),
    and its coming up replays the entrance of the vehicle strip, the drive
    button and the finger hint (ButtonAnims) and shows the km and lock texts."""
    rig = camera_rig()
    table, platform, models = turntable()
    platform.active = False
    car, stop = intro_car()
    road = Obj("Road", pos=[-25, 0.01, 6], scale=[40, 0.02, 7])
    road.add("MeshFilter", mesh=mesh("Cube")).add("MeshRenderer", material={"name": "Road", "color": [0.3, 0.28, 0.25, 1]})
    detector = Obj("ClickDetector").add("GUIClickDetector")
    settings, settings_switch, toggles = settings_panel()
    # The looks the panel's switches turn on show at once behind it.
    image_effects(rig[0], shaft_toggle=toggles["Shaft"], grade_toggle=toggles["amplifyColor"])
    panels, drive, notice = mode_and_drive_panels(settings_switch)
    strip, row = vehicle_strip()
    km, lock = selection_texts()
    finger = tex("FingerHint", "FingerHint", 96, 96, 100, 128, z=6, alpha=0, anchor="LowerLeft")
    finger.add("MoveUIBase", alphaFade=True, time=0.6, delay=0.6)
    # The texts beside the turntable tell of the vehicle on show: hidden while there is none.
    km.active = lock.active = False
    # The lock text on the panel it has in the button-based vehicle selection.
    lock_panel = tex("LockPanelBack", "Vehicle_Lock_Panel", 400, 150, 0.19 * W, 0.27 * H + 12, z=1.2, tag="BG",
                     active=False, anchor="LowerLeft")
    platform.child(Obj("SelectionEntrance")).add("ButtonAnims", firstTime=True,
                                                  _buttons=[row.ref(), drive.ref(), finger.ref()]).add(
        "ShowAlong", _objects=[km.ref(), lock.ref(), lock_panel.ref()])
    handler = Obj("MenuHandler").add("MenuHandler", ms_carSelectUI=panels.ref(), mg_vehicleSlider=strip.ref(),
                                     mg_kmText=km.ref(), mg_lockText=lock.ref(), mgui_finger=finger.ref())
    # The start screen's switch: the stored setting, shown as stored (the
    # screen-texture switch starts on at every launch, whatever was stored).
    sound_btn = sound_switch(80, 720, "UpperLeft")
    # The start screen's title over the intro flight, gone as the mode panel comes in: one game.
    title = tex("MainMenuTitle", "MenuTitle", 760, 220, 640, 585, z=2, tag="BG", anchor="UpperCenter")
    title.add("TweenAnimation", type="fadeTo", alpha=0, time=0.35, delay=1.8)
    progress = Obj("Progress").add("LockCheck")
    write_scene("MainMenu", rig + [sun(), backdrop_ground(), road, platform, table] + models +
                [car, stop, detector, panels, drive, notice, strip, km, lock_panel, lock, finger, handler, sound_btn,
                 title] +
                settings +
                [progress, sounds_registry(), sounds.menu_music(True), sounds.ambience(toggles["AmbientSound"])])


# ---------------------------------------------------------------- PortraitHint (every scene)

def portrait_hint():
    """The card a portrait window shows over the game: the turned phone and
    the words, held to the middle of the screen; hidden in landscape."""
    root = Obj("PortraitHint").add("PortraitHint")
    # Elements of the button-based screens, last in the scene: drawn over everything else.
    # Laid out large: the anchor holds it to the short side, the width of a portrait window.
    card = root.child(anchored(Obj("PortraitHintCard", active=False), "MiddleCenter"))
    card.child(image("PortraitHintPanel", "portrait_hint_panel", 1120, 680, 640, 400))
    card.child(image("PortraitHintIcon", "portrait_hint_phone", 280, 280, 640, 560))
    card.child(label("PortraitHintText", "Turn your phone", 640, 330, w=1000, h=110, size=84))
    card.child(label("PortraitHintWhy", "Ridgeline is played in landscape", 640, 210, w=1000, h=60, size=44,
                     color=(0.85, 0.88, 0.95, 1)))
    for c in root.components:
        if c["type"] == "PortraitHint":
            c["fields"] = {"mg_hint": card.ref()}
    return root


def build():
    scenelib_write_template("PortraitHint", portrait_hint())
    splash()
    loading_scene()
    menu()
    mode_selection()
    car_selection()
    main_menu()
