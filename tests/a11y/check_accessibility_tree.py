#!/usr/bin/python3
"""Reads the running program's accessibility tree over AT-SPI, as a screen
reader does, and drives it from the keyboard.

usage: check_accessibility_tree.py PROGRAM BUS_LAUNCHER

Runs itself again inside a private session bus (dbus-run-session), on the X
display it is given. It starts the accessibility bus and the program, and
ends both; whatever the buses leave behind when they stop, it collects, so
no process outlives the test. Every wait has a deadline, so a missing window
or event fails instead of hanging.
"""
import ctypes
import os
import re
import signal
import subprocess
import sys
import time
import traceback

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

TITLE = "Korvale Tidal Currents"
GRID = "Hourly chart numbers, four weeks"
CLOCK = "Time of day"
HOUR_HEADINGS = [f"{h}A" for h in range(1, 12)] + ["12P"] + [f"{h}P" for h in range(1, 12)] + ["12A"]

# Controls a user works, which a screen reader must be able to name. Qt shows
# tool buttons as push buttons.
INTERACTIVE = {
    Atspi.Role.PUSH_BUTTON, Atspi.Role.TOGGLE_BUTTON, Atspi.Role.RADIO_BUTTON, Atspi.Role.CHECK_BOX,
    Atspi.Role.MENU_ITEM, Atspi.Role.CHECK_MENU_ITEM, Atspi.Role.RADIO_MENU_ITEM, Atspi.Role.TABLE,
    Atspi.Role.TREE_TABLE, Atspi.Role.LIST, Atspi.Role.SLIDER, Atspi.Role.DIAL, Atspi.Role.SPIN_BUTTON,
    Atspi.Role.COMBO_BOX, Atspi.Role.TEXT, Atspi.Role.ENTRY, Atspi.Role.PASSWORD_TEXT,
}
# The many cells of a table are named by their texts; their own children are not looked at.
CELLS = {Atspi.Role.TABLE_CELL, Atspi.Role.TABLE_COLUMN_HEADER, Atspi.Role.TABLE_ROW_HEADER}

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message, flush=True)
    return condition


def pump(seconds=0.05):
    """Lets AT-SPI deliver what has arrived (events, replies)."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.01)


def wait_for(what, probe, timeout=30.0):
    """Polls `probe` until it returns something true; fails after `timeout`."""
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        try:
            result = probe()
        except GLib.Error:
            result = None
        if result:
            return result
        pump(0.1)
    raise TimeoutError(f"gave up waiting for {what}")


def owns_accessibility_bus(session):
    reply = session.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                              "NameHasOwner", GLib.Variant("(s)", ("org.a11y.Bus",)), GLib.VariantType("(b)"),
                              Gio.DBusCallFlags.NONE, 5000, None)
    return reply.unpack()[0]


def fresh(node):
    node.clear_cache()
    return node


def name(node):
    return fresh(node).get_name() or ""


def children(node):
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield child


def walk(node):
    """The node and every node below it, cells' insides left out."""
    yield node
    if node.get_role() in CELLS:
        return
    for child in children(node):
        yield from walk(child)


def find_all(root, role, wanted=None):
    return [n for n in walk(root) if n.get_role() == role and (wanted is None or name(n) == wanted)]


def find_one(root, role, wanted):
    found = find_all(root, role, wanted)
    return found[0] if found else None


def top_window(app, title_match):
    for window in children(app):
        try:
            if title_match(name(window)):
                return window
        except GLib.Error:
            pass  # a window that has just closed
    return None


def is_focused(node):
    return fresh(node).get_state_set().contains(Atspi.StateType.FOCUSED)


def describe(node):
    path = []
    while node is not None and node.get_role() != Atspi.Role.APPLICATION:
        path.append(f"{node.get_role_name()} '{node.get_name()}'")
        node = node.get_parent()
    return " < ".join(path)


class Events:
    """Records the AT-SPI events of the given types."""

    def __init__(self, *types):
        self.seen = []
        self.listener = Atspi.EventListener.new(lambda event: self.seen.append(
            (event.type, event.source, event.any_data)))
        for t in types:
            self.listener.register(t)

    def clear(self):
        pump(0.2)
        self.seen.clear()

    def from_source(self, kind, source):
        return [t for (t, s, _) in self.seen if t.startswith(kind) and s == source]


