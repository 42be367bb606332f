#!/usr/bin/env python3
"""Types Chinese into the inspector through a real input method, as a user does: pinyin
keys with xdotool, the input method composing and committing, and the result read back over
AT-SPI (the value cells' names), from the screen, and from the X server (the candidate
window's place).

Usage: ime_checks.py PROGRAM fcitx5|ibus|weston-fcitx5 OUT_DIR [GROUP...]
Run inside a private D-Bus session (dbus-run-session). The groups are those of GROUPS
below; without any, all of them run. Prints one line per check and exits non-zero when any
fails; screenshots and the programs' output stay in OUT_DIR.
"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from atspi.read_tree import application, find, frame  # noqa: E402
from checks import BLACK, FULL_SCREEN, GRID_LINE, WHITE, settled_screen  # noqa: E402
from desktop import INSPECTOR_TITLE, verdict, wait_for  # noqa: E402
from input_methods import InputMethodSession  # noqa: E402
import pyatspi  # noqa: E402

# Where the inspector is moved, so that the candidate window has room on both sides of it
# and is not pushed in from the screen's edge.
INSPECTOR_PLACE = (420, 260)
# The X window class of each input method's candidate window.
CANDIDATE_CLASSES = {"fcitx5": "^fcitx$", "ibus": "^ibus-ui-gtk3$"}


class Checks:
    def __init__(self, session, app):
        self.s, self.app = session, app
        self.failed = []
        # From the inspector's coordinates over AT-SPI to the screen's: none on X, where
        # they are the screen's; on Wayland they are the window's own.
        self.offset = (0, 0)

    def check(self, name, ok, detail=""):
        print(("ok    " if ok else "FAIL  ") + f"{self.s.method}: {name}" + (f": {detail}" if detail else ""),
              flush=True)
        if not ok:
            self.failed.append(name)
        return ok

    # What AT-SPI reads.
    def form(self):
        return wait_for(lambda: frame(self.app, "Form1"), 30, "Form1")

    def inspector(self, title):
        return wait_for(lambda: frame(self.app, title), 20, f"the inspector titled {title}")

    def cells(self, title="TButton"):
        """The value cells of the properties page by row name."""
        inspector = self.inspector(title)
        grid = wait_for(lambda: find(inspector, lambda n: "Table" in pyatspi.listInterfaces(n) and n.name == "属性"),
                        10, "the property rows")
        table = grid.queryTable()
        return {table.getAccessibleAt(r, 0).name: table.getAccessibleAt(r, 1) for r in range(table.nRows)}

    def value(self, row):
        """A row's value text; an empty value's cell is named "empty"."""
        name = self.cells()[row].name
        return "" if name == "empty" else name

    def cell_rect(self, row):
        """A value cell on the screen: (left, top, right, bottom), inclusive."""
        e = self.cells()[row].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        x, y = e.x + self.offset[0], e.y + self.offset[1]
        return (x, y, x + e.width - 1, y + e.height - 1)

    def look(self, name):
        """A screenshot with the pointer out of the way: Weston draws it into its output."""
        self.s.x("xdotool", "mousemove", "1", "1")
        time.sleep(0.3)
        return self.s.screenshot(name)

    def click_cell(self, row, x=None):
        left, top, right, bottom = self.cell_rect(row)
        self.s.click(left + 20 if x is None else x, (top + bottom) // 2)

    def button1(self):
        # Found by what it is: its name is its caption, which the checks change.
        return find(self.form(), lambda n: n.getRoleName() == "push button" and n.name not in ("Move Image",
                                                                                                  "SpeedButton1"))

    def component_list(self):
        """The text the component list shows."""
        combo = find(self.inspector("TButton"), lambda n: n.getRoleName() == "combo box")
        text = combo.queryText().getText(0, -1) if "Text" in pyatspi.listInterfaces(combo) else combo.name
        return combo, text

    def centre(self, node):
        e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return (e.x + self.offset[0] + e.width // 2, e.y + self.offset[1] + e.height // 2)

    # Typing.
    def type(self, letters):
        self.s.x("xdotool", "type", "--delay", "120", letters)
        time.sleep(0.8)

    def compose(self, row, letters, keys=("End",)):
        """Into a row's value, then pinyin typed at the caret (after `keys`), not committed."""
        self.click_cell(row)
        self.s.key(*keys)
        self.s.switch_on()
        self.type(letters)

    def commit(self):
        """Space takes the first candidate; Enter then commits the edited value."""
        self.s.key("space")
        time.sleep(0.5)
        self.s.key("Return")
        time.sleep(0.5)

    def candidate_window(self):
        """The input method's candidate window as the X server has it: (x, y, width, height)."""
        ids = self.s.x("xdotool", "search", "--onlyvisible", "--class", CANDIDATE_CLASSES[self.s.method],
                       check=False).split()
        # The input methods keep small helper windows mapped too.
        rects = [self.s.client_rect(int(win)) for win in ids]
        return next((r for r in rects if r[2] > 50 and r[3] > 20), None)


