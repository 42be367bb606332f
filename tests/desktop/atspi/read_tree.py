"""Reads the demo's windows, controls and inspector rows over AT-SPI, as a screen reader does.

Run inside a private D-Bus session (dbus-run-session): it starts the program under openbox
with Qt's accessibility bridge on, walks the tree with pyatspi, presses Button1 through its
action, and checks the inspector's component list, tabs and rows.
Usage: read_tree.py PROGRAM OUTPUT_DIR
"""
import os
import sys

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from desktop import Session, wait_for  # noqa: E402

failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    if not condition:
        failures.append(what)


def children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def find(node, match):
    for child in children(node):
        if child is None:
            continue
        if match(child):
            return child
        found = find(child, match)
        if found is not None:
            return found
    return None


def role(node):
    return node.getRoleName()


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in children(desktop):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def frame(app, name):
    return next((w for w in children(app) if w is not None and w.name == name), None)


def main(program, out_dir):
    os.makedirs(out_dir, exist_ok=True)
    os.environ["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    with Session(program, "openbox", out_dir) as session:
        app = wait_for(lambda: application(session.demo.pid), 30, "the program on the accessibility bus")
        form = wait_for(lambda: frame(app, "Form1"), 30, "Form1")
        check(role(form) == "frame", f"Form1 is a frame ({role(form)})")
        wait_for(lambda: form.childCount >= 6, 10, "Form1's controls")
        controls = sorted((role(c), c.name) for c in children(form))
        expected = sorted([("push button", "Button1"), ("panel", "Panel1"), ("push button", "Move Image"),
                           ("label", "Label1"), ("push button", "SpeedButton1"), ("image", "Image1")])
        check(controls == expected, f"Form1's six controls: {controls}")

        button = find(form, lambda n: n.name == "Button1")
        extents = button.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        check(extents.width == 75 and extents.height == 25, f"Button1 is 75x25 ({extents.width}x{extents.height})")
        action = button.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        check("Press" in names or "press" in [n.lower() for n in names], f"Button1 can be pressed ({names})")
        action.doAction([n.lower() for n in names].index("press"))

        # The inspector's title names what it inspects.
        inspector = wait_for(lambda: frame(app, "TButton"), 20, "the inspector showing Button1")
        combo = wait_for(lambda: find(inspector, lambda n: role(n) == "combo box"), 10, "the component list")
        value = combo.queryText().getText(0, -1) if "Text" in pyatspi.listInterfaces(combo) else combo.name
        check(combo.childCount > 0 and "Button1" in value, f"the component list shows Button1 ({value})")
        tabs = find(inspector, lambda n: role(n) == "page tab list")
        tab_names = [t.name for t in children(tabs) if role(t) == "page tab"]
        check(tab_names == ["属性", "事件"], f"the two tabs ({tab_names})")

        grid = wait_for(lambda: find(inspector, lambda n: "Table" in pyatspi.listInterfaces(n) and n.name == "属性"),
                        10, "the property rows")
        table = grid.queryTable()
        rows = {table.getAccessibleAt(r, 0).name: table.getAccessibleAt(r, 1) for r in range(table.nRows)}
        check(table.nColumns == 2, f"rows have a name and a value ({table.nColumns} columns)")
        check("Caption" in rows and rows["Caption"].name == "Button1", "Caption's value is Button1")
        enabled = rows.get("Enabled")
        check(enabled is not None and enabled.getState().contains(pyatspi.STATE_CHECKED), "Enabled is a checked cell")

        font_row = next(r for r in range(table.nRows) if table.getAccessibleAt(r, 0).name == "Font")
        font = table.getAccessibleAt(font_row, 0)
        check(font.getState().contains(pyatspi.STATE_EXPANDABLE), "Font can be expanded")
        font_action = font.queryAction()
        font_action.doAction([font_action.getName(i) for i in range(font_action.nActions)].index("expand"))
        before = len(rows)
        wait_for(lambda: grid.queryTable().nRows > before, 10, "Font's sub-rows")
        sub = grid.queryTable().getAccessibleAt(font_row + 1, 0)
        check(sub.description == "level 2", f"Font's first sub-row {sub.name} is at level 2 ({sub.description})")
    print(f"{len(failures)} of the checks failed" if failures else "every check passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
