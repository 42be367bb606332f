#!/usr/bin/env python3
"""Checks the demo program on a real desktop: under openbox, mutter (X11 mode) or kwin_x11 on
an X server, on an X server without a window manager, as a native Wayland client of Weston,
under openbox on a screen at a scale of 2, or under sway (natively and through XWayland) and
kwin_wayland, which place every window themselves.
Usage: checks.py PROGRAM openbox|mutter|kwin_x11|bare|weston|openbox-scale2|sway|sway-xwayland|kwin_wayland OUT_DIR

Prints one line per check and exits non-zero when any fails; screenshots and the program's
output stay in OUT_DIR.
"""
import os
import subprocess
import sys
import time

from compositor_checks import overlaps, sway_checks
from desktop import INSPECTOR_TITLE, SCREEN, WINDOW_MANAGERS, Session, verdict, wait_for
from scale_checks import x11_scale_checks

# The main window's layout: its outer rectangle and the controls in its client area.
FORM = (192, 108, 447, 283)
CONTROLS = [("Button1", (8, 8, 75, 25), "TButton"), ("Panel1", (96, 8, 121, 65), "TPanel"),
            ("Image1", (16, 40, 30, 32), "TImage"), ("SpeedButton1", (224, 8, 89, 25), "TSpeedButton")]
INSPECTOR_SIZE = (220, 314)
PICTURE_EDITOR = "Picture Editor"
# The picture editor's layout gives its client area, and its buttons in it (GroupBox1 at
# (10, 7) holds Load, Save and Clear).
PICTURE_EDITOR_CLIENT = (357, 306)
PICTURE_BUTTONS = [("Load", (20, 264, 75, 23)), ("Save", (100, 264, 75, 23)), ("Clear", (180, 264, 75, 23))]
# The actions each window manager leaves out for a tool window (the inspector, which can be
# resized), the same shown again once the main window is there, and a fixed dialog (the
# picture editor); each always offers closing. mutter takes the hints: close only. KWin
# maximises whatever can be resized and minimises a dialog, and a tool window that was shown
# while no main window of the program was (the inspector at start-up). openbox minimises
# whatever is not a toolbar or menu and maximises whatever can be resized. Neither reads those
# parts of the hints.
MAXIMIZE = {"MAXIMIZE_HORZ", "MAXIMIZE_VERT"}
CLOSE_ONLY = {"MINIMIZE"} | MAXIMIZE
LEFT_OUT = {
    "mutter": {"tool": CLOSE_ONLY, "tool shown again": CLOSE_ONLY, "dialog": CLOSE_ONLY},
    "kwin_x11": {"tool": set(), "tool shown again": {"MINIMIZE"}, "dialog": MAXIMIZE},
    "openbox": {"tool": set(), "tool shown again": set(), "dialog": MAXIMIZE},
}

WHITE, FACE, GRID_LINE, BLACK, HIGHLIGHT = (255, 255, 255), (192, 192, 192), (128, 128, 128), (0, 0, 0), (0, 0, 128)
FULL_SCREEN = (0, 0, SCREEN[0] - 1, SCREEN[1] - 1)
# The house in Image1's picture is drawn in pure red, from this point of the picture on.
RED = (255, 0, 0)
HOUSE_OFFSET = (2, 16)


class Checks:
    def __init__(self, session):
        self.s = session
        self.failed = []

    def check(self, name, ok, detail=""):
        print(("ok    " if ok else "FAIL  ") + name + (f": {detail}" if detail and not ok else ""), flush=True)
        if not ok:
            self.failed.append(name)
        return ok

    def grid_area(self, client):
        x, y, w, h = client
        k = self.s.scale
        return (x + 4 * k, y + 60 * k, x + w - 20 * k, y + h - 8 * k)

    def drop_down_button(self, area):
        """The in-place editor (left, top, right, bottom) and a point inside the button at
        its right end."""
        return editor_and_button(self.s.screenshot(), area)


