"""The driving HUD as scene objects, shared by the open world and the stunt
scenes.

Coordinates are design pixels of the 1280 x 800 screen, from the bottom left.
Every picture is registered at its design size, so a fitted screen texture
covers the same share of any screen.

Public functions (stable; other scene builders import them):

  screen_texture(name, picture_name, w, h, x, y, z=1, tag=None, active=True,
                 enabled=True, fit=True, alpha=0.5)
      A screen texture whose bottom-left corner is at (x, y), w x h design
      pixels, fitted to the screen (GuiTextureResolution) unless fit=False.
  page_element(name, picture_name, w, h, cx, cy, z=30, tag=None)
      A screen texture sized by its object's scale and centred on (cx, cy),
      so a scale entrance (completeanim, failanm) grows it from its centre.
  screen_text(name, text, x, y, z=5, tag=None, anchor="MiddleLeft",
              size=28, color=(1, 1, 1, 1))
      A screen text anchored at (x, y).
  driving_hud(stunt=False, win_buttons=None, fail_buttons=None,
              pause_buttons=None) -> Hud
      The whole HUD. Open world (stunt=False): play area with pause, reset,
      diamond count, stopwatch, distance, scheme icons, countdown group,
      open-world group, board panels and play button, tutorial overlay and
      finger, the driving controls; win, fail and pause pages. Stunt scenes
      (stunt=True) get the same without the countdown and open-world groups,
      board panels, tutorial and finger, with the run's clock in the
      countdown's place, and with the stunt page buttons.
      The *_buttons arguments replace the button name of a page slot:
      win slots back/next/home/more, fail slots back/retry/home/more,
      pause slots resume/retry/home (defaults: OPEN_WIN, OPEN_FAIL,
      OPEN_PAUSE, STUNT_WIN, STUNT_FAIL, STUNT_PAUSE). Every button is a
      screen texture named as in the click dispatcher's table; the HUD root
      carries the click detector, each page one of its own (a detector takes
      the textures shown when it comes up). The pause page opens through
      pausemenu: a click area over the pause button (in the open world it
      lies in the countdown and open-world groups, which stay up while the
      dispatcher hides the play area); its resume and retry buttons close it.

driving_hud() builds a HUD; the scenes share it as the templates
"DrivingHUD" and "StuntHUD" and reach its parts through PlacedHud.

Hud attributes: roots (list of root objects to put in the scene), play_area
(tag "PlayAreaUI"), new_controls (NewControls group), win_page, fail_page,
pause_page, timer_group, open_world_group, timer_text (tag "Timer"),
diamond_text, distance_text, tutorial (tutorial overlay), finger (tag
"Tuts"), pause_button, names (dict of every object name a tester taps).
The managers' fields refer to these: GameManager.mg_timerUIDisplay =
timer_group, mg_levelNotUI = open_world_group, mscript_levelWinUI =
win_page, mscript_levelFailUI = fail_page, mgui_tuts = tutorial (its
ScreenTexture), mtext_dCount = diamond_text (its ScreenText), newcontrols =
new_controls; LevelManager.mscript_levelWinUI / mscript_levelFailUI /
Newcontrols likewise. timer_group starts hidden: a "Traffic" scene sets
timer_group.active = True, since the manager finds the countdown text by
its tag there and hides the group itself; other modes bind mtext_timer to
timer_text in data.

Components the HUD carries: the click detector, pausemenu and
ControlsInGameChange on the root; ForcedReset (on "Btn_Resetter"),
DrivenDistance (on the distance text), Timer (stopwatch label),
ControlEnabled and SchemeInForce (scheme icons), FingerPosi (finger), AxisTouchButton,
HandBrake and SteeringGUI (driving controls), DisplayDrivenDistance (pause
page), completeanim and failanm (result pages).
"""
from scenelib import Obj, anchored, picture
from vehicles import EYE_CAM_LAYER, GUIDE_LAYER

DESIGN_W, DESIGN_H = 1280.0, 800.0

def _fraction(x, y, z):
    return [x / DESIGN_W, y / DESIGN_H, z]