class Keyboard:
    """Keys through the X server, to whichever window has the input focus."""

    def __init__(self, display):
        self.display = display

    def focus_window(self, title):
        ids = subprocess.run(["xdotool", "search", "--name", f"^{re.escape(title)}$"], capture_output=True,
                             text=True, timeout=20).stdout.split()
        if ids:
            subprocess.run(["xdotool", "windowfocus", "--sync", ids[-1]], timeout=20, check=False)
        return bool(ids)

    def press(self, key):
        subprocess.run(["xdotool", "key", "--clearmodifiers", key], timeout=20, check=True)
        pump(0.05)


def check_named(window, where):
    unnamed = [n for n in walk(window) if n.get_role() in INTERACTIVE and not name(n).strip()]
    for node in unnamed:
        check(False, f"{where}: unnamed {describe(node)}")
    return not unnamed


def check_grid(main):
    grid = find_one(main, Atspi.Role.TABLE, GRID)
    if not check(grid is not None, f"no table named \"{GRID}\""):
        return
        check(Atspi.Table.get_n_rows(grid) == 28 and Atspi.Table.get_n_columns(grid) == 25,
          f"the grid is {Atspi.Table.get_n_rows(grid)} x {Atspi.Table.get_n_columns(grid)}, not 28 x 25")
    headings = [name(Atspi.Table.get_column_header(grid, c)) for c in range(1, 25)]
    check(headings == HOUR_HEADINGS, f"the grid's column headers read {headings}")
    for row in (0, 13, 27):
        header = Atspi.Table.get_row_header(grid, row)
        day = name(Atspi.Table.get_accessible_at(grid, row, 0))
        check(header is not None and name(header) == day and re.search(r"[A-Za-z]", day),
              f"row {row}'s header reads {name(header) if header else None!r}, its day cell {day!r}")


def check_chooser(main):
    halves = [find_one(main, Atspi.Role.RADIO_BUTTON, text) for text in ("AM", "PM")]
    if check(all(halves), "AM and PM do not read as radio buttons"):
        checked = [h.get_state_set().contains(Atspi.StateType.CHECKED) for h in halves]
        check(checked.count(True) == 1, f"AM and PM checked: {checked}")
    cover = find_one(main, Atspi.Role.IMAGE, "Cover")
    check(cover is not None and cover.get_description(), "the Cover is not an image with a description")
    for arrow in ("Previous month", "Next month"):
        check(len(find_all(main, Atspi.Role.PUSH_BUTTON, arrow)) == 2, f"two calendars' \"{arrow}\" not found")


def clock_reading(clock):
    return (int(round(Atspi.Value.get_current_value(clock))), Atspi.Text.get_text(clock, 0, -1))


def check_clock_and_chart(main, keyboard, events):
    clock = find_one(main, Atspi.Role.SPIN_BUTTON, CLOCK)
    if not check(clock is not None, f"no adjustable control named \"{CLOCK}\""):
        return
    check("arrow" in clock.get_description(), f"the clock's description names no keys: {clock.get_description()!r}")
    check((Atspi.Value.get_minimum_value(clock), Atspi.Value.get_maximum_value(clock)) == (0, 1439),
          "the clock's range is not 0 to 1439")
    labels = find_all(main, Atspi.Role.LABEL)
    chart = next((lab for lab in labels if name(lab).startswith("Chart: ")), None)
    minutes, words = clock_reading(clock)
    picked = next((lab for lab in labels if words and name(lab).endswith(" " + words)), None)
    check(picked is not None, f"the clock's words {words!r} are not the time the chooser's label shows")
    if not check(chart is not None, "no \"Chart: \" label"):
        return

    keyboard.focus_window(TITLE)
    Atspi.Component.grab_focus(clock)
    wait_for("the clock to take the focus", lambda: is_focused(clock))
    events.clear()
    keyboard.press("Right")
    after = wait_for("the clock's value to follow the Right key",
                     lambda: clock_reading(clock)[0] == (minutes + 1) % 1440 and clock_reading(clock))
    check(after[1] != words, f"the clock's words stayed {words!r} after a minute")
    wait_for("the value-changed event", lambda: events.from_source("object:property-change:accessible-value", clock),
             timeout=10)
    if picked is not None:
        wait_for("the chooser's label to show the clock's new time", lambda: name(picked).endswith(" " + after[1]),
                 timeout=10)

    # An hour at a time until the chart changes: the new label must be announced.
    before = name(chart)
    for _ in range(24):
        keyboard.press("Up")
        pump(0.2)
        if name(chart) != before:
            break
    now = name(chart)
    # Qt sends the object itself as the event's data, not its new name.
    if check(now != before, "the chart label never changed over a day of hours"):
        wait_for("the chart label's name-changed event",
                 lambda: events.from_source("object:property-change:accessible-name", chart), timeout=10)