def settled(read, timeout=3):
    """What `read` gives once it gives the same twice in a row: a window the input method
    may still move when the last cursor rectangle reaches it."""
    last = read()
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        time.sleep(0.3)
        now = read()
        if now == last:
            return now
        last = now
    return last


def caret(s, area, timeout=3):
    """The caret's column in an area of the screen, found by its blinking: the pixels that
    change between two screenshots while nothing else moves. None when it does not blink."""
    first = s.screenshot()
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        time.sleep(0.15)
        shot = s.screenshot()
        xs = [x for y in range(area[1], area[3] + 1) for x in range(area[0], area[2] + 1)
              if shot.pixel(x, y) != first.pixel(x, y)]
        if xs:
            return (min(xs) + max(xs)) // 2
    return None


def underline(shot, area, least):
    """The longest run of text-coloured pixels along one row of the area, at least `least`
    long: (left, right, y), or None. Letters have no such runs."""
    best = None
    for y in range(area[1], area[3] + 1):
        run = 0
        for x in range(area[0], area[2] + 2):
            if x <= area[2] and shot.pixel(x, y) == BLACK:
                run += 1
                continue
            if run >= least and (best is None or run > best[1] - best[0] + 1):
                best = (x - run, x - 1, y)
            run = 0
    return best


def text_box(shot, area):
    """The bounding box of the dark pixels of an area: its text."""
    points = [(x, y) for y in range(area[1], area[3] + 1) for x in range(area[0], area[2] + 1)
              if sum(shot.pixel(x, y)) < 200]
    if not points:
        return None
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    return (min(xs), min(ys), max(xs), max(ys))


def commit_checks(c):
    """Typing a caption: the pinyin commits into Caption and Button1 shows it."""
    e = c.button1().queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    face = (e.x + 3, e.y + 3, e.x + e.width - 4, e.y + e.height - 4)
    before = text_box(c.s.screenshot(), face)
    c.click_cell("Caption")
    c.s.key("Home", "shift+End")
    c.s.switch_on()
    c.type("nihao")
    c.commit()
    caption = c.value("Caption")
    c.check("nihao, space and Enter commit 你好 into Caption", caption == "你好", f"Caption {caption!r}")
    c.check("Button1 takes the caption", c.button1().name == "你好", f"button named {c.button1().name!r}")
    if c.s.kind != "openbox":
        return  # the main window's place is the compositor's, and AT-SPI does not know it
    time.sleep(0.5)
    after = text_box(c.s.screenshot("committed"), face)
    # Two Chinese characters: about as high as wide each, narrower than "Button1".
    ok = before and after and after != before and 16 <= after[2] - after[0] <= 30 and after[3] - after[1] >= 8
    c.check("Button1's face shows two Chinese characters in place of Button1", ok,
            f"text box before {before}, after {after}")