def screen_texture(name, picture_name, w, h, x, y, z=1, tag=None, active=True, enabled=True, fit=True, alpha=0.5,
                   anchor=None):
    """A picture of w x h design pixels with its bottom-left corner at (x, y)."""
    o = Obj(name, tag=tag, pos=_fraction(x, y, z), scale=[0, 0, 1], active=active)
    o.add("ScreenTexture", enabled=enabled, texture=picture(picture_name, w, h), pixelInset=[0, 0, w, h],
          color=[0.5, 0.5, 0.5, alpha])
    if fit:
        o.add("GuiTextureResolution")
    return anchored(o, anchor)


def page_element(name, picture_name, w, h, cx, cy, z=30, tag=None):
    """A page picture sized by its scale, centred on (cx, cy): entrances grow it."""
    o = Obj(name, tag=tag, pos=_fraction(cx, cy, z), scale=[w / DESIGN_W, h / DESIGN_H, 1])
    o.add("ScreenTexture", texture=picture(picture_name, w, h), pixelInset=[0, 0, 0, 0])
    return o


def screen_text(name, text, x, y, z=5, tag=None, anchor="MiddleLeft", size=28, color=(1, 1, 1, 1), held=None):
    """A text whose `anchor` point is at (x, y); `held` holds it to a part of the screen (see anchored)."""
    o = Obj(name, tag=tag, pos=_fraction(x, y, z), scale=[0, 0, 1])
    o.add("ScreenText", text=text, anchor=anchor, alignment=anchor, fontSize=size, color=list(color))
    return anchored(o, held)


def speedometer():
    """The vehicle's speed in km/h, under the diamond count and the distance."""
    group = anchored(_group("Speedometer"), "UpperRight")
    group.child(screen_texture("SpeedIcon", "icon_speed", 56, 56, 1020, 584, z=3))
    speed = group.child(Obj("SpeedText", pos=_fraction(1086, 612, 5), scale=[0, 0, 1]))
    speed.add("ScreenText", text="0 km/h", anchor="MiddleLeft", alignment="MiddleLeft", fontSize=30, color=[1, 1, 1, 1])
    group.add("SpeedReadout", mtext_speed=speed.ref(), ms_unit=" km/h")
    return group


def _group(name, tag=None, active=True):
    return Obj(name, tag=tag, pos=[0, 0, 0], active=active)


# How far past its stretched picture, as a share of the screen's height, a finger on the play
# button still counts (half of it above, half below).
PLAY_REACH = 0.06


def _board_texture(board, looks, name, picture_name, w, h, x, y, z, tag, reach=0):
    """A board texture as LevelDetector finds it by `tag`, drawn clear, and its look under
    `looks` (named name + "Look"), shown while the board switches the texture on."""
    look = looks.child(screen_texture(name + "Look", picture_name, w, h, x, y, z=z, enabled=False, fit=False))
    tested = board.child(screen_texture(name, picture_name, w, h, x, y, z=z, tag=tag, enabled=False, fit=False,
                                        alpha=0))
    tested.scale = [0, reach, 1]
    tested.add("HeldLook", mgui_look=look.ref())
    return tested


def _button(name, picture_name, w, h, x, y, z=6, tag=None, anchor=None):
    """A dispatcher button: the click detector hands its object name on."""
    return screen_texture(name, picture_name, w, h, x, y, z, tag=tag, anchor=anchor)


PAUSE_RECT = [20, 684, 96, 96]


def _bind(obj, rect, menu_root, button_name):
    """A click on the rectangle calls pausemenu.OnButtonClick(button_name) on
    the HUD root: a hit area, drawn by the picture it lies over. It answers
    every finger lifted over it, as the dispatcher button under it does: a
    finger that slid onto the pause button would otherwise pause the game
    (dispatcher) without opening the page (this button)."""
    obj.add("Button", rect=list(rect), clickOnAnyRelease=True, hitArea=True, onClick=[
        {"target": menu_root.ref(), "component": "pausemenu", "op": "OnButtonClick", "arg": button_name}])
    return obj


def _hotspot(name, rect, menu_root, button_name, anchor=None):
    return _bind(anchored(Obj(name, pos=[0, 0, 0]), anchor), rect, menu_root, button_name)


