"""Racing a recorded run: a see-through copy of each vehicle ("<Name>Ghost":
its body and tyres only, with no collider, so it hits and triggers nothing),
and the objects a driving scene gets to record its tries and race the best
one: "RaceYourBest" with the run recorder and the ghost, and the line of text
that names a run the game cannot show."""
from scenelib import Obj, mesh, model_size, template_ref, write_template
import hud
import vehicles

# How much of the ghost shows: enough to read its line, never mistaken for a vehicle that is there.
GHOST_ALPHA = 0.5
GHOST_TINT = [0.55, 0.85, 1.0]


def ghost_name(vehicle_name):
    return vehicle_name + "Ghost"


def ghost_template(spec):
    name, colour, (w, h, l), radius, model_mesh = spec.name, spec.colour, spec.size, spec.wheel_radius, spec.body_mesh
    root = Obj(ghost_name(name), pos=[0, 0, 0]).add("GhostWheels")
    mw, mh, ml = model_size(model_mesh)
    # The vehicle's own colour, lifted toward a pale blue so the copy reads as a ghost.
    tint = [round(0.35 * c + 0.65 * t, 3) for c, t in zip(colour, GHOST_TINT)]
    model = root.child(Obj("Model", pos=[0, 0, 0], scale=[round(w / mw, 3), round(h / mh, 3), round(l / ml, 3)]))
    model.add("MeshFilter", mesh=mesh(model_mesh)).add("MeshRenderer", material={
        "name": ghost_name(name), "color": tint + [GHOST_ALPHA]})
    for tag, sx, sz, _steer in vehicles.WHEELS:
        wheel = root.child(Obj("Wheel" + tag, pos=[sx * (w / 2 - 0.05), radius, sz * (l / 2 - 0.7)]))
        wheel.child(Obj("Tyre", scale=[1, 2 * radius, 2 * radius])).add("MeshFilter", mesh=mesh("Wheel")).add(
            "MeshRenderer", material={"name": "GhostTyre", "color": [0.45, 0.7, 0.9, GHOST_ALPHA]})
    return root


# The win page's run buttons: a column at the upper right, clear of the page's own figures and
# buttons and of the vehicle it frames. (x, y) of each button's lower left, in design pixels.
BUTTON_W, BUTTON_H = 250, 76
RACE_AT, SHARE_AT = (1010, 640), (1010, 550)


def _page_button(bar, name, at, component, op):
    x, y = at
    button = bar.child(hud.screen_texture(name, name, BUTTON_W, BUTTON_H, x, y, z=45, alpha=0.5, fit=False,
                                          anchor="UpperRight"))
    button.add("Button", rect=[x, y, BUTTON_W, BUTTON_H], clickOnAnyRelease=True, hitArea=True,
               onClick=[{"target": bar.ref(), "component": component, "op": op}])
    return button


def run_buttons(stunt):
    """Race your best and Share, shown with the win page; the retry that races is the page's own
    restart (from the course's start, or the checkpoint level's retry)."""
    bar = Obj("RunButtons", pos=[0, 0, 0]).add("RunButtons")
    bar.add("RaceBest", ms_click="Btn_RetryStuntStart" if stunt else "Btn_RetryTimer")
    _page_button(bar, "Btn_RaceBest", RACE_AT, "RaceBest", "Race")
    _page_button(bar, "Btn_ShareRun", SHARE_AT, "RunShare", "Share")
    status = bar.child(hud.screen_text("ShareStatus", "", SHARE_AT[0] + BUTTON_W, SHARE_AT[1] - 24, z=45,
                                       anchor="MiddleRight", size=20, color=(1, 0.9, 0.6, 1), held="UpperRight"))
    bar.add("RunShare", mtext_status=status.ref())
    return bar


def race_objects(stunt):
    """The recorder and the ghost of a driving scene, the notice line above the middle, and the
    win page's run buttons."""
    # Under the HUD's clock and figures, over the road ahead.
    notice = Obj("GhostNotice", pos=[0, 0, 0], active=False)
    notice.child(hud.screen_texture("GhostNoticePanel", "ghost_notice_panel", 560, 48, 360, 536, z=39, alpha=0.5))
    line = notice.child(hud.screen_text("GhostNoticeText", "", 640, 560, z=40, anchor="MiddleCenter", size=22,
                                        color=(1, 0.9, 0.6, 1)))
    race = Obj("RaceYourBest", pos=[0, 0, 0])
    race.add("RunRecorder").add("WatchedRunStart")
    race.add("RunGhost", mg_ghostArray=[template_ref(ghost_name(v.name)) for v in vehicles.VEHICLES],
             mg_notice=notice.ref(), mtext_notice=line.ref())
    return [race, notice, run_buttons(stunt)]


def build():
    return [write_template(ghost_name(spec.name), ghost_template(spec)) for spec in vehicles.VEHICLES]
