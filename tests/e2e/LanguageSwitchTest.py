#!/usr/bin/env python3
"""A change of language and back, typed through the built program's real windows in both looks.

Starts the program under Xvfb with a window manager and a fresh HOME (the helpers of
SecretaryRaceTest), the tab and the classic look side by side, each with a D-Bus session bus of its
own and Qt's accessibility on; opens a committed sample race, runs the Kalvo output by its hot key
and sees the folder chooser select a folder within its tree's visible rows, then opens the
preferences by the first Alt+F after a dialog closed, switches to French, back to English and to
French again, and checks after each switch that no window title and no name of a showing object of
the accessibility tree (read through gdbus) is in the other language, and that the splash stays
away from the outputs page; the folder chooser is seen again in French.

Exit codes: 0 passed, 1 failed, 77 skipped (an X, D-Bus or accessibility tool missing).
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from SecretaryRaceTest import (Failure, Session, drive, missing_tools,  # noqa: E402
                               side_by_side, skipped)

SAMPLE = "GSNAT"  # a national giant slalom with every file up to its results
SAMPLE_RACES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "selftest",
                            "races")


def plain_text(text):
    return re.sub(r"&(?=\S)", "", text)


class AccessibleSession(Session):
    """A Session whose program has a D-Bus session bus and its accessibility on, so the texts
    of every window on screen can be read from the accessibility tree (AT-SPI, through gdbus)."""

    def start_x(self):
        super().start_x()
        bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address"],
                               env=self.env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                               text=True)
        self.procs.append(bus)
        address = bus.stdout.readline().strip()
        if not address:
            raise Failure("the D-Bus session bus did not start")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        self.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        self.a11y = None

    def gdbus(self, *argv):
        r = subprocess.run(["gdbus", "call", *argv], env=self.env, capture_output=True,
                           text=True, timeout=10)
        return r.stdout if r.returncode == 0 else ""

    def on_a11y(self, dest, path, method, *args):
        return self.gdbus("--address", self.a11y, "--dest", dest, "--object-path", path,
                          "--method", method, *args)

    def accessible_texts(self):
        """The names of every showing object of the program's accessibility tree."""
        if self.a11y is None:
            out = self.gdbus("--session", "--dest", "org.a11y.Bus", "--object-path",
                             "/org/a11y/bus", "--method", "org.a11y.Bus.GetAddress")
            m = re.search(r"'([^']+)'", out)
            if not m:
                raise Failure("no accessibility bus")
            self.a11y = m.group(1)
        apps = CHILD.findall(self.on_a11y("org.a11y.atspi.Registry",
                                          "/org/a11y/atspi/accessible/root",
                                          "org.a11y.atspi.Accessible.GetChildren"))
        names = []
        todo = [(dest, path) for dest, path in apps]
        while todo:
            dest, path = todo.pop()
            state = re.search(r"uint32 (\d+)", self.on_a11y(
                dest, path, "org.a11y.atspi.Accessible.GetState"))
            showing = state is not None and int(state.group(1)) & (1 << SHOWING)
            if path.endswith("/root"):
                showing = True
            if not showing:
                continue
            name = re.search(r"<'(.*)'>", self.on_a11y(
                dest, path, "org.freedesktop.DBus.Properties.Get", "org.a11y.atspi.Accessible",
                "Name"))
            if name and name.group(1):
                names.append(name.group(1).replace("\\'", "'"))
            todo += CHILD.findall(self.on_a11y(dest, path,
                                               "org.a11y.atspi.Accessible.GetChildren"))
        return names


CHILD = re.compile(r"\('(:[0-9.]+)', (?:objectpath )?'([^']+)'\)")
SHOWING = 25  # the AT-SPI state bit of an object on screen


