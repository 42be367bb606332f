"""Chinese input methods in a desktop session: fcitx5 with its pinyin engine, or ibus with
libpinyin, started for the program in the session's own home folder.

The test runs inside a private D-Bus session (dbus-run-session), which both input methods
and the program share; each run has a home folder of its own, so no user's settings or
learned words take part.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from desktop import Session, wait_for  # noqa: E402

# fcitx5: one group with the US keyboard and pinyin, pinyin the one switched on.
FCITX5_PROFILE = """[Groups/0]
Name=Default
Default Layout=us
DefaultIM=pinyin

[Groups/0/Items/0]
Name=keyboard-us
Layout=

[Groups/0/Items/1]
Name=pinyin
Layout=

[GroupOrder]
0=Default
"""


class InputMethodSession(Session):
    """A desktop session whose program types through an input method: `fcitx5` or `ibus`."""

    def __init__(self, program, kind, method, out_dir):
        super().__init__(program, kind, out_dir)
        self.method = method
        self.home = tempfile.mkdtemp(prefix="desktop-ime-home-")
        # The program reads its settings from the session's config folder; the input
        # methods keep theirs there too, where the program's input method module finds them.
        self.env.update(HOME=self.home, XDG_CONFIG_HOME=self.config, XDG_DATA_HOME=os.path.join(self.home, "data"),
                        XDG_CACHE_HOME=os.path.join(self.home, "cache"), XDG_RUNTIME_DIR=self.runtime,
                        QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        module = "fcitx" if method == "fcitx5" else "ibus"
        self.env.update(QT_IM_MODULE=module, XMODIFIERS=f"@im={module}")

    def start(self, name, args, env=None, log=None):
        # The input method is up before the program starts, as on a user's desktop.
        if name == "demo":
            self.start_input_method()
        return super().start(name, args, env, log)

    def start_input_method(self):
        # Services that the bus starts on demand (dconf for gsettings, the input methods
        # themselves) run in this session's home folder and display too, not the user's.
        names = ("HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR", "DISPLAY")
        subprocess.run(["dbus-update-activation-environment"] + [f"{k}={self.env[k]}" for k in names],
                       env=self.env, check=True)
        if self.method == "fcitx5":
            folder = os.path.join(self.config, "fcitx5")
            os.makedirs(folder, exist_ok=True)
            with open(os.path.join(folder, "profile"), "w") as f:
                f.write(FCITX5_PROFILE)
            # No network here: the cloud lookup stays off. On Weston the X frontend and
            # user interface serve the session's X server, and the program talks D-Bus.
            super().start("fcitx5", ["fcitx5", "--disable=cloudpinyin,wayland,waylandim,notificationitem"],
                          log="fcitx5.log")
            wait_for(lambda: self.bus_has("org.fcitx.Fcitx5"), 30, "fcitx5 on the session bus")
        else:
            subprocess.run(["gsettings", "set", "org.freedesktop.ibus.general", "preload-engines",
                            "['libpinyin']"], env=self.env, check=True)
            super().start("ibus-daemon", ["ibus-daemon", "--xim", "--panel", "/usr/libexec/ibus-ui-gtk3"],
                          log="ibus.log")
            wait_for(self.ibus_pinyin, 30, "ibus with libpinyin")

    def bus_has(self, name):
        """Whether a program owns the name on the session bus (asked without starting one)."""
        out = self.x("dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                     "org.freedesktop.DBus.NameHasOwner", f"string:{name}", check=False)
        return "boolean true" in out

    def switch_on(self):
        """Turns Chinese input on for the focused field, as the user's hot key would."""
        if self.method == "fcitx5":
            self.x("fcitx5-remote", "-o")
        else:
            wait_for(self.ibus_pinyin, 10, "ibus to switch to libpinyin")
        time.sleep(0.3)

    def switch_off(self):
        """Back to plain typing: the keyboard layout alone."""
        if self.method == "fcitx5":
            self.x("fcitx5-remote", "-c")
        else:
            self.x("ibus", "engine", "xkb:us::eng", check=False)
        time.sleep(0.3)

    def ibus_pinyin(self):
        # Setting the engine answers 1 when no field has the focus, though the engine is set.
        self.x("ibus", "engine", "libpinyin", check=False)
        return self.x("ibus", "engine", check=False).strip() == "libpinyin"

    def __exit__(self, *exc):
        super().__exit__(*exc)
        shutil.rmtree(self.home, ignore_errors=True)