def editor_and_button(shot, area, exclude=None):
    """The in-place editor's white field (left, top, right, bottom; its text may be
    selected) and the middle of the arrow on the button at its right end."""
    cell = shot.band(WHITE, area, 20, exclude)
    if not cell:
        return None, None
    dark = lambda x, y: sum(shot.pixel(x, y)) < 150
    # The arrow: a black triangle, seven pixels wide above five above three.
    for y in range(cell[1], cell[3]):
        for x in range(cell[2], cell[0], -1):
            if all(dark(x - i, y) for i in range(7)) and all(dark(x - 1 - i, y + 1) for i in range(5)) \
                    and not dark(x + 1, y) and not dark(x - 7, y):
                return cell, (x - 3, y + 1)
    return cell, None


def actions_left_out(c, win, what, kind):
    """The window manager offers closing the window, and none of the actions it leaves out
    for a window of its kind."""
    left_out = LEFT_OUT[c.s.kind][kind]
    # A window manager sets the actions as it maps the window, and may set them again soon after.
    right = lambda: "CLOSE" in (actions := c.s.allowed_actions(win)) and not actions & left_out
    try:
        wait_for(right, 2, "the window manager's actions")
    except AssertionError:
        pass
    actions = c.s.allowed_actions(win)
    c.check(f"{what} can be closed" + (f" and offers no {', '.join(sorted(left_out))}" if left_out else ""),
            "CLOSE" in actions and not actions & left_out, f"{sorted(actions)}")


def startup_activation_settles(c, form, inspector):
    """At start-up the main window ends up active, after at most one change among the
    program's windows (the inspector, shown first, may be active before it)."""
    ours = [w for w in c.s.active_history() if w in (form, inspector)]
    c.check("start-up activation settles on the main window after at most one change",
            ours and ours[-1] == form and len(ours) <= 2 and c.s.active_window() == form,
            f"active windows in turn {[hex(w) for w in ours]} (main window {form:#x}, inspector {inspector:#x})")


def shown_late(c, win, client, what, name):
    """What the window itself holds in the grid's area, where mutter goes on showing an earlier
    picture of it. In about one run in ten, after the inspector was active and a click in the
    main window inspects a control, mutter's screen keeps the inspector as it was before while
    the window holds the rows: its log then says "Can't update stage views actor ... because it
    needs an allocation" twice more than in other runs. It does the same to a plain Qt program's
    window (RESULTS.md)."""
    own = c.s.screenshot(name + "-own", window=win).dark(c.grid_area((0, 0) + client[2:]))
    if own > 200:
        print(f"note  mutter shows {what} late: the screen has none of them, the window itself has them", flush=True)
    return own


def edge_lines_up(c, shot, client):
    """The inspector's page control fills its client area below the combo box's panel: its
    black outer edge is the client area's last row and column, neither cut off nor short."""
    x, y, w, h = client
    k = c.s.scale
    bottom = [shot.pixel(i, y + h - 1) for i in range(x + 4 * k, x + w - 4 * k)]
    right = [shot.pixel(x + w - 1, j) for j in range(y + 60 * k, y + h - 4 * k)]
    c.check("the inspector's drawn edge lines up with its client area",
            all(p == BLACK for p in bottom + right),
            f"client {client}: last row {sorted(set(bottom))[:4]}, last column {sorted(set(right))[:4]}")


