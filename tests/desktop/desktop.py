"""Runs the demo program on a real desktop session and reads back what the user sees.

A session is an X server (Xvfb) with a window manager (openbox, GNOME's mutter in X11 mode,
KDE's kwin_x11 with its Breeze decoration; the last two each in a private D-Bus session), an
X server with no window manager at all ("bare"), or a Wayland compositor (Weston, sway,
kwin_wayland) shown in an X server. Input goes in through the X server (xdotool), as a user's would; window positions
and stacking come from the X server and the window manager's properties; pixels come from
screenshots of the whole screen.
"""
import ctypes
import os
import re
import shutil
import signal
import subprocess
import tempfile
import time

SCREEN = (1024, 768)
INSPECTOR_TITLE = "对象查看器"
# Wayland compositors that place every window themselves, run inside the X server; the
# program is their native client, or with "-xwayland" an X client of their XWayland.
NESTED_COMPOSITORS = ("sway", "sway-xwayland", "kwin_wayland")
# The X window managers a session can run, and how each is started.
WINDOW_MANAGERS = {
    "openbox": ["openbox"],
    "mutter": ["mutter", "--x11", "--sm-disable"],
    "kwin_x11": ["kwin_x11"],
}


def run(*args, check=True):
    return subprocess.run(args, check=check, capture_output=True, text=True).stdout


def wait_for(predicate, timeout, what):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        value = predicate()
        if value:
            return value
        time.sleep(0.05)
    raise AssertionError(f"timed out waiting for {what}")


class XFixesCursorImage(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short), ("width", ctypes.c_ushort),
                ("height", ctypes.c_ushort), ("xhot", ctypes.c_ushort), ("yhot", ctypes.c_ushort),
                ("cursor_serial", ctypes.c_ulong), ("pixels", ctypes.POINTER(ctypes.c_ulong)),
                ("atom", ctypes.c_ulong), ("name", ctypes.c_char_p)]


def cursor_image(display):
    """The cursor the X server shows: (width, height, hot x, hot y) in device pixels, read
    with the XFixes extension (screenshots leave the cursor out)."""
    x11 = ctypes.CDLL("libX11.so.6")
    xfixes = ctypes.CDLL("libXfixes.so.3")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    x11.XFree.argtypes = [ctypes.c_void_p]
    xfixes.XFixesGetCursorImage.restype = ctypes.POINTER(XFixesCursorImage)
    xfixes.XFixesGetCursorImage.argtypes = [ctypes.c_void_p]
    connection = x11.XOpenDisplay(display.encode())
    if not connection:
        raise AssertionError(f"cannot open the X display {display}")
    try:
        image = xfixes.XFixesGetCursorImage(connection)
        if not image:
            return None
        c = image.contents
        result = (c.width, c.height, c.xhot, c.yhot)
        x11.XFree(image)
        return result
    finally:
        x11.XCloseDisplay(connection)