def other_language_texts(s, language):
    """Texts on screen (window titles and every showing object's name) that are texts of the
    other language only."""
    mine = {plain_text(pair[language]) for pair in s.strings.values()}
    other = {plain_text(pair[1 - language]) for pair in s.strings.values()} - mine
    # The program registers with the accessibility bus a while after it starts.
    for _ in range(10):
        read = s.accessible_texts()
        if len(read) >= 10:
            break
        time.sleep(0.5)
    texts = s.visible_titles() + read
    return sorted({t for t in texts if t in other}), len(read)


def splash_on_screen(s):
    """The splash shares the main window's title and is the narrow one."""
    product = s.plain(1000)
    return any(s.geometry(w)[2] < 600 for w in s.windows("^" + re.escape(product) + "$"))


def open_sample_race(s):
    """First start in English, then a committed sample race copied to the race folder and opened
    through File, Open: its files let the output commands run."""
    wid = s.wait_window(s.strings[1100][0], "first start language")
    s.key("space")
    s.wait_gone(wid)
    s.main_window()
    for name in os.listdir(SAMPLE_RACES):
        if name.startswith(SAMPLE + "."):
            shutil.copy(os.path.join(SAMPLE_RACES, name), s.race_dir)
    dialog = s.file_menu("o", s.plain(1399), "open race dialog")
    s.type(os.path.join(s.race_dir, SAMPLE + ".RCR"))
    s.wait_gone(dialog)
    s.main_window()
    s.settle(0.8)


def outputs_menu(s):
    """The output commands: the Outputs tab, or the classic main menu's output button."""
    if s.look == "tab":
        # A click that comes while the race is still being opened is lost: the page's title in
        # the accessibility tree tells that the page is on view.
        for _ in range(3):
            s.open_tab(8)
            if s.plain(1068) in s.accessible_texts():
                return
        raise Failure(f"the outputs page did not come; {s.shot('no outputs page')}")
    wid = s.main_window()
    s.activate(wid)
    if not s.classic_on_main:
        x, y, _, _ = s.geometry(wid)
        s.x("mousemove", str(x + 46), str(y + 11), "click", "1")  # the toolbar's menu button
        s.settle(0.6)
        s.classic_on_main = True
    s.key(s.hotkey(1023))
    s.settle(0.6)
    s.classic_on_main = False


def leave_outputs_menu(s):
    if s.look == "classic" and not s.classic_on_main:
        s.key(s.hotkey(1024))  # Exit Menu: back to the main menu
        s.settle(0.6)
        s.classic_on_main = True


def folder_chooser(s, label):
    """The Kalvo output by its hot key opens the folder chooser: the folder it selects is
    highlighted within the tree's visible rows. Cancel leaves it."""
    outputs_menu(s)
    s.screen(f"outputs menu {label}")
    s.key(s.hotkey(1070))
    wid = s.probe(s.plain(4453), 6)
    if wid is None:
        # Seen once in a few runs in the classic look: the first key after the output menu
        # opened is lost. Noted, and the key given again.
        s.notices.append(f"{label}: the first {s.hotkey(1070)} on the outputs menu was lost; "
                         f"{s.shot('lost hot key ' + label)}")
        s.activate(s.main_window())
        s.settle(0.3)
        s.key(s.hotkey(1070))
        wid = s.probe(s.plain(4453), 6)
    if wid is None:
        s.problems.append(f"{label}: {s.hotkey(1070)} did not open the folder chooser; "
                          f"{s.shot('no folder chooser ' + label)}")
        leave_outputs_menu(s)
        return
    s.settle(1.5)  # the tree reads its folders in the background
    path = s.shot(f"folder chooser {label}")
    s.met.append((f"{time.time() - s.started:5.1f} s folder chooser {label}", path))
    x, y, w, _ = s.geometry(wid)
    scale = w / (8115 / 15)
    # The tree: 120,480 twips, 4095 by 3600, inside the window.
    box = (int(x + 8 * scale), int(y + 32 * scale), int(273 * scale), int(240 * scale))
    if not highlighted_rows(path, box):
        s.problems.append(f"{label}: the folder chooser shows no selected row in its tree; "
                          f"{path}")
    s.key("Escape")
    s.wait_gone(wid)
    s.settle(0.5)
    leave_outputs_menu(s)


