"""Checks of the demo program under openbox on a screen at a device pixel ratio above 1: the
windows keep their logical places and sizes, clicks in device pixels reach the controls under
them, and text is drawn at device resolution, not as an enlarged copy of the 1x picture."""
import time

from desktop import INSPECTOR_TITLE, wait_for

GRID_LINE = (128, 128, 128)


def near(got, want, slack):
    return all(abs(g - w) <= slack for g, w in zip(got, want))


def doubled_share(shot, area, scale):
    """The least share, over the ways the device pixels can group into scale x scale blocks,
    of the blocks with a dark pixel that are not one colour throughout. A copy enlarged from
    the 1x picture has a grouping where every block is one colour: the share is 0."""
    left, top, right, bottom = area
    least = 1.0
    for dy in range(scale):
        for dx in range(scale):
            inked = mixed = 0
            for y in range(top + dy, bottom - scale + 1, scale):
                for x in range(left + dx, right - scale + 1, scale):
                    block = [shot.pixel(x + i, y + j) for j in range(scale) for i in range(scale)]
                    if any(sum(p) < 150 for p in block):
                        inked += 1
                        mixed += len(set(block)) > 1
            least = min(least, mixed / inked if inked else 0.0)
    return least


def divider_x(shot, grid):
    """The first device column of the grid's divider: the leftmost grid-line column that runs
    down most of the grid."""
    left, top, right, bottom = grid
    for x in range(left, right):
        if sum(shot.pixel(x, y) == GRID_LINE for y in range(top, bottom)) > 0.8 * (bottom - top):
            return x
    return None


def split_cursor_checks(c, shot, grid):
    """Over the divider the grid's split cursor, a 32-pixel picture the program makes with its
    hot spot at (15, 15), comes at the scale, its hot spot on the same point of the picture."""
    s, k = c.s, c.s.scale
    x = divider_x(shot, grid)
    if not c.check(f"the inspector's divider shows at scale {k}", x is not None):
        return
    s.x("xdotool", "mousemove", str(x), str((grid[1] + grid[3]) // 2))
    time.sleep(0.5)
    want = (32 * k, 32 * k, 15 * k, 15 * k)
    got = s.cursor()
    c.check(f"the split cursor over the divider is drawn at scale {k}, its hot spot scaled with it", got == want,
            f"size and hot spot {got}, wanted {want}")


def x11_scale_checks(c, form_layout, controls, inspector_size):
    s, k = c.s, c.s.scale
    form = s.window("Form1")
    inspector = s.window(INSPECTOR_TITLE)
    time.sleep(1)
    # The window manager's frames are device pixels the program rounds to logical ones, so
    # an outer edge may lie up to one logical pixel off.
    want_form = tuple(v * k for v in form_layout)
    c.check(f"main window's frame where its layout puts it, at scale {k}", near(s.outer_rect(form), want_form, k),
            f"{s.outer_rect(form)}, wanted {want_form}")
    ix, iy, iw, ih = s.outer_rect(inspector)
    ax, ay, aw, ah = s.work_area()
    c.check(f"inspector's frame in the work area's bottom-right corner at its logical size, at scale {k}",
            near((ix + iw, iy + ih, iw, ih), (ax + aw, ay + ah, inspector_size[0] * k, inspector_size[1] * k), k),
            f"frame {(ix, iy, iw, ih)}, work area {(ax, ay, aw, ah)}")

    fx, fy, _, _ = s.client_rect(form)
    client = s.client_rect(inspector)
    grid = c.grid_area(client)
    for name, (x, y, w, h), cls in controls:
        s.click(fx + (x + w // 2) * k, fy + (y + h // 2) * k)
        try:
            wait_for(lambda: s.title(inspector) == cls, 5, f"the inspector titled {cls}")
        except AssertionError:
            pass
        c.check(f"a click on {name} at scale {k} inspects it", s.title(inspector) == cls,
                f"title {s.title(inspector)!r}")
    shot = s.screenshot(f"scale-{k}")
    share = doubled_share(shot, grid, k)
    c.check(f"the inspector's text is drawn at device resolution at scale {k}", share > 0.3,
            f"{share:.2f} of the inked {k}x{k} blocks hold more than one colour")
    split_cursor_checks(c, shot, grid)