def row_change_checks(c):
    """A click on another row mid-composition: the text stays with the row it was typed in."""
    before = c.value("Caption")
    c.compose("Caption", "zaijian", keys=("Home", "shift+End"))
    c.s.screenshot("zaijian-composing")
    hint = c.cell_rect("Hint")
    c.click_cell("Hint")
    shot = c.look("zaijian-after-click")
    caption, hint_value = c.value("Caption"), c.value("Hint")
    # The composition is committed as shown: the first candidate, or the letters themselves.
    landed = caption in ("再见", "zaijian", "zai jian", "zai'jian")
    c.check("a click on Hint mid-composition commits the composition into Caption", landed,
            f"Caption {caption!r} (was {before!r}), Hint {hint_value!r}")
    drawn = text_box(shot, (hint[0] + 1, hint[1] + 1, hint[2] - 1, hint[3] - 1))
    c.check("Hint is unchanged and shows no composition", hint_value == "" and drawn is None,
            f"Hint {hint_value!r}, text drawn in its cell at {drawn}")
    # A composition that moved along would now commit into Hint.
    c.s.key("space")
    drawn = text_box(c.look("zaijian-space-in-hint"), (hint[0] + 1, hint[1] + 1, hint[2] - 1, hint[3] - 1))
    c.check("space in Hint commits nothing composed in Caption", drawn is None, f"text drawn in Hint at {drawn}")
    c.s.key("Escape")


def ghost_checks(c):
    """A click on the component list mid-composition: no composition left drawn."""
    combo, before = c.component_list()
    c.compose("Caption", "ceshi")
    # The first click opens the list, the second closes it (a key would go to the input
    # method while it composes).
    c.s.click(*c.centre(combo))
    c.s.screenshot("ceshi-combo-clicked")
    c.s.click(*c.centre(combo))
    after = c.component_list()[1]
    c.check("the component list takes no text from the composition", after == before,
            f"component list {before!r} before, {after!r} after")
    # The in-place editor moves on to another row: it draws that row's value alone.
    hint = c.cell_rect("Hint")
    c.click_cell("Hint")
    shot = c.look("ceshi-after-combo")
    drawn = text_box(shot, (hint[0] + 1, hint[1] + 1, hint[2] - 1, hint[3] - 1))
    caption = c.cell_rect("Caption")
    line = underline(shot, caption, 8)
    c.check("no composition is left drawn in the inspector", drawn is None and line is None,
            f"text drawn in the empty Hint cell at {drawn}, underline in Caption's cell {line}")
    c.s.key("Escape")


def compositions_in_text(c):
    """Composes "zhong" in a Caption of "abcdef", at its end and then in its middle; yields
    (name, where, cell) while each composition is open, and cancels it afterwards."""
    c.click_cell("Caption")
    c.s.switch_off()
    c.s.key("Home", "shift+End")
    c.type("abcdef")
    c.s.key("Return")
    for name, where, keys in (("end", "at the end of the text", ("End",)),
                              ("middle", "in the middle of the text", ("Home", "Right", "Right", "Right"))):
        cell = c.cell_rect("Caption")
        c.click_cell("Caption")
        c.s.key(*keys)
        c.s.switch_on()
        c.type("zhong")
        yield name, where, cell
        c.s.key("Escape")
        c.s.key("Escape")


def candidate_checks(c):
    """The candidate window opens under the caret, at the text's end and in its middle."""
    if c.s.kind != "openbox":
        return  # on Wayland the input method's window on X cannot know where the program's is
    for name, where, cell in compositions_in_text(c):
        c.look("candidates-" + name)
        at = caret(c.s, cell)
        window = settled(c.candidate_window)
        ok = at is not None and window is not None and abs(window[0] - at) <= 4 and 0 <= window[1] - cell[3] <= 8
        c.check(f"the candidate window opens under the caret {where}", ok,
                f"caret at x {at}, cell {cell}, candidate window {window}")


def underline_checks(c):
    """The composition is underlined inside the cell, at the text's end and in its middle."""
    for name, where, cell in compositions_in_text(c):
        line = underline(c.look("underline-" + name), cell, 12)
        inside = line is not None and cell[0] <= line[0] and line[1] <= cell[2] and line[2] <= cell[3]
        c.check(f"the composition is underlined inside the cell {where}", inside, f"underline {line}, cell {cell}")


def press(node):
    action = node.queryAction()
    action.doAction([action.getName(i).lower() for i in range(action.nActions)].index("press"))


def find_inspector_on_wayland(c):
    """Where the compositor put the inspector: its component list is the screen's one white
    field, which AT-SPI gives in the window's own coordinates."""
    wait_for(lambda: c.s.screenshot().band(WHITE, FULL_SCREEN, 20), 60, "the inspector")
    shot = settled_screen(c.s)
    combo = shot.band(WHITE, FULL_SCREEN, 20)
    e = find(c.inspector(INSPECTOR_TITLE), lambda n: n.getRoleName() == "combo box").queryComponent().getExtents(
        pyatspi.DESKTOP_COORDS)
    # The white field lies inside the box's two-pixel sunken edge.
    c.offset = (combo[0] - 2 - e.x, combo[1] - 2 - e.y)