def check_dialog_by_keys(app, keyboard, opener_name, open_key, window_match, close_key, where, inside=None):
    """Opens a modal window from the main window by keys, checks that its
    controls are named (and `inside`, while it is open), and closes it by keys."""
    main = top_window(app, lambda t: t == TITLE)
    opener = find_one(main, Atspi.Role.PUSH_BUTTON, opener_name)
    if not check(opener is not None, f"no \"{opener_name}\" button"):
        return None
    keyboard.focus_window(TITLE)
    Atspi.Component.grab_focus(opener)
    wait_for(f"\"{opener_name}\" to take the focus", lambda: is_focused(opener))
    keyboard.press(open_key)
    dialog = wait_for(where, lambda: top_window(app, window_match))
    keyboard.focus_window(name(dialog))
    check_named(dialog, where)
    if inside:
        inside(dialog)
    keyboard.press(close_key)
    wait_for(f"{where} to close by {close_key}", lambda: top_window(app, window_match) is None)


def run_checks(app, keyboard, events):
    main = wait_for("the main window", lambda: top_window(app, lambda t: t == TITLE))
    check_named(main, "main window")
    check_grid(main)
    check_chooser(main)
    check_clock_and_chart(main, keyboard, events)

    def both_pickers(dialog):
        for picker in ("First date", "Last date"):
            check(find_one(dialog, Atspi.Role.TABLE, picker) is not None, f"no calendar named \"{picker}\"")

    check_dialog_by_keys(app, keyboard, "Print PDF", "space", lambda t: t == "Date Range", "Escape",
                         "the date range dialog", both_pickers)
    check_dialog_by_keys(app, keyboard, "Help", "space", lambda t: t not in ("", TITLE), "Return",
                         "the help window")


INSIDE_SESSION = "KORVALE_ACCESSIBILITY_SESSION"
PR_SET_CHILD_SUBREAPER = 36


def children_of_mine():
    mine = []
    for entry in os.listdir("/proc"):
        try:
            with open(f"/proc/{entry}/stat") as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
            if entry.isdigit() and int(fields[1]) == os.getpid():
                mine.append(int(entry))
        except (OSError, IndexError):
            pass
    return mine


def run_in_own_session():
    """Runs the checks inside dbus-run-session and collects the daemons the
    buses fork off, which would otherwise linger as orphans."""
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)
    session = subprocess.Popen(["dbus-run-session", "--", sys.executable, *sys.argv],
                               env={**os.environ, INSIDE_SESSION: "1"}, stdin=subprocess.DEVNULL)
    try:
        result = session.wait(timeout=280)
    except subprocess.TimeoutExpired:
        session.kill()
        result = session.wait()
        print("FAIL: the checks did not finish in time", flush=True)
    deadline = time.monotonic() + 10
    while (left := children_of_mine()) and time.monotonic() < deadline:
        for pid in left:
            try:
                if os.waitpid(pid, os.WNOHANG)[0] == 0:
                    os.kill(pid, signal.SIGTERM)
            except (ChildProcessError, ProcessLookupError):
                pass
        time.sleep(0.1)
    return result


def main():
    if INSIDE_SESSION not in os.environ:
        return run_in_own_session()
    program, launcher = sys.argv[1], sys.argv[2]
    processes = []

    def start(command):
        process = subprocess.Popen(command, stdin=subprocess.DEVNULL, start_new_session=True)
        processes.append(process)
        return process

    try:
        start([launcher, "--launch-immediately"])
        session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        wait_for("the accessibility bus launcher", lambda: owns_accessibility_bus(session))
        Atspi.init()
        wait_for("the accessibility bus", lambda: Atspi.get_desktop(0) is not None)
        events = Events("object:property-change:accessible-name", "object:property-change:accessible-value")
        program_process = start([program])

        def the_app():
            if program_process.poll() is not None:
                raise RuntimeError(f"the program ended with {program_process.returncode}")
            desktop = Atspi.get_desktop(0)
            return next((a for a in children(desktop) if a.get_name() == "Korvale Current"), None)

        app = wait_for("the program on the accessibility bus", the_app, timeout=90)
        run_checks(app, Keyboard(os.environ["DISPLAY"]), events)
    except (TimeoutError, RuntimeError, GLib.Error) as error:
        traceback.print_exc()
        check(False, str(error))
    finally:
        for process in reversed(processes):
            try:
                os.killpg(process.pid, signal.SIGTERM)
                process.wait(timeout=10)
            except (ProcessLookupError, subprocess.TimeoutExpired):
                os.killpg(process.pid, signal.SIGKILL)
    if failures:
        print(f"{len(failures)} accessibility check(s) failed", flush=True)
        return 1
    print("accessibility tree: all checks passed", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
