"""Starts a Wayland compositor that places every window itself inside a desktop session's X
server: sway (a tiling compositor) and KDE's kwin_wayland, each with its X11 backend and
software rendering, in a D-Bus session and a home of its own. The program then runs as the
compositor's native Wayland client or, for the "-xwayland" kinds, as an X client of the
compositor's XWayland server.
"""
import glob
import os
import pwd
import subprocess

from desktop import SCREEN, wait_for

SWAY_CONFIG = os.path.join(os.path.dirname(__file__), "sway.config")
# sway refuses to run as root: the compositor, its XWayland server and so the X clients that
# the test lets in run as this user.
SWAY_USER = "nobody"


def compositor_env(session, home):
    return dict(session.env, HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
                XDG_CACHE_HOME=os.path.join(home, "cache"), XDG_DATA_HOME=os.path.join(home, "data"),
                XDG_RUNTIME_DIR=session.runtime)


def start_sway(session):
    """sway as an unprivileged user; returns the environment for swaymsg and, with XWayland,
    the X display of XWayland."""
    user = pwd.getpwnam(SWAY_USER)
    for folder in (session.runtime, session.wm_home):
        os.chown(folder, user.pw_uid, user.pw_gid)
    config = os.path.join(session.wm_home, "sway.config")
    with open(SWAY_CONFIG) as source, open(config, "w") as copy:
        copy.write(source.read())
    env = compositor_env(session, session.wm_home)
    env.update(WLR_BACKENDS="x11", WLR_RENDERER="pixman", WLR_X11_OUTPUTS="1", WLR_LIBINPUT_NO_DEVICES="1")
    session.start("sway", ["setpriv", f"--reuid={user.pw_uid}", f"--regid={user.pw_gid}", "--clear-groups",
                           "dbus-run-session", "--", "sway", "--config", config], env=env, log="sway.log")
    socket = wait_for(lambda: glob.glob(os.path.join(session.runtime, "sway-ipc.*.sock")), 30, "sway")[0]
    wayland = wait_for(lambda: glob.glob(os.path.join(session.runtime, "wayland-[0-9]")), 30,
                       "sway's Wayland socket")[0]
    session.sway_env = dict(session.env, SWAYSOCK=socket)
    # The configuration writes XWayland's display where the test reads it.
    marker = os.path.join(session.runtime, "xwayland-display")
    display = wait_for(lambda: os.path.exists(marker) and open(marker).read().strip(), 30, "sway's XWayland display")
    return wayland, display


def let_root_in(session, display):
    """XWayland admits only its own user's clients; the test reads its windows as root."""
    env = dict(session.env, DISPLAY=display)
    user = pwd.getpwnam(SWAY_USER)
    wait_for(lambda: subprocess.run(["setpriv", f"--reuid={user.pw_uid}", f"--regid={user.pw_gid}", "--clear-groups",
                                     "xhost", "+si:localuser:root"], env=env, capture_output=True).returncode == 0,
             30, "XWayland to let the test in")


def start_kwin_wayland(session):
    """kwin_wayland with QPainter compositing; returns its Wayland socket."""
    env = compositor_env(session, session.wm_home)
    # kwin_wayland carries a file capability that a container's bounding set may lack, and
    # then cannot be executed; started through the dynamic loader it runs without it (it
    # only raises its scheduling limits with it). Its Qt platform plugin then has to be told
    # that this is kwin_wayland.
    env.update(KWIN_COMPOSE="Q", KWIN_FORCE_OWN_QPA="1", KWIN_XKB_DEFAULT_KEYMAP="1")
    loader = glob.glob("/lib64/ld-linux-*.so.*") or glob.glob("/lib/*/ld-linux-*.so.*")
    session.start("kwin_wayland", ["dbus-run-session", "--", loader[0], "/usr/bin/kwin_wayland",
                                   "--x11-display", session.display, "--socket", "wayland-desktop-test",
                                   "--width", str(SCREEN[0]), "--height", str(SCREEN[1])],
                  env=env, log="kwin_wayland.log")
    wait_for(lambda: os.path.exists(os.path.join(session.runtime, "wayland-desktop-test")), 30, "kwin_wayland")
    return os.path.join(session.runtime, "wayland-desktop-test")