class Screenshot:
    """The whole screen as RGB pixels, or one X window's own content (what its client drew,
    also where a compositing window manager shows it late)."""

    def __init__(self, display, window="root"):
        # xwd leaves out override-redirect windows (drop-down lists) on Xvfb; import does not.
        ppm = subprocess.run(["import", "-display", display, "-window", str(window), "-depth", "8", "ppm:-"],
                             check=True, capture_output=True).stdout
        header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", ppm)
        self.width, self.height = int(header.group(1)), int(header.group(2))
        self.data = ppm[header.end():]

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.data[i:i + 3])

    def find(self, colour, area=None):
        """The bounding box (left, top, right, bottom; inclusive) of the pixels of one colour."""
        left, top, right, bottom = area or (0, 0, self.width - 1, self.height - 1)
        xs, ys = [], []
        for y in range(top, bottom + 1):
            row = self.data[(y * self.width + left) * 3:(y * self.width + right + 1) * 3]
            for i in range(0, len(row), 3):
                if tuple(row[i:i + 3]) == colour:
                    xs.append(left + i // 3)
                    ys.append(y)
        return (min(xs), min(ys), max(xs), max(ys)) if xs else None

    def count(self, colour, area):
        left, top, right, bottom = area
        return sum(1 for y in range(top, bottom + 1) for x in range(left, right + 1) if self.pixel(x, y) == colour)

    def dark(self, area):
        """How many pixels of the area are nearly black: text, whatever its smoothing."""
        left, top, right, bottom = area
        return sum(1 for y in range(top, bottom + 1) for x in range(left, right + 1) if sum(self.pixel(x, y)) < 150)

    def band(self, colour, area, least, exclude=None):
        """The bounding box of the lowest run of ten or more rows of the area that hold at
        least `least` pixels of one colour: a filled field among lines and smaller marks of
        the same colour. Pixels inside `exclude` (left, top, right, bottom) do not count."""
        left, top, right, bottom = area
        outside = lambda x, y: not exclude or not (exclude[0] <= x <= exclude[2] and exclude[1] <= y <= exclude[3])
        marked = lambda y: [x for x in range(left, right + 1) if self.pixel(x, y) == colour and outside(x, y)]
        runs, run = [], []
        for y in range(top, bottom + 1):
            xs = marked(y)
            if len(xs) >= least:
                run.append((y, xs))
            elif run:
                runs.append(run)
                run = []
        if run:
            runs.append(run)
        runs = [run for run in runs if len(run) >= 10]
        if not runs:
            return None
        rows = runs[-1]
        xs = [x for _, row in rows for x in row]
        return (min(xs), rows[0][0], max(xs), rows[-1][0])

    def same_as(self, other):
        return self.data == other.data

    def save(self, path):
        ppm = b"P6 %d %d 255\n" % (self.width, self.height) + self.data
        with open(path, "wb") as f:
            f.write(subprocess.run(["pnmtopng"], input=ppm, check=True, capture_output=True).stdout)


def verdict(checks, out_dir, label):
    """The run's exit status, once the program's log has shown no sanitizer report."""
    with open(f"{out_dir}/program.log") as log:
        reports = [line for line in log if "Sanitizer" in line or "runtime error" in line]
    checks.check("the program reported no errors", not reports, "".join(reports[:5]))
    failed = len(checks.failed)
    print(f"{label}: {'all checks passed' if not failed else str(failed) + ' checks failed'}")
    return 1 if failed else 0


class Session:
    """An X server with openbox, or Weston inside an X server, and the demo program in it."""

    def __init__(self, program, kind, out_dir, scale=1):
        self.program, self.kind, self.out_dir, self.scale = program, kind, out_dir, scale
        # The screen keeps its logical size: at a scale of 2 it has twice the device pixels.
        self.screen = (SCREEN[0] * scale, SCREEN[1] * scale)
        if kind == "weston" or kind in NESTED_COMPOSITORS:
            # One row below the compositor's output window, where the pointer waits until it is up.
            self.screen = (self.screen[0], self.screen[1] + 1)
        self.processes = []
        self.display = None  # chosen by the X server when it starts
        self.env = dict(os.environ)
        self.env.pop("WAYLAND_DISPLAY", None)
        self.config = tempfile.mkdtemp(prefix="desktop-config-")
        self.runtime = tempfile.mkdtemp(prefix="desktop-runtime-")
        os.chmod(self.runtime, 0o700)
        # The window manager's own home: its settings and caches stay out of the user's.
        self.wm_home = tempfile.mkdtemp(prefix="desktop-wm-")
        self.active_log = os.path.join(out_dir, "active-window.log")
        self.program_runtime = tempfile.mkdtemp(prefix="desktop-program-runtime-")
        # Where X clients of the session's XWayland are read (its X server is not the input's).
        self.client_env = self.env

    def start(self, name, args, env=None, log=None):
        out = open(os.path.join(self.out_dir, log), "w") if log else subprocess.DEVNULL
        # A group of its own: what it starts in turn (dbus-run-session's compositor) ends with it.
        p = subprocess.Popen(args, env=env or self.env, stdout=out, stderr=subprocess.STDOUT, start_new_session=True)
        p.group = p.pid
        self.processes.append(p)
        return p

    def start_x_server(self):
        # The server picks a free display number itself: sessions of other test runs on the
        # machine cannot take the same one between a check and the start. Without -noreset it
        # resets when its last client leaves, and a client connecting meanwhile is refused: the
        # window manager, started right after the check that the server answers, was at times.
        reader, writer = os.pipe()
        self.processes.append(subprocess.Popen(
            ["Xvfb", "-displayfd", str(writer), "-noreset", "-screen", "0", f"{self.screen[0]}x{self.screen[1]}x24",
             "-nolisten", "tcp"], pass_fds=(writer,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        os.close(writer)
        with os.fdopen(reader) as numbers:
            number = numbers.readline().strip()
        if not number:
            raise AssertionError("the X server did not start")
        self.display = f":{number}"
        self.env["DISPLAY"] = self.display

    def __enter__(self):
        # A session that fails to start stops what it started: the with-statement would not.
        try:
            return self.start_session()
        except BaseException:
            self.__exit__()
            raise

    def start_session(self):
        self.start_x_server()
        wait_for(lambda: subprocess.run(["xdotool", "getdisplaygeometry"], env=self.env,
                                        capture_output=True).returncode == 0, 20, "the X server")
        # The program's log then tells where a window's frame and place came from.
        program_env = dict(self.env, XDG_CONFIG_HOME=self.config, XDG_RUNTIME_DIR=self.runtime,
                           QT_LOGGING_RULES="oi.frames.debug=true")
        if self.kind in WINDOW_MANAGERS or self.kind == "bare":
            if self.kind in WINDOW_MANAGERS:
                self.start_window_manager()
            # Every change of the active window from before the program's first window on.
            self.start("active window", ["xprop", "-root", "-spy", "_NET_ACTIVE_WINDOW"], log="active-window.log")
            program_env["QT_QPA_PLATFORM"] = "xcb"
            program_env["QT_LOGGING_RULES"] += ";oi.activation.debug=true;oi.pointer.debug=true"
            if self.scale != 1:
                program_env["QT_SCALE_FACTOR"] = str(self.scale)
        elif self.kind in NESTED_COMPOSITORS:
            self.start_nested_compositor(program_env)
        else:
            # Weston's X11 output window took no pointer input at all in about half the sessions
            # when it mapped under the pointer; entering it from outside gives it the pointer.
            self.x("xdotool", "mousemove", "0", str(SCREEN[1]))
            weston_env = dict(self.env, XDG_RUNTIME_DIR=self.runtime)
            self.start("weston", ["weston", "--backend=x11-backend.so", f"--width={SCREEN[0]}",
                                  f"--height={SCREEN[1]}", "--socket=wayland-desktop-test",
                                  "--config=" + os.path.join(os.path.dirname(__file__), "weston.ini")],
                       env=weston_env, log="weston.log")
            wait_for(lambda: os.path.exists(os.path.join(self.runtime, "wayland-desktop-test")), 20, "Weston")
            program_env.update(QT_QPA_PLATFORM="wayland", WAYLAND_DISPLAY="wayland-desktop-test")
            # Weston's own output window lies at the top-left corner of the X screen.
            time.sleep(1)
        self.demo = self.start("demo", [self.program], env=program_env, log="program.log")
        return self

    def start_nested_compositor(self, program_env):
        """sway or kwin_wayland in the X server, and the program as its native Wayland client
        or as an X client of its XWayland."""
        import wayland_sessions  # which starts its compositors with this module's helpers

        compositor, _, route = self.kind.partition("-")
        # Entering the compositor's output window from outside gives it the pointer, as for Weston.
        self.x("xdotool", "mousemove", "0", str(SCREEN[1]))
        if compositor == "sway":
            wayland, xwayland = wayland_sessions.start_sway(self)
        else:
            wayland, xwayland = wayland_sessions.start_kwin_wayland(self), None
        # The compositor's runtime folder is its user's: the program keeps one of its own.
        program_env["XDG_RUNTIME_DIR"] = self.program_runtime
        if route == "xwayland":
            wayland_sessions.let_root_in(self, xwayland)
            self.client_env = dict(self.env, DISPLAY=xwayland)
            program_env.update(QT_QPA_PLATFORM="xcb", DISPLAY=xwayland)
            program_env["QT_LOGGING_RULES"] += ";oi.activation.debug=true;oi.pointer.debug=true"
        else:
            program_env.update(QT_QPA_PLATFORM="wayland", WAYLAND_DISPLAY=wayland)
        time.sleep(1)

    def start_window_manager(self):
        env = dict(self.env, HOME=self.wm_home, XDG_CONFIG_HOME=os.path.join(self.wm_home, "config"),
                   XDG_CACHE_HOME=os.path.join(self.wm_home, "cache"), XDG_DATA_HOME=os.path.join(self.wm_home, "data"),
                   XDG_RUNTIME_DIR=self.runtime)
        if self.kind != "openbox":
            # GNOME's and KDE's window managers talk D-Bus: a bus of their own, which the
            # program shares as it would on such a desktop.
            reader, writer = os.pipe()
            self.processes.append(subprocess.Popen(
                ["dbus-daemon", "--session", "--nofork", f"--print-address={writer}"], pass_fds=(writer,),
                env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
            os.close(writer)
            with os.fdopen(reader) as address:
                bus = address.readline().strip()
            if not bus:
                raise AssertionError("the D-Bus session did not start")
            self.env["DBUS_SESSION_BUS_ADDRESS"] = env["DBUS_SESSION_BUS_ADDRESS"] = bus
        self.start(self.kind, WINDOW_MANAGERS[self.kind], env=env, log=self.kind + ".log")
        wait_for(lambda: "_NET_SUPPORTING_WM_CHECK(WINDOW)" in self.x("xprop", "-root", check=False), 30,
                 "the window manager")

    def __exit__(self, *exc):
        for p in reversed(self.processes):
            self.signal(p, signal.SIGTERM)
            try:
                p.wait(10)
            except subprocess.TimeoutExpired:
                pass
            # Whatever of the group still runs, the leader included.
            self.signal(p, signal.SIGKILL)
            p.wait()
        shutil.rmtree(self.config, ignore_errors=True)
        shutil.rmtree(self.runtime, ignore_errors=True)
        shutil.rmtree(self.wm_home, ignore_errors=True)
        shutil.rmtree(self.program_runtime, ignore_errors=True)

    @staticmethod
    def signal(p, number):
        """Signals a started process, and its whole group where it leads one."""
        try:
            if getattr(p, "group", None):
                os.killpg(p.group, number)
            elif p.poll() is None:
                p.send_signal(number)
        except ProcessLookupError:
            pass

    # X server and window manager.
    def x(self, *args, check=True, env=None):
        return subprocess.run(args, env=env or self.env, check=check, capture_output=True, text=True).stdout

    def window(self, title, timeout=60):
        """The X window with this exact title, once it shows."""
        def found():
            ids = self.x("xdotool", "search", "--onlyvisible", "--name", f"^{re.escape(title)}$", check=False).split()
            return int(ids[0]) if ids else None
        return wait_for(found, timeout, f"a window titled {title!r}")

    def client_rect(self, win):
        info = self.x("xwininfo", "-id", str(win))
        get = lambda key: int(re.search(key + r":\s+(-?\d+)", info).group(1))
        return (get("Absolute upper-left X"), get("Absolute upper-left Y"), get("Width"), get("Height"))

    def frame_extents(self, win):
        """Left, right, top and bottom of the window manager's frame."""
        out = self.x("xprop", "-id", str(win), "_NET_FRAME_EXTENTS")
        return tuple(int(v) for v in re.findall(r"\d+", out.split("=", 1)[1]))

    def outer_rect(self, win):
        x, y, w, h = self.client_rect(win)
        left, right, top, bottom = self.frame_extents(win)
        return (x - left, y - top, w + left + right, h + top + bottom)

    def work_area(self):
        """The work area; the whole screen where the window manager sets none (kwin_x11 without
        Plasma's panels)."""
        out = self.x("xprop", "-root", "_NET_WORKAREA")
        if "=" not in out:
            return (0, 0) + self.screen
        return tuple(int(v) for v in re.findall(r"\d+", out.split("=", 1)[1])[:4])

    def allowed_actions(self, win):
        """What the window manager lets the user do with a window: MOVE, CLOSE, MINIMIZE..."""
        return set(re.findall(r"_NET_WM_ACTION_(\w+)", self.property(win, "_NET_WM_ALLOWED_ACTIONS")))

    def active_history(self):
        """The windows that were active since before the program started, in order, each
        change once (0: none)."""
        with open(self.active_log) as log:
            ids = [int(v, 16) for v in re.findall(r"window id # (0x[0-9a-f]+)", log.read())]
        return [v for i, v in enumerate(ids) if i == 0 or ids[i - 1] != v]

    def x_stacking(self):
        """The X server's top-level windows, bottom first (the window manager's frames where
        there is one)."""
        out = self.x("xwininfo", "-root", "-children")
        # xwininfo lists the children topmost first.
        return [int(v, 16) for v in reversed(re.findall(r"^\s+(0x[0-9a-f]+)", out, re.M))]

    def stacking(self):
        """Managed windows, bottom first."""
        out = self.x("xprop", "-root", "_NET_CLIENT_LIST_STACKING")
        return [int(v, 16) for v in re.findall(r"0x[0-9a-f]+", out)]

    def property(self, win, name):
        return self.x("xprop", "-id", str(win), name)

    def title(self, win):
        return self.x("xdotool", "getwindowname", str(win)).strip()

    def active_window(self):
        return int(self.x("xdotool", "getactivewindow", check=False).strip() or 0)

    def focus_window(self):
        return int(self.x("xdotool", "getwindowfocus", "-f", check=False).strip() or 0)

    # Input, as a user gives it.
    def click(self, x, y, button=1, repeat=1):
        self.x("xdotool", "mousemove", str(x), str(y), "sleep", "0.1", "click", "--repeat", str(repeat),
               str(button))
        time.sleep(0.4)

    def key(self, *keys):
        self.x("xdotool", "key", "--delay", "60", *keys)
        time.sleep(0.3)

    def cursor(self):
        return cursor_image(self.display)

    def screenshot(self, name=None, window="root"):
        shot = Screenshot(self.display, window)
        if name:
            shot.save(os.path.join(self.out_dir, name + ".png"))
        return shot