def highlighted_rows(path, box):
    """Whether the part of the screenshot holds a selection highlight (a saturated blue row)."""
    x, y, w, h = box
    out = subprocess.run(["convert", path, "-crop", f"{w}x{h}+{x}+{y}", "-depth", "8",
                          "-format", "%c", "histogram:info:-"], capture_output=True,
                         text=True).stdout
    count = 0
    for line in out.splitlines():
        m = re.match(r"\s*(\d+):\s*\(\s*(\d+),\s*(\d+),\s*(\d+)", line)
        if m:
            n, r, g, b = (int(v) for v in m.groups())
            if b > 150 and b - r > 60 and b - g > 20:
                count += n
    return count > 200


def open_preferences(s, label):
    """The File menu by its hot key at the first try, then Preferences: the tab look's File menu
    holds it; the classic main menu's bar has it after File and Main Menu."""
    s.activate(s.main_window())
    if s.look == "classic" and not s.classic_on_main:
        leave_outputs_menu(s)
    s.settle(0.3)
    s.key("alt+f")
    s.settle(0.4)
    s.screen(f"file menu {label}")
    if s.look == "tab":
        s.key(s.hotkey(3001)[-1])
    else:
        s.key("Right", "Right", "Return")
    wid = s.probe(s.plain(3000), 5)
    if wid is None:
        raise Failure(f"{label}: the first Alt+F after a dialog closed did not open the File menu "
                      f"(no preferences window); screenshot {s.shot('no preferences ' + label)}")
    return s.wait_window(s.plain(3000), f"preferences {label}")


def choose_language(s, language, label):
    wid = open_preferences(s, label)
    # The language options lie in the third frame, an option 23 pixels below the one before;
    # a click on the option's mark (measured on the window as it shows at 96 dpi).
    x, y, w, _ = s.geometry(wid)
    scale = w / 208
    s.x("mousemove", str(int(x + 31 * scale)), str(int(y + (168 + 23 * language) * scale)),
        "click", "1")
    s.settle(0.3)
    s.screen(f"preferences {label} chosen")
    s.key(s.hotkey(1082))  # the dialog still speaks the opening language
    s.wait_gone(wid)
    s.lang = "fr" if language == 1 else "en"
    s.settle(0.6)


def check_screen(s, language, label):
    path = s.screen(f"after {label}")
    wrong, count = other_language_texts(s, language)
    if count < 10:
        s.problems.append(f"{label}: only {count} texts read from the accessibility tree; {path}")
    if wrong:
        s.problems.append(f"{label}: texts of the other language on screen: {wrong}; {path}")


def run_look(s):
    s.classic_on_main = False
    open_sample_race(s)
    folder_chooser(s, "in English")
    # A page other than Home: the splash must stay away after the preferences.
    outputs_menu(s)
    for language, label in ((1, "to French"), (0, "back to English"), (1, "to French again")):
        choose_language(s, language, label)
        check_screen(s, language, label)
        if s.look == "tab" and splash_on_screen(s):
            s.problems.append(f"{label}: the splash covers the outputs page; {s.shot('splash')}")
    leave_outputs_menu(s)
    folder_chooser(s, "in French")
    choose_language(s, 0, "back to English at the end")
    check_screen(s, 0, "back to English at the end")


def run_session(args, look):
    return drive(AccessibleSession(args, look, "en"), look, run_look)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--program", required=True)
    parser.add_argument("--strings", required=True)
    parser.add_argument("--shots", required=True)
    args = parser.parse_args()
    missing = missing_tools(("convert", "dbus-daemon", "gdbus"), accessibility=True)
    if missing:
        return skipped(missing)
    return side_by_side(["tab", "classic"], lambda look: run_session(args, look))


if __name__ == "__main__":
    sys.exit(main())
