"""What Orca speaks while a blind user inspects Button1 and edits it from the keyboard alone.

Run inside a private D-Bus session (dbus-run-session): it starts the program under openbox
with Qt's accessibility bridge on, and Orca beside it, plays a fixed key sequence with xdotool
and checks what Orca speaks after each key. The transcript (key -> speech) is printed and kept
in OUTPUT_DIR/transcript.txt.
Usage: keyboard_speech.py PROGRAM OUTPUT_DIR, with Debian's Python, which has Orca and its bindings.
"""
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from desktop import Session  # noqa: E402
from screen_reader import ScreenReader  # noqa: E402

EXPAND, COLLAPSE = "ctrl+Right", "ctrl+Left"
# The name of an event row, such as OnClick: the events page keeps its own current row.
EVENT = re.compile(r"On[A-Z][A-Za-z]+")


def said(*phrases, unless=()):
    """A check on the speech after one key: every phrase is spoken as words of their own ("Font"
    is not "(TFont)"), and none of `unless` is. A phrase may be a pattern."""
    def spoken(phrase, text):
        pattern = phrase.pattern if isinstance(phrase, re.Pattern) else re.escape(phrase)
        return re.search(r"(?<!\w)" + pattern + r"(?!\w)", text) is not None
    return lambda text: all(spoken(p, text) for p in phrases) and not any(spoken(u, text) for u in unless)


# Each step: what it shows, the keys (or text to type), how often the keys may be pressed to
# get there (once, or until Orca speaks what it must) and what Orca must speak after them.
# None checks nothing: the step only brings the next one to its place.
STEPS = [
    ("Orca reads the focused button at start", None, 1, said("Button1")),
    ("Space on Button1 inspects it and reads the current row", ["space"], 1, said("TButton", "Anchors")),
    ("Down onto the Boolean Cancel", ["Down"], 1, said("Cancel", "check box")),
    ("Space on Cancel speaks its new state", ["space"], 1, said("checked", unless=["not checked"])),
    ("Down onto Caption reads its name and value", ["Down"], 1, said("Caption", "Button1")),
    ("typing a new caption", "Hello", 1, None),
    ("Enter on Caption speaks the new value", ["Return"], 1, said("Hello")),
    ("Down onto Font", ["Down"], 8, said("Font")),
    ("the expand key on Font speaks expanded", [EXPAND], 1, said("expanded", unless=["collapsed"])),
    ("Down onto Font's first sub-row", ["Down"], 1, said("Charset")),
    ("Up back onto Font", ["Up"], 1, said("Font")),
    ("the collapse key on Font speaks collapsed", [COLLAPSE], 1, said("collapsed")),
    ("Down onto Height: the sub-rows are gone", ["Down"], 1, said("Height")),
    ("Orca's Where Am I on Height reads its value", ["KP_Enter"], 1, said("Height", "25")),
    ("Ctrl+Tab speaks the events page and its current event", ["ctrl+Tab"], 1, said("事件", EVENT, "还没做")),
    ("Ctrl+Shift+Tab speaks the properties page and its current row", ["ctrl+shift+Tab"], 1,
     said("属性", "Height", "25")),
    ("Alt+Tab to the main window speaks its focused button, now Hello", ["alt+Tab"], 1, said("Form1", "Hello")),
    ("Space on the button inspects it again, the focus staying there", ["space"], 1, None),
    ("Alt+Tab back to the inspector speaks its current row", ["alt+Tab"], 1, said("TButton", "Height", "25")),
    ("typing a height that is no number", "x", 1, None),
    ("Enter speaks the refusal, in a message box named after the program", ["Return"], 1,
     said("Object Inspector Demo", "'x' is not a valid integer value")),
]


def main(program, out_dir):
    os.makedirs(out_dir, exist_ok=True)
    os.environ["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    failures, transcript = [], []
    with Session(program, "openbox", out_dir) as session:
        reader = ScreenReader(session)
        try:
            session.window("Form1")
            for what, keys, presses, expected in STEPS:
                speech, silent = [], 0
                for pressed in range(1, presses + 1):
                    if isinstance(keys, str):
                        session.x("xdotool", "type", "--delay", "120", keys)
                    elif keys:
                        session.key(*keys)
                    # Orca starts and reads the focused window within half a minute. A key
                    # pressed more than once is pressed again once Orca has read where it went,
                    # and each press must be read: a silent one is a fault.
                    until = expected if presses == 1 else lambda text: text != ""
                    heard = reader.listen(until=until, timeout=5 if keys else 30)
                    silent += not heard
                    speech += heard
                    if expected is None or expected(" ".join(speech)):
                        break
                label = keys if isinstance(keys, str) else " ".join(keys or ["(start)"])
                if pressed > 1:
                    label += f" (x{pressed}, {silent} of them silent)" if silent else f" (x{pressed})"
                transcript.append(f"{label} -> {' | '.join(speech)}")
                ok = (expected is None or expected(" ".join(speech))) and not silent
                print(("ok   " if ok else "FAIL ") + f"{what}: {transcript[-1]}", flush=True)
                if not ok:
                    failures.append(what)
            session.screenshot("end")
        finally:
            reader.close()
    with open(os.path.join(out_dir, "transcript.txt"), "w") as f:
        f.write("\n".join(transcript) + "\n")
    print(f"{len(failures)} of {len(STEPS)} steps failed" if failures else "every step passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:3]))
