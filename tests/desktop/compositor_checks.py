"""Checks under compositors that place every window themselves: sway, which tiles the main
window over the screen and floats the inspector, read back through sway's own window tree;
and kwin_wayland, where the program's windows are found on the screen by what they show.
"""
import json
import time

from desktop import wait_for

# The inspector's page tabs, from its client area's corner.
TABS = {"properties": (30, 40), "events": (88, 41)}
TAB_STRIP = (2, 30, 130, 56)


def sway_views(s):
    """The program's windows in sway's tree: name, outer rectangle (title bar included),
    client rectangle, floating, urgent, focused."""
    tree = json.loads(s.x("swaymsg", "-t", "get_tree", env=s.sway_env))
    views = []

    def walk(node, floating=False):
        if node.get("pid") and node["type"] in ("con", "floating_con"):
            r, w, d = node["rect"], node["window_rect"], node["deco_rect"]
            views.append({"name": node["name"], "floating": floating, "urgent": node["urgent"],
                          "focused": node["focused"],
                          "outer": (r["x"], r["y"] - d["height"], r["width"], r["height"] + d["height"]),
                          "client": (r["x"] + w["x"], r["y"] + w["y"], w["width"], w["height"])})
        for child in node.get("nodes", []):
            walk(child, floating)
        for child in node.get("floating_nodes", []):
            walk(child, True)
    walk(tree)
    return views