def _axis_button(name, picture_name, w, h, x, y, axis, value, anchor, **pictures):
    o = screen_texture(name, picture_name, w, h, x, y, z=4, anchor=anchor)
    o.add("AxisTouchButton", axisName=axis, axisValue=value, **pictures)
    return o


def driving_controls():
    """The on-screen driving controls (the NewControls group): steering
    buttons, pedals, hand brake and the steering wheel."""
    group = _group("NewControls").add("NewControls")
    # Right of the wheel's square (lower left, up to x 355 on the design screen), so a touch
    # meant for a button does not also grab the wheel.
    left = group.child(_axis_button("SteerLeft", "btn_steer_left", 140, 96, 390, 12, "Horizontal", -1, "LowerLeft"))
    right = group.child(_axis_button("SteerRight", "btn_steer_right", 140, 96, 550, 12, "Horizontal", 1, "LowerLeft"))
    gas_up, gas_down = picture("pedal_gas_up", 130, 220), picture("pedal_gas_down", 130, 220)
    # KeyboardControl marks what the keyboard and a gamepad hold where one is at hand.
    group.child(_axis_button("CarAccelerator", gas_up, 130, 220, 1130, 20, "Vertical", 1, "LowerRight",
                             mgui_accUp=gas_up, mgui_accDown=gas_down)).add("KeyboardControl", control="accelerator")
    brake_up, brake_down = picture("pedal_brake_up", 130, 160), picture("pedal_brake_down", 130, 160)
    group.child(_axis_button("CarBrakePedal", brake_up, 130, 160, 970, 20, "Vertical", -1, "LowerRight",
                             mgui_brakeUp=brake_up, mgui_brakeDown=brake_down)).add("KeyboardControl",
                                                                                     control="brakePedal")
    hand = group.child(_axis_button("Btn_Break", "btn_handbrake", 120, 120, 830, 24, "Vertical", -1, "LowerRight"))
    hand.add("HandBrake").add("KeyboardControl", control="handBrake")
    # The wheel places itself (lower left, a fifth of the screen wide) and
    # steers only in the wheel scheme; the buttons steer in theirs. Only the
    # controls of the scheme in force are shown and take fingers.
    wheel = group.child(Obj("SteeringWheel", pos=[0, 0, 0]))
    wheel_picture = picture("steering_wheel", 284, 284)
    wheel.add("SteeringGUI", wheelTexture=wheel_picture)
    wheel.add("KeyboardControl", control="steeringWheel", picture=wheel_picture)
    group.add("SchemeControls", mg_wheel=wheel.ref(), mg_steerButtons=[left.ref(), right.ref()])
    return group


# What each page button does, written under its icon.
BUTTON_LABELS = {"Btn_RetryTimer": "Retry", "Btn_RetryStunt": "Retry", "Btn_RetryStuntStart": "Restart",
                 "Btn_BackToGame": "Back to the world", "Btn_BackToGameStunt": "Back to the world",
                 "Btn_HomeLevel": "Home", "Btn_MoreGames": "More", "Btn_Resume": "Resume", "Btn_ResumeStunt": "Resume",
                 "Btn_Retry": "Retry"}
# Fail pages say why; a fail in the open world is always the countdown running out.
FAIL_REASONS = {False: "Time's up", True: "Off the course"}
_CAPTION = (0.72, 0.78, 0.88, 1)
_GOLD = (1, 0.84, 0.3, 1)


def _figures(page, name, win, reason, z):
    """The card of figures: time, best, and the difference (win) or the reason (fail)."""
    page.child(page_element(name + "Card", "result_card", 440, 300, 300, 440, z=z, tag="BG"))
    rows = [545, 470] if win else [448, 368]
    figures = {}
    for (field, caption, size, colour), y in zip((("mtext_time", "TIME", 40, (1, 1, 1, 1)),
                                                  ("mtext_best", "BEST", 34, _GOLD)), rows):
        page.child(screen_text(name + caption.title() + "Caption", caption, 110, y, z=z + 1, size=22, color=_CAPTION))
        text = page.child(screen_text(name + caption.title(), "0:00.00", 490, y, z=z + 1, anchor="MiddleRight",
                                      size=size, color=colour))
        figures[field] = text.ref()
    if win:
        figures["mtext_difference"] = page.child(screen_text(name + "Difference", "", 300, 370, z=z + 1,
                                                             anchor="MiddleCenter", size=32)).ref()
    else:
        figures["mtext_reason"] = page.child(screen_text(name + "Reason", reason, 300, 528, z=z + 1,
                                                         anchor="MiddleCenter", size=40, color=(1, 0.6, 0.25, 1))).ref()
    page.add("ResultPanel", mb_win=win, ms_reason=reason or "", **figures)