def x11_checks(c):
    s = c.s
    form = s.window("Form1")
    inspector = s.window(INSPECTOR_TITLE)
    time.sleep(2)
    startup_activation_settles(c, form, inspector)
    fx, fy, fw, fh = s.client_rect(form)
    area = s.work_area()
    c.check("main window's frame where its layout puts it", s.outer_rect(form) == FORM, f"{s.outer_rect(form)}")
    ix, iy, iw, ih = s.outer_rect(inspector)
    c.check("inspector's frame flush with the work area's bottom-right corner",
            (ix + iw, iy + ih) == (area[0] + area[2], area[1] + area[3]) and (iw, ih) == INSPECTOR_SIZE,
            f"frame {(ix, iy, iw, ih)}, work area {area}")
    state = s.property(inspector, "_NET_WM_STATE") + s.property(inspector, "_NET_WM_WINDOW_TYPE")
    c.check("inspector is a utility window above the others",
            "_NET_WM_STATE_ABOVE" in state and "_NET_WM_WINDOW_TYPE_UTILITY" in state, state)
    actions_left_out(c, inspector, "the inspector, a tool window,", "tool")
    client = s.client_rect(inspector)
    shot = s.screenshot("start")
    c.check("inspector starts empty", shot.dark(c.grid_area(client)) == 0)
    edge_lines_up(c, shot, client)

    for name, (x, y, w, h), cls in CONTROLS:
        # The main window is inactive when the user turns to it.
        s.click(client[0] + client[2] - 4, client[1] + 14)
        inactive = s.active_window() == inspector
        s.click(fx + x + w // 2, fy + y + h // 2)
        try:
            wait_for(lambda: s.title(inspector) == cls, 5, f"the inspector titled {cls}")
            # The caption changes during the inspection; its rows reach the screen with the paint after it.
            wait_for(lambda: s.screenshot().dark(c.grid_area(client)) > 200, 5, f"the rows of {cls}")
        except AssertionError:
            pass
        rows = s.screenshot("inspect-" + name).dark(c.grid_area(client))
        if rows <= 200 and s.kind == "mutter":
            rows = shown_late(c, inspector, client, f"the rows of {cls}", "inspect-" + name)
        c.check(f"a click on {name} in the inactive main window inspects it",
                inactive and s.title(inspector) == cls and rows > 200,
                f"main window inactive before: {inactive}, title {s.title(inspector)!r}, text pixels {rows}")
        c.check(f"the inspection of {name} leaves the main window active", s.active_window() == form,
                f"active {s.active_window():#x}, main window {form:#x}")
        stacking = s.stacking()
        c.check(f"inspector stays above the main window after the click on {name}",
                form in stacking and inspector in stacking and stacking.index(inspector) > stacking.index(form),
                f"stacking {stacking}")

    panel = CONTROLS[1]
    s.click(fx + panel[1][0] + 20, fy + panel[1][1] + 20)
    cell, button = c.drop_down_button(c.grid_area(client))
    if c.check("the current row has a drop-down button", button is not None):
        s.click(*button)
        drop_down_opens_under_its_cell(c, s.screenshot("drop-down"), cell, button)
        c.check("the keyboard focus stays in the inspector while the list is open",
                s.focus_window() == inspector, f"focus on {s.focus_window():#x}, inspector {inspector:#x}")
        s.key("Escape")
        c.check("Escape closes the list", list_under(s.screenshot(), cell, button) is None)

    picture_editor_checks(c, fx, fy, client)

    s.x("wmctrl", "-i", "-c", hex(inspector))
    wait_for(lambda: not s.x("xdotool", "search", "--onlyvisible", "--name", f"^TImage$", check=False).strip(), 5,
             "the inspector to close")
    button1 = CONTROLS[0][1]
    s.click(fx + button1[0] + 10, fy + button1[1] + 10)
    back = s.window("TButton", timeout=5)
    c.check("a click after closing the inspector brings it back in the same place",
            s.outer_rect(back) == (ix, iy, iw, ih), f"{s.outer_rect(back)}")
    actions_left_out(c, back, "the inspector shown again", "tool shown again")


def list_under(shot, cell, button):
    """The white field of an open list below the in-place editor (inside its border)."""
    return shot.band(WHITE, (cell[0] - 3, cell[3] + 1, button[0] + 12, min(cell[3] + 200, shot.height - 1)), 20)


def drop_down_opens_under_its_cell(c, shot, cell, button):
    drop = list_under(shot, cell, button)
    if not c.check("the drop-down list opens", drop is not None):
        return
    # The list's one-pixel border lies around its white field; the editor's bottom edge
    # lies one pixel below its white field.
    left, top, right = drop[0] - 1, drop[1] - 1, drop[2] + 1
    c.check("the drop-down list opens directly under its cell, as wide as it with its button",
            abs(top - (cell[3] + 2)) <= 1 and abs(left - (cell[0] - 2)) <= 2 and 0 <= right - button[0] <= 12,
            f"list from ({left}, {top}) to x {right}; editor's white field {cell}; button at {button}")


def picture_editor_checks(c, fx, fy, client):
    s = c.s
    image = CONTROLS[2][1]
    s.click(fx + image[0] + 5, fy + image[1] + 5)
    cell, _ = c.drop_down_button(c.grid_area(client))
    if not c.check("the inspected image has a current value", cell is not None):
        return
    # Into the value cell, then down from the second row (current after an inspection) to
    # Picture, the thirteenth.
    s.click(cell[0] + 10, (cell[1] + cell[3]) // 2)
    s.key(*["Down"] * 11)
    # Its ellipsis button's highlighted edge is the rightmost white of the grid's field.
    cell = s.screenshot().band(WHITE, c.grid_area(client), 20)
    if not c.check("the Picture row is current", cell is not None):
        return
    button = (cell[2] - 6, (cell[1] + cell[3]) // 2)
    s.click(*button)
    try:
        dialog = s.window(PICTURE_EDITOR, timeout=5)
    except AssertionError:
        c.check("the picture editor opens from the Picture row's button", False)
        return
    try:
        wait_for(lambda: s.screenshot(window=dialog).find(RED, (25, 28, 245, 248)), 10,
                 "the picture in the picture editor's preview")
    except AssertionError:
        pass
    # For a person to look at; a compositing window manager (KWin) may show the window late.
    time.sleep(0.5)
    s.screenshot("picture-editor")
    x, y, w, h = s.outer_rect(dialog)
    c.check("the picture editor opens centred on the screen",
            abs(x - (SCREEN[0] - w) // 2) <= 1 and abs(y - (SCREEN[1] - h) // 2) <= 1, f"frame {(x, y, w, h)}")
    hints = s.property(dialog, "WM_NORMAL_HINTS")
    sizes = [line.split(":")[1].strip() for line in hints.splitlines() if "program specified m" in line]
    c.check("the picture editor cannot be resized", len(sizes) == 2 and sizes[0] == sizes[1], hints)
    actions_left_out(c, dialog, "the picture editor, a fixed dialog,", "dialog")
    picture_buttons_work(c, dialog)
    s.key("Escape")
    wait_for(lambda: not s.x("xdotool", "search", "--onlyvisible", "--name", PICTURE_EDITOR, check=False).strip(),
             5, "the picture editor to close")


def picture_buttons_work(c, dialog):
    """The picture editor keeps its layout's client area, so Load, Save and Clear show in it
    (each caption's text inside its button), and Clear takes the picture out of the preview.
    Read from the window's own content: mutter at times goes on showing a window's earlier
    picture on the screen (its log then says "Can't update stage views actor ... because it
    needs an allocation") while the window holds the new one."""
    s = c.s
    _, _, cw, ch = s.client_rect(dialog)
    c.check("the picture editor's client area is its layout's", (cw, ch) == PICTURE_EDITOR_CLIENT, f"{(cw, ch)}")
    shot = s.screenshot("picture-editor-own", window=dialog)
    shown = {}
    for name, (x, y, w, h) in PICTURE_BUTTONS:
        # A button's face with its caption's text on it, inside the client area.
        face = (x + 2, y + 2, x + w - 3, y + h - 3)
        area = (face[2] - face[0] + 1) * (face[3] - face[1] + 1)
        shown[name] = y + h <= ch and shot.count(FACE, face) > area // 2 and shot.dark(face) > 20
    c.check("the picture editor's Load, Save and Clear buttons show", all(shown.values()), f"{shown}")
    # The preview (ImagePanel's paint box: GroupBox1 10, 7 + ImagePanel 10, 16 + its border 5).
    preview = (25, 28, 25 + 220, 28 + 220)
    had_picture = shot.find(RED, preview) is not None
    cx, cy, _, _ = s.client_rect(dialog)
    clear = PICTURE_BUTTONS[2][1]
    s.click(cx + clear[0] + clear[2] // 2, cy + clear[1] + clear[3] // 2)
    try:
        wait_for(lambda: s.screenshot(window=dialog).find(RED, preview) is None, 5, "the preview to empty")
    except AssertionError:
        pass
    after = s.screenshot("picture-editor-cleared", window=dialog)
    c.check("Clear in the picture editor takes the picture out of the preview",
            had_picture and after.find(RED, preview) is None and after.dark(preview) > 20,
            f"picture before: {had_picture}, after: {after.find(RED, preview) is not None}")


def bare_checks(c):
    """On an X server with no window manager the program stacks its windows itself: the
    inspector, stay-on-top, stays above the main window when that is raised."""
    s = c.s
    form = s.window("Form1")
    inspector = s.window(INSPECTOR_TITLE)
    time.sleep(1)
    fx, fy, _, _ = s.client_rect(form)
    for name, (x, y, w, h), cls in CONTROLS[:2]:
        s.click(fx + x + w // 2, fy + y + h // 2)
        wait_for(lambda: s.title(inspector) == cls, 5, f"the inspector titled {cls}")
        time.sleep(0.5)
        stacking = s.x_stacking()
        c.check(f"the inspector stays above the main window in X's stacking after a click on {name}",
                form in stacking and inspector in stacking and stacking.index(inspector) > stacking.index(form),
                f"stacking, bottom first: {[hex(w) for w in stacking]}; main window {form:#x}, inspector {inspector:#x}")
    s.screenshot("bare")


def settled_screen(s, timeout=20):
    """A screenshot once the screen has stopped changing."""
    last = [s.screenshot()]

    def still():
        time.sleep(0.5)
        shot = s.screenshot()
        same, last[0] = shot.same_as(last[0]), shot
        return shot if same else None
    return wait_for(still, timeout, "the screen to settle")


def split_cursor_shows(c, shot, button):
    """Over the divider the grid shows its split cursor, a picture the program makes: it
    reaches well left of its hot spot, where the compositor's arrow does not. Weston draws
    the cursor into its output, so the screen shows it; other compositors set it as their
    output window's X cursor."""
    s = c.s
    # The divider: the grey line left of the in-place editor, found leftwards from its button.
    x, y = button
    while x > 0 and not (shot.pixel(x, y) == GRID_LINE and shot.pixel(x - 1, y) == FACE):
        x -= 1
    hot = (x, y + 16)
    # The pointer arrives along the row, as a hand moves it.
    s.x("xdotool", "mousemove", str(hot[0] + 12), str(hot[1]), "sleep", "0.2", "mousemove", str(hot[0]), str(hot[1]))
    time.sleep(0.5)
    over, over_cursor = s.screenshot("weston-split-cursor"), s.cursor()
    s.x("xdotool", "mousemove", "5", "5")
    time.sleep(0.5)
    away, away_cursor = s.screenshot(), s.cursor()
    if s.kind != "weston":
        # kwin_wayland shows its cursor as the X server's cursor over its output window.
        c.check("the divider shows the grid's split cursor", over_cursor != away_cursor and over_cursor[2] >= 6,
                f"cursor (width, height, hot x, hot y) over the divider {over_cursor}, away from it {away_cursor}")
        return
    changed = [(x, y) for y in range(hot[1] - 20, hot[1] + 20) for x in range(hot[0] - 20, hot[0] + 20)
               if over.pixel(x, y) != away.pixel(x, y)]
    c.check("the divider shows the grid's split cursor", any(x <= hot[0] - 6 for x, _ in changed),
            f"{len(changed)} pixels changed around the divider at {hot}")


def component_list(shot, area=FULL_SCREEN):
    """The inspector's component list: the screen's one white field, or its one field in the
    selection's colour where the compositor made the inspector active and the list has the
    focus."""
    return shot.band(WHITE, area, 20) or shot.band(HIGHLIGHT, area, 20)


def compositor_placement(c):
    """Where a compositor that places every window itself put them: which of the main
    window's controls the inspector covers, read from the screen (the inspector's outer
    rectangle from its component list: its client area lies 5 pixels left of and 6 above the
    list's field, under a title bar of about 40)."""
    s = c.s
    wait_for(lambda: component_list(s.screenshot()) and s.screenshot().find(RED), 60, "both windows")
    shot = settled_screen(s)
    combo, house = component_list(shot), shot.find(RED)
    inspector = (combo[0] - 5, combo[1] - 46, INSPECTOR_SIZE[0], INSPECTOR_SIZE[1] + 40)
    origin = (house[0] - CONTROLS[2][1][0] - HOUSE_OFFSET[0], house[1] - CONTROLS[2][1][1] - HOUSE_OFFSET[1])
    covered = [name for name, (x, y, w, h), _ in CONTROLS if overlaps(inspector, (origin[0] + x, origin[1] + y, w, h))]
    print(f"note  the compositor put the main window's client area at {origin} and the inspector at about "
          f"{inspector[:2]}; the inspector covers {covered or 'no control'}", flush=True)


def weston_checks(c):
    s = c.s
    # Weston places the windows; find them on the screen by what they show. The inspector,
    # transient for the main window, opens over it.
    wait_for(lambda: component_list(s.screenshot()), 60, "the inspector")
    shot = settled_screen(s)
    combo = component_list(shot)
    beside = (combo[2] + 40, combo[1] + 100)
    if c.check("the main window shows beside the inspector", shot.pixel(*beside) == FACE):
        s.click(*beside)
        # Where the list was: the main window's white edges elsewhere on the same rows do not count.
        after = component_list(settled_screen(s), (combo[0] - 5, combo[1] - 5, combo[2] + 5, combo[3] + 5))
        c.check("the inspector stays above the main window after a click on it", after is not None,
                f"no component list where it was, {combo}")
    # Out of the way, by its title bar, towards the wider side of the screen, up to 450
    # pixels and no further than the inspector stays whole on the screen.
    title = (combo[0] + 30, combo[1] - 25)
    left = combo[0] - 5
    direction = -1 if combo[0] > SCREEN[0] // 2 else 1
    room = left - 4 if direction < 0 else SCREEN[0] - 4 - (left + INSPECTOR_SIZE[0])
    s.x("xdotool", "mousemove", *map(str, title), "mousedown", "1")
    for step in range(1, 11):
        x = title[0] + direction * min(450, room) * step // 10
        s.x("xdotool", "mousemove", str(x), str(title[1]))
        time.sleep(0.05)
    s.x("xdotool", "mouseup", "1")
    wait_for(lambda: s.screenshot().find(RED), 10, "the main window's picture")
    house = settled_screen(s).find(RED)
    image = CONTROLS[2][1]
    origin = (house[0] - image[0] - HOUSE_OFFSET[0], house[1] - image[1] - HOUSE_OFFSET[1])
    # The main window with its title bar, where nothing belongs to the inspector.
    form = (origin[0] - 8, origin[1] - 40, origin[0] + FORM[2] + 8, origin[1] + FORM[3] + 8)
    panel = CONTROLS[1][1]
    s.click(origin[0] + panel[0] + 20, origin[1] + panel[1] + 20)
    shot = settled_screen(s)
    shot.save(c.s.out_dir + "/weston-inspected.png")
    cell, button = editor_and_button(shot, FULL_SCREEN, form)
    if not c.check("a click on Panel1 inspects it: its current row has a drop-down button", button is not None):
        return
    split_cursor_shows(c, shot, button)
    s.click(*button)
    drop_down_opens_under_its_cell(c, settled_screen(s), cell, button)
    s.screenshot("weston-drop-down")


def main():
    program, kind, out_dir = sys.argv[1:4]
    os.makedirs(out_dir, exist_ok=True)
    scaled = kind == "openbox-scale2"
    with Session(program, "openbox" if scaled else kind, out_dir, scale=2 if scaled else 1) as session:
        c = Checks(session)
        try:
            if scaled:
                x11_scale_checks(c, FORM, CONTROLS, INSPECTOR_SIZE)
            elif kind in WINDOW_MANAGERS:
                x11_checks(c)
            elif kind == "bare":
                bare_checks(c)
            elif kind.startswith("sway"):
                sway_checks(c, CONTROLS, drop_down_opens_under_its_cell, list_under)
            elif kind == "kwin_wayland":
                compositor_placement(c)
                weston_checks(c)
            else:
                weston_checks(c)
        except (AssertionError, subprocess.CalledProcessError) as e:
            c.check("the session ran to its end", False, str(e))
        session.screenshot("end")
    if kind in WINDOW_MANAGERS or kind in ("bare", "openbox-scale2"):
        # These X servers report presses where the pointer is and stack the stay-on-top
        # inspector above: the program hands no press to another window.
        with open(f"{out_dir}/program.log") as log:
            handed = [line for line in log if line.startswith("oi.pointer")]
        c.check("every press stays in the window and at the point X gave it", not handed, "".join(handed[:3]))
    return verdict(c, out_dir, kind)


if __name__ == "__main__":
    sys.exit(main())