def overlaps(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def user_click(s, x, y):
    """A click as a hand gives it: the pointer arrives from nearby, rests, then clicks (a
    compositor that has mapped a window under a pointer at rest tells it nothing)."""
    s.x("xdotool", "mousemove", str(x + 6), str(y + 6), "sleep", "0.1", "mousemove", str(x), str(y), "sleep", "0.1",
        "click", "1")
    time.sleep(0.5)


def tab_strip(client):
    """The inspector's tab strip on the screen (left, top, right, bottom), from its client area."""
    return (client[0] + TAB_STRIP[0], client[1] + TAB_STRIP[1], client[0] + TAB_STRIP[2], client[1] + TAB_STRIP[3])


def page_changed(s, before, strip):
    """Whether the inspector's tab strip (left, top, right, bottom) differs from a screenshot
    taken before a click within 3 seconds: it does only if the click reached the inspector."""
    differs = lambda shot: any(before.pixel(px, py) != shot.pixel(px, py)
                               for py in range(strip[1], strip[3]) for px in range(strip[0], strip[2]))
    try:
        return wait_for(lambda: differs(s.screenshot()), 3, "the other page")
    except AssertionError:
        return False


def sway_checks(c, controls, drop_down_opens_under_its_cell, list_under):
    """sway tiles the main window and floats the inspector; an inspection must leave no window
    marked urgent (sway marks a window that asks for activation it did not get), clicks on the
    inspector must reach it after the main window was active, and drop-down lists open under
    their cell."""
    s = c.s
    views = wait_for(lambda: (lambda v: v if len(v) == 2 and any(w["floating"] for w in v) else None)(sway_views(s)),
                     60, "the main window and the floating inspector")
    time.sleep(1)
    form = next(v for v in sway_views(s) if not v["floating"])
    inspector = next(v for v in sway_views(s) if v["floating"])
    fx, fy = form["client"][:2]
    covered = [name for name, (x, y, w, h), _ in controls if overlaps(inspector["outer"], (fx + x, fy + y, w, h))]
    c.check("the floating inspector covers none of the main window's controls", not covered,
            f"inspector {inspector['outer']} covers {covered}")
    client = inspector["client"]
    s.screenshot("start")

    for i, (name, (x, y, w, h), cls) in enumerate(controls):
        # The inspector first, by a click on the page tab not shown: the tab strip changes only
        # if the click reaches the inspector.
        tab = "events" if i % 2 == 0 else "properties"
        strip = tab_strip(client)
        before = s.screenshot()
        user_click(s, client[0] + TABS[tab][0], client[1] + TABS[tab][1])
        changed = page_changed(s, before, strip)
        views = sway_views(s)
        c.check(f"a click on the inspector's {tab} tab before {name} reaches the inspector", changed,
                f"tab strip unchanged; windows {[(v['name'], v['focused']) for v in views]}")
        c.check(f"the click on the inspector before {name} marks no window urgent", not any(v["urgent"] for v in views),
                f"urgent: {[v['name'] for v in views if v['urgent']]}")
        user_click(s, fx + x + w // 2, fy + y + h // 2)
        try:
            wait_for(lambda: any(v["floating"] and v["name"] == cls for v in sway_views(s)), 5,
                     f"the inspector titled {cls}")
            # The caption changes during the inspection; its rows reach the screen with the paint after it.
            wait_for(lambda: s.screenshot().dark(c.grid_area(client)) > 200, 5, f"the rows of {cls}")
        except AssertionError:
            pass
        views = sway_views(s)
        rows = s.screenshot("inspect-" + name).dark(c.grid_area(client))
        c.check(f"a click on {name} inspects it", any(v["floating"] and v["name"] == cls for v in views) and rows > 200,
                f"windows {[v['name'] for v in views]}, text pixels {rows}")
        c.check(f"the inspection of {name} marks no window urgent", not any(v["urgent"] for v in views),
                f"urgent: {[v['name'] for v in views if v['urgent']]}")
        c.check(f"the inspection of {name} leaves the main window focused",
                any(v["focused"] and not v["floating"] for v in views), f"{[(v['name'], v['focused']) for v in views]}")
        if s.kind.endswith("xwayland"):
            print(f"note  X stacking after {name}, bottom first: {stacking_names(s)}", flush=True)

    panel = controls[1]
    user_click(s, fx + panel[1][0] + 20, fy + panel[1][1] + 20)
    cell, button = c.drop_down_button(c.grid_area(client))
    if c.check("the current row has a drop-down button", button is not None):
        user_click(s, *button)
        try:
            wait_for(lambda: list_under(s.screenshot(), cell, button), 3, "the list")
        except AssertionError:
            pass
        drop_down_opens_under_its_cell(c, s.screenshot("drop-down"), cell, button)
        s.key("Escape")
        try:
            wait_for(lambda: list_under(s.screenshot(), cell, button) is None, 3, "the list to close")
        except AssertionError:
            pass
        c.check("Escape closes the list", list_under(s.screenshot(), cell, button) is None)
    quick_clicks(c, controls, form, client)
    c.check("no window is left urgent", not any(v["urgent"] for v in sway_views(s)),
            f"{[(v['name'], v['urgent']) for v in sway_views(s)]}")


def quick_clicks(c, controls, form, client):
    """Clicks on the inspector a tenth of a second after the pointer jumped there from a control
    just inspected in the main window, as a hand that does not rest: each must change the
    inspector's page and mark no window urgent. The pages go events, properties and so on,
    from the properties page the drop-down list was on, and end on it."""
    s = c.s
    fx, fy = form["client"][:2]
    strip = tab_strip(client)
    for i, tab in enumerate(("events", "properties", "events", "properties")):
        name, (x, y, w, h), cls = controls[i]
        user_click(s, fx + x + w // 2, fy + y + h // 2)
        try:
            wait_for(lambda: any(v["floating"] and v["name"] == cls and not v["focused"] for v in sway_views(s)), 5,
                     f"the inspector titled {cls} with the main window focused")
        except AssertionError:
            pass
        before = s.screenshot()
        tx, ty = client[0] + TABS[tab][0], client[1] + TABS[tab][1]
        s.x("xdotool", "mousemove", str(tx), str(ty), "sleep", "0.1", "click", "1")
        changed = page_changed(s, before, strip)
        time.sleep(0.3)
        views = sway_views(s)
        if not changed:
            s.screenshot(f"quick-{tab}-after-{name}")
        c.check(f"a quick click on the {tab} tab after {name} reaches the inspector", changed,
                f"tab strip unchanged; windows {[(v['name'], v['focused']) for v in views]}")
        c.check(f"the quick click on the {tab} tab after {name} marks no window urgent",
                not any(v["urgent"] for v in views), f"urgent: {[v['name'] for v in views if v['urgent']]}")


def stacking_names(s):
    """The program's top-level X windows in XWayland's stacking, bottom first, by title."""
    out = s.x("xwininfo", "-root", "-children", env=s.client_env)
    names = [line.split('"')[1] for line in out.splitlines() if line.strip().startswith("0x") and '"' in line]
    return [n for n in reversed(names) if n == "Form1" or n.startswith("T") or n == "对象查看器"]