def _page(name, slots, pictures, title_picture, anim, win, reason=None, z=30):
    """A result page: title, the card of figures and the labelled buttons
    entering one by one, the vehicle left in sight between them."""
    page = anchored(_group(name, active=False).add("GUIClickDetector"), "MiddleCenter")
    title = page.child(page_element(name + "Title", title_picture, 520, 110, 640, 690, z=z + 1))
    _figures(page, name, win, reason, z)
    page.child(page_element(name + "Strip", "result_strip", 880, 220, 640, 135, z=z, tag="BG"))
    elements = {"title": title.ref()}
    for (slot, button), x in zip(slots, [355, 545, 735, 925]):
        b = page.child(page_element(button, pictures[slot], 130, 130, x, 165, z=z + 2))
        page.child(screen_text(button + "Label", BUTTON_LABELS[button], x, 64, z=z + 2, anchor="MiddleCenter",
                               size=23))
        elements[slot] = b.ref()
    page.add(anim, **elements)
    # The player feels the end of a level as well as seeing it.
    page.add("PulseOnShow", ms_felt="win" if name == "WinPage" else "fail")
    return page


class Hud:
    pass


class _Part:
    """A part of a HUD template as seen in a scene: referred to through the instance."""

    def __init__(self, instance, part):
        self._instance = instance
        self._inside = part.path().partition("/")[2]

    def ref(self):
        return self._instance.ref(self._inside or None)


class PlacedHud:
    """A HUD template's copy in a scene: the Hud's parts by the same names,
    each referred to through the instance; `instance` goes among the roots."""

    def __init__(self, hud, template):
        self.instance = Obj(hud.roots[0].name, template=template)
        for name, value in vars(hud).items():
            setattr(self, name, _Part(self.instance, value) if isinstance(value, Obj) else value)
        self.roots = [self.instance]

    def show(self, part_name):
        """Starts the part (a group the template hides) up in this scene."""
        self.instance.override(getattr(self, part_name)._inside, active=True)


OPEN_WIN = {"back": "Btn_RetryTimer", "next": "Btn_BackToGame", "home": "Btn_HomeLevel", "more": "Btn_MoreGames"}
OPEN_FAIL = {"retry": "Btn_RetryTimer", "back": "Btn_BackToGame", "home": "Btn_HomeLevel", "more": "Btn_MoreGames"}
OPEN_PAUSE = {"resume": "Btn_Resume", "retry": "Btn_Retry", "home": "Btn_HomeLevel"}
STUNT_WIN = {"back": "Btn_RetryStuntStart", "next": "Btn_BackToGameStunt", "home": "Btn_HomeLevel",
             "more": "Btn_MoreGames"}
# Retry from the save point first, then from the start: the two retries stand side by side, told apart by label.
STUNT_FAIL = {"retry": "Btn_RetryStunt", "more": "Btn_RetryStuntStart", "back": "Btn_BackToGameStunt",
              "home": "Btn_HomeLevel"}
STUNT_PAUSE = {"resume": "Btn_ResumeStunt", "retry": "Btn_RetryStuntStart", "home": "Btn_HomeLevel"}
# Pause-page buttons after which the drive goes on in the same scene: they also close the page.
_STAYS = {"Btn_Resume", "Btn_ResumeStunt", "Btn_RetryStunt", "Btn_RetryStuntStart", "Btn_RetryTimer"}

_SLOT_PICTURES = {"back": "btn_back", "next": "btn_next", "home": "btn_home", "more": "btn_more", "retry": "btn_retry",
                  "resume": "btn_play"}