def align_to_grid(c):
    """Refines the offset across: a value cell starts right of the grid's grey line. The
    component list's field can merge with white pixels beside it."""
    left, top, _, bottom = c.cell_rect("Caption")
    shot = c.s.screenshot()
    y = (top + bottom) // 2
    lines = [x for x in range(left - 12, left + 12) if shot.pixel(x, y) == GRID_LINE and shot.pixel(x + 1, y) != GRID_LINE]
    if lines:
        nearest = min(lines, key=lambda x: abs(x + 1 - left))
        c.offset = (c.offset[0] + nearest + 1 - left, c.offset[1])


def full_cell_checks(c):
    """A composition at the end of a text wider than the cell: the edit scrolls so that the
    composition and its caret show inside the cell."""
    c.click_cell("Caption")
    c.s.switch_off()
    c.s.key("Home", "shift+End")
    c.type("abcdefghijklmnopqrstuvw")
    c.s.key("Return")
    cell = c.cell_rect("Caption")
    c.s.key("End")
    c.s.switch_on()
    c.type("zhongwen")
    line = underline(c.look("zhongwen-full-cell"), cell, 12)
    # The edit's text ends two pixels inside the cell's right edge.
    whole = line is not None and line[1] - line[0] >= 15 and cell[0] <= line[0] and line[1] <= cell[2] - 1
    c.check("a composition at the end of a full cell is drawn whole inside it", whole,
            f"underline {line}, cell {cell}")
    if c.s.kind == "openbox":
        # On Weston a caret at the edit's right end is drawn but not seen blinking.
        at = caret(c.s, cell)
        c.check("the composition's caret stays inside the full cell", at is not None and at <= cell[2] - 1,
                f"caret at x {at}, cell {cell}")
    c.s.key("Escape")
    c.s.key("Escape")


def drop_down_checks(c):
    """Letters committed by the input method while a drop-down list is open search it."""
    cell = c.cell_rect("Cursor")
    c.click_cell("Cursor")
    # The drop-down button at the cell's right end.
    c.s.click(cell[2] - 6, (cell[1] + cell[3]) // 2)
    c.s.switch_on()
    # Enter commits the letters themselves, which begin no word.
    c.type("crh")
    c.s.key("Return")
    c.look("drop-down-searched")
    c.s.key("Return")
    c.s.key("Return")
    cursor = c.value("Cursor")
    c.check("letters committed into an open list select its first item they begin",
            cursor.lower().startswith("crh"), f"Cursor {cursor!r}")


GROUPS = {"commit": commit_checks, "row-change": row_change_checks, "ghost": ghost_checks,
          "candidate": candidate_checks, "underline": underline_checks, "full-cell": full_cell_checks,
          "drop-down": drop_down_checks}


def main(program, route, out_dir, groups):
    os.makedirs(out_dir, exist_ok=True)
    method = route.split("-")[-1]
    kind = "weston" if route.startswith("weston") else "openbox"
    with InputMethodSession(program, kind, method, out_dir) as session:
        app = wait_for(lambda: application(session.demo.pid), 30, "the program on the accessibility bus")
        c = Checks(session, app)
        try:
            button = find(c.form(), lambda n: n.name == "Button1")
            if kind == "openbox":
                inspector = session.window(INSPECTOR_TITLE)
                session.x("xdotool", "windowmove", str(inspector), *map(str, INSPECTOR_PLACE))
                time.sleep(1)
                session.click(*c.centre(button))
            else:
                find_inspector_on_wayland(c)
                press(button)
            c.inspector("TButton")
            # The title changes first; the rows are laid out and painted after it.
            settled_screen(session)
            if kind != "openbox":
                align_to_grid(c)
            for group in groups:
                GROUPS[group](c)
        except (AssertionError, subprocess.CalledProcessError) as e:
            c.check("the session ran to its end", False, str(e))
        session.screenshot("end")
    return verdict(c, out_dir, route)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:] or list(GROUPS)))