# A button keeps one picture whatever page it is on: the picture follows the action.
_ACTION_PICTURES = {"Btn_RetryTimer": "btn_retry", "Btn_RetryStunt": "btn_retry", "Btn_RetryStuntStart": "btn_retry_start",
                    "Btn_BackToGame": "btn_next", "Btn_BackToGameStunt": "btn_next", "Btn_HomeLevel": "btn_home",
                    "Btn_MoreGames": "btn_more"}


def _picture_for(slot, button):
    return _ACTION_PICTURES.get(button, _SLOT_PICTURES.get(slot, "btn_" + slot))


def _slot_pictures(names):
    return {slot: _picture_for(slot, button) for slot, button in names.items()}


def driving_hud(stunt=False, win_buttons=None, fail_buttons=None, pause_buttons=None):
    """The driving HUD; see the module text for what it holds."""
    hud = Hud()
    win = dict(STUNT_WIN if stunt else OPEN_WIN, **(win_buttons or {}))
    fail = dict(STUNT_FAIL if stunt else OPEN_FAIL, **(fail_buttons or {}))
    pause = dict(STUNT_PAUSE if stunt else OPEN_PAUSE, **(pause_buttons or {}))

    # The run clock times the level for the result pages.
    root = _group("HUD").add("GUIClickDetector").add("ControlsInGameChange").add("RunClock")
    play = root.child(_group("PlayArea", tag="PlayAreaUI"))
    hud.play_area = play

    pause_button = play.child(_button("Btn_Pause", "btn_pause", PAUSE_RECT[2], PAUSE_RECT[3], PAUSE_RECT[0],
                                      PAUSE_RECT[1], anchor="UpperLeft"))
    hud.pause_button = pause_button
    reset = play.child(_button("Btn_Resetter", "btn_reset", 96, 96, 130, 684, anchor="UpperLeft"))
    reset.add("ForcedReset")

    play.child(screen_texture("DiamondIcon", "icon_diamond", 56, 56, 1020, 720, z=3, anchor="UpperRight"))
    hud.diamond_text = play.child(screen_text("DiamondCount", "0", 1086, 748, size=34, held="UpperRight"))
    play.child(screen_texture("DistanceIcon", "icon_car_distance", 56, 56, 1020, 652, z=3, anchor="UpperRight"))
    hud.distance_text = play.child(screen_text("DistanceText", "0", 1086, 680, size=30, held="UpperRight"))
    hud.distance_text.add("DrivenDistance", mtext_km=hud.distance_text.ref())
    hud.speed_text = play.child(speedometer())
    # The stopwatch runs on a label of the button-based screens.
    # Small, on a dark pill of its own so it reads over the sky, beside the clock that matters:
    # a timed level's countdown in the open world, the run's time on a stunt course.
    watch_x = 784
    play.child(screen_texture("StopwatchPanel", "panel_stopwatch", 170, 44, watch_x, 714, z=2, tag="BG",
                              anchor="UpperCenter"))
    watch = play.child(anchored(Obj("Stopwatch", pos=[0, 0, 0]), "UpperCenter"))
    watch.add("Label", rect=[watch_x, 718, 170, 36], text="00 : 00 : 00", fontSize=20, alignment="MiddleCenter",
              color=[1, 1, 1, 0.85])
    watch.add("Timer", timerLabel=watch.ref())

    # Beside pause and reset, the scheme in force: small icons on a tray with
    # the scheme's name under it, a readout rather than buttons (nothing
    # changes the scheme in play).
    icons = play.child(anchored(_group("SchemeIcons"), "UpperLeft"))
    icons.child(screen_texture("SchemeTray", "scheme_tray", 176, 64, 244, 708, z=2, tag="BG"))
    btn_icon = icons.child(screen_texture("SchemeButtons", "icon_buttons", 48, 48, 256, 716, z=3))
    steer_icon = icons.child(screen_texture("SchemeSteer", "icon_steer", 48, 48, 308, 716, z=3))
    tilt_icon = icons.child(screen_texture("SchemeTilt", "icon_tilt", 48, 48, 360, 716, z=3))
    caption = icons.child(screen_text("SchemeName", "", 332, 690, z=3, anchor="MiddleCenter", size=18,
                                      color=(1, 1, 1, 0.85)))
    icons.add("ControlEnabled", mgui_btnTurn=btn_icon.ref(), mgui_steer=steer_icon.ref(), mgui_tilt=tilt_icon.ref())
    # After ControlEnabled: the icon lit is the scheme that steers, wheel included.
    icons.add("SchemeInForce", mgui_btnTurn=btn_icon.ref(), mgui_steer=steer_icon.ref(), mgui_tilt=tilt_icon.ref(),
              mtext_scheme=caption.ref())

    hud.new_controls = play.child(driving_controls())
    names = {"pause": "Btn_Pause", "reset": "Btn_Resetter", "accelerator": "CarAccelerator",
             "brake": "CarBrakePedal", "handbrake": "Btn_Break", "left": "SteerLeft", "right": "SteerRight"}

    hud.timer_group = hud.open_world_group = hud.timer_text = hud.gate_text = hud.tutorial = hud.finger = None
    if not stunt:
        # The countdown and open-world groups sit beside the play area: the
        # manager shows one of them while the game runs and neither on a result
        # page. Each holds a hotspot over the pause button that opens the pause
        # page, since the dispatcher hides the play area (and the button) first.
        timer = root.child(_group("CountdownUI", active=False))
        # One clock that matters: the countdown large, the gate ahead under it; the stopwatch stays small beside.
        timer.child(screen_texture("CountdownPanel", "panel_countdown", 280, 124, 500, 654, z=2, tag="BG",
                                   anchor="UpperCenter"))
        hud.timer_text = timer.child(screen_text("CountdownText", "0:00", 640, 736, z=3, tag="Timer",
                                                 anchor="MiddleCenter", size=64, held="UpperCenter"))
        hud.timer_text.add("CountdownAlarm")  # red for the last ten seconds
        hud.gate_text = timer.child(screen_text("GateCount", "", 640, 679, z=3, anchor="MiddleCenter", size=24,
                                                color=(1, 0.84, 0.3, 1), held="UpperCenter"))
        hud.gate_text.add("GateCounter")
        timer.child(_hotspot("PauseHotspotLevel", PAUSE_RECT, root, "Pause", anchor="UpperLeft"))
        hud.timer_group = timer
        world_ui = root.child(_group("OpenWorldUI"))
        # Shown only while the guide arrow turns toward a board; the ring's hint only where the ring is.
        # Under the top row, on a pill, clear of the arrow that hangs over the horizon.
        for name, text, ring in (("OpenWorldHint", "Follow the arrow to a level board", False),
                                 ("RingHint", "Drive through the ring", True)):
            pill = world_ui.child(screen_texture(name + "Panel", "panel_hint", 460, 44, 410, 668, z=2, tag="BG",
                                                 enabled=False, anchor="UpperCenter"))
            hint = world_ui.child(screen_text(name, text, 640, 690, z=3, anchor="MiddleCenter", size=22,
                                              held="UpperCenter"))
            hint.add("GuideArrowHint", mb_ring=ring, mgui_backing=pill.ref())
        world_ui.child(_hotspot("PauseHotspot", PAUSE_RECT, root, "Pause"))
        hud.open_world_group = world_ui
        # Board panels and the shared play button. The boards size the tagged textures against
        # the live screen, each axis on its own, and switch them; those are drawn clear (the play
        # button's is where a finger is tested), and each has a look held to the centre that
        # shows its picture in its own shape.
        board = play.child(_group("BoardOffer"))
        looks = board.child(anchored(_group("BoardLooks"), "MiddleCenter"))
        _board_texture(board, looks, "StuntBoardPanel", "stunt_level_board", 512, 320, 384, 170, 10, "stuntBoard")
        _board_texture(board, looks, "LevelBoardPanel", "checkpoint_race_board", 512, 320, 384, 170, 10, "levelBoard")
        # What the board the vehicle is at starts; each board's caption writes it.
        looks.child(screen_text("BoardCaption", "", 640, 350, z=12, tag="BoardCaption", anchor="MiddleCenter", size=34,
                                color=(1, 0.9, 0.35, 1)))
        # On a tablet the held button stands taller than the stretched one: the tested place
        # reaches a little above and below it.
        _board_texture(board, looks, "PlayGame", "btn_play_level", 256, 96, 512, 190, 11, "PlayGame",
                       reach=PLAY_REACH)
        # The overlay reveals the controls when tapped; the finger is hidden at the start.
        hud.tutorial = play.child(screen_texture("TutorialOverlay", "gui_start_driving", 640, 200, 320, 480, z=15,
                                                 anchor="MiddleCenter"))
        # Its places are fractions of the (design) screen; held like the pedals it first points at.
        hud.finger = play.child(screen_texture("TutorialFinger", "finger_tap", 96, 128, 1100, 0, z=20, tag="Tuts",
                                               anchor="LowerRight"))
        hud.finger.add("FingerPosi")
        names.update(play="PlayGame", tutorial="TutorialOverlay")
    else:
        # Nothing hides the play area on a stunt pause, so the button itself opens the page.
        _bind(pause_button, PAUSE_RECT, root, "Pause")
        # The course's clock: the run's time, as its result page will show it, and the best to beat.
        play.child(screen_texture("RunClockPanel", "panel_countdown", 280, 124, 500, 654, z=2, tag="BG",
                                  anchor="UpperCenter"))
        best = play.child(screen_text("RunBest", "", 640, 679, z=3, anchor="MiddleCenter", size=24,
                                      color=(1, 0.84, 0.3, 1), held="UpperCenter"))
        play.child(screen_text("RunTime", "0:00.00", 640, 736, z=3, anchor="MiddleCenter", size=52,
                               held="UpperCenter")).add("RunClockText", mtext_best=best.ref())

    hud.win_page = root.child(_page("WinPage", win.items(), _slot_pictures(win), "LevelComplete", "completeanim",
                                    win=True))
    hud.fail_page = root.child(_page("FailPage", fail.items(), _slot_pictures(fail), "LevelFailed", "failanm",
                                     win=False, reason=FAIL_REASONS[stunt]))

    # The result pages frame the vehicle in the space they leave clear, without the guides.
    cam = root.child(Obj("ResultCamera", pos=[0, 0, 0]))
    cam.add("Camera", enabled=False, fieldOfView=50, nearClip=0.3, farClip=900,
            cullingMask=-1 & ~(1 << EYE_CAM_LAYER) & ~(1 << GUIDE_LAYER),
            backgroundColor=[0.55, 0.74, 0.95, 1])
    cam.add("ResultCamera", mg_pages=[hud.win_page.ref(), hud.fail_page.ref()])

    page = root.child(anchored(_group("PausePage", active=False).add("GUIClickDetector"), "MiddleCenter"))
    page.child(page_element("PauseBackdrop", "pause_panel", 720, 520, 640, 420, z=40, tag="BG"))
    page.child(page_element("PauseTitle", "Paused", 520, 110, 640, 510, z=41))
    for (slot, button), x in zip(pause.items(), [460, 640, 820]):
        b = page.child(page_element(button, _picture_for(slot, button), 130, 130, x, 360, z=42))
        page.child(screen_text(button + "Label", BUTTON_LABELS[button], x, 272, z=42, anchor="MiddleCenter", size=23))
        if button in _STAYS:
            _bind(b, [x - 65, 295, 130, 130], root, "Resume")
    total = page.child(screen_text("TotalDistance", "0.00 Km", 640, 230, z=42, anchor="MiddleCenter", size=30))
    total.add("DisplayDrivenDistance")
    hud.pause_page = page
    # What the pause page swaps with is the whole in-play HUD, the group the dispatcher's pause hides:
    # resuming by the back key then brings back the controls as well as the pause button.
    root.add("pausemenu", ResumeMenuParent=page.ref(), Pausemenu=play.ref())

    names.update({"win_" + k: v for k, v in win.items()})
    names.update({"fail_" + k: v for k, v in fail.items()})
    names.update({"pause_" + k: v for k, v in pause.items()})
    hud.names = names
    hud.roots = [root]
    return hud
