#!/usr/bin/env python3
"""A race secretary's national slalom typed through the built program's real windows.

Starts the program under Xvfb (a display of its own through -displayfd) with openbox, a fresh
HOME and a temporary race folder, and types through X key events (xdotool) as a secretary would:
first start, a new race, header, jury, weather, eight racers with the club after the special
category window, Edit Racer by Enter and by double click, forerunners, the draw, both start
lists, run times with a DNF and a DNS typed as a secretary corrects them (a bib not in the race,
a stored time typed over, a DNF replaced by the time run), the calculation, the official results
and the national XML; in the classic look File, Exit of a menu window at the end. It runs in the
tabbed look, the classic look and once in French, and beside them a league race (tab-en-league:
created, header with level and group code, racers typed in with their teams, the league draw
from a registration file written beside a link to the program, the run-1 start list with whole
team names, run-1 times and the best-of results), the four side by side.

Windows are found by their titles from src/resources/strings.tsv; the racer file is checked by
its fixed layout (every run time and status typed) and the XML by its elements (every racer
once, clubs, run times, statuses). A hot key two captions of one menu share is printed as a
notice. Every window met is photographed into --shots/<look>-<language>/; a window that does
not come in its time fails the run with the path of the screenshot taken at that moment.

Exit codes: 0 passed, 1 failed, 77 skipped (Xvfb, openbox or xdotool missing).
"""

import argparse
import os
import re
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import threading
import time
import xml.etree.ElementTree as ET

SKIP = 77
WAIT = 20.0  # seconds a window may take to appear


class Failure(Exception):
    pass


def load_strings(path):
    table = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#"):
                continue
            parts = line.rstrip("\n").split("\t")
            if len(parts) >= 3 and parts[0].isdigit():
                table[int(parts[0])] = (parts[1], parts[2])
    return table


class Session:
    """One program run on its own X server."""

    def __init__(self, args, look, lang, name=None):
        self.args = args
        self.look = look
        self.lang = lang
        self.name = name or f"{look}-{lang}"
        self.strings = load_strings(args.strings)
        self.shots = os.path.join(args.shots, self.name)
        shutil.rmtree(self.shots, ignore_errors=True)
        os.makedirs(self.shots)
        self.shot_no = 0
        self.procs = []
        self.work = tempfile.mkdtemp(prefix="triv-e2e.")
        self.home = os.path.join(self.work, "home")
        self.race_dir = os.path.join(self.work, "races")
        os.makedirs(self.home)
        os.makedirs(self.race_dir)
        self.main_id = None
        self.classic_at = None  # classic look: None no menu, 0 the main menu, else a sub-menu
        self.met = []  # (title, screenshot)
        self.started = time.time()
        self.problems = []  # failed checks that let the run go on
        self.clashes = set()  # hot-key clashes already reported
        # Hot keys that two captions of the program's own texts share: printed with the result
        # (the captions are the system's own), the run going on by a click or Space.
        self.notices = []

    # ---- texts -------------------------------------------------------------------------------
    def text(self, number):
        en, fr = self.strings[number]
        return fr if self.lang == "fr" else en

    def plain(self, number):
        # A hot-key marker goes; an ampersand standing alone is the text's own.
        return re.sub(r"&(?=\S)", "", self.text(number))

    def hotkey(self, number):
        caption = self.text(number)
        at = caption.find("&")
        if at < 0 or at + 1 >= len(caption):
            raise Failure(f"text {number} has no hot key: {caption!r}")
        return "alt+" + caption[at + 1].lower()

    # ---- X server, window manager, program -----------------------------------------------------
    def start_x(self):
        # -displayfd lets the server pick a free display, so parallel runs never collide.
        read_fd, write_fd = os.pipe()
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1600x1000x24", "-nolisten",
             "tcp", "-noreset"], pass_fds=(write_fd,), stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
        os.close(write_fd)
        self.procs.append(xvfb)
        number = b""
        deadline = time.time() + 15
        while not number.endswith(b"\n") and time.time() < deadline:
            chunk = os.read(read_fd, 16)
            if not chunk:
                break
            number += chunk
        os.close(read_fd)
        if not number.strip():
            raise Failure("Xvfb did not start")
        self.display = ":" + number.decode().strip()
        self.env = dict(os.environ, DISPLAY=self.display, HOME=self.home,
                        QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=self.work, LANG="C.UTF-8")
        self.env.pop("TRIV_PRINT_PDF", None)
        wm = subprocess.Popen(["openbox", "--sm-disable"], env=self.env,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.procs.append(wm)
        deadline = time.time() + 10
        while time.time() < deadline:
            r = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                               capture_output=True, text=True)
            if "window id" in r.stdout:
                return
            time.sleep(0.1)
        raise Failure("openbox did not start")

    def start_program(self):
        conf = os.path.join(self.home, ".config", "Trivenko")
        os.makedirs(conf)
        # The look is a setting the preferences keep; a fresh home starts in the tabbed look.
        if self.look == "classic":
            with open(os.path.join(conf, "Trivenko.conf"), "w") as f:
                f.write("[Settings]\nLook=Lst\n")
        self.log = open(os.path.join(self.shots, "program.log"), "w")
        # The program runs from a folder of the session's own (a link to the built one), where
        # the league race finds its registration file.
        folder = os.path.join(self.work, "program")
        os.makedirs(folder)
        program = os.path.join(folder, os.path.basename(self.args.program))
        try:
            os.link(self.args.program, program)
        except OSError:
            shutil.copy2(self.args.program, program)
        write_league_registration(folder)
        self.program = subprocess.Popen([program], cwd=self.work, env=self.env,
                                        stdout=self.log, stderr=subprocess.STDOUT)
        self.procs.append(self.program)

    def stop(self):
        for p in reversed(self.procs):
            if p.poll() is None:
                p.send_signal(signal.SIGTERM)
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait()
        shutil.rmtree(self.work, ignore_errors=True)

    # ---- X helpers ----------------------------------------------------------------------------
    def x(self, *argv, check=True):
        r = subprocess.run(["xdotool", *argv], env=self.env, capture_output=True, text=True)
        if check and r.returncode != 0:
            raise Failure(f"xdotool {' '.join(argv)}: {r.stderr.strip()}")
        return r.stdout

    def windows(self, title_re):
        out = self.x("search", "--onlyvisible", "--name", title_re, check=False)
        return [int(w) for w in out.split()]

    def title(self, wid):
        return self.x("getwindowname", str(wid), check=False).strip()

    def geometry(self, wid):
        out = self.x("getwindowgeometry", "--shell", str(wid))
        values = dict(line.split("=") for line in out.split() if "=" in line)
        return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])

    def shot(self, label, wid=None):
        """Photographs the screen. ImageMagick's import reads each window in its own visual;
        a dump of the root alone shows Qt's 32-bit windows inside the frames as black."""
        self.shot_no += 1
        safe = re.sub(r"[^A-Za-z0-9]+", "_", label).strip("_")[:60]
        path = os.path.join(self.shots, f"{self.shot_no:02d}-{safe}.png")
        subprocess.run(["import", "-window", "root", "-define", "png:compression-level=1", path],
                       env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return path

    def alive(self):
        if self.program.poll() is not None:
            raise Failure(f"the program ended (code {self.program.returncode})"
                          f"; screenshot {self.shot('program-ended')}")

    def wait_window(self, title, label=None, exact=True, exclude=(), timeout=WAIT, widest=False,
                    photo=True):
        """Waits for a visible window with this title; photographs it and gives its id."""
        pattern = "^" + re.escape(title) + ("$" if exact else "")
        deadline = time.time() + timeout
        while time.time() < deadline:
            self.alive()
            found = [w for w in self.windows(pattern) if w not in exclude]
            if found:
                # The splash shares the main window's title.
                wid = max(found, key=lambda w: self.geometry(w)[2]) if widest else found[-1]
                time.sleep(0.25)  # let it paint
                self.activate(wid)
                if photo:
                    path = self.shot(label or title, wid)
                    self.met.append((f"{time.time() - self.started:5.1f} s {self.title(wid)}",
                                     path))
                return wid
            time.sleep(0.05)
        raise Failure(f"window {title!r} ({label}) did not appear in {timeout:.0f} s; "
                      f"screenshot {self.shot('missing ' + (label or title))}; "
                      f"visible: {self.visible_titles()}")

    def probe(self, title, timeout):
        """A window that may come: its id, or None after the timeout."""
        deadline = time.time() + timeout
        while time.time() < deadline:
            self.alive()
            found = self.windows("^" + re.escape(title) + "$")
            if found:
                return found[-1]
            time.sleep(0.05)
        return None

    def wait_gone(self, wid, timeout=WAIT):
        deadline = time.time() + timeout
        while time.time() < deadline:
            self.alive()
            r = subprocess.run(["xwininfo", "-id", str(wid)], env=self.env,
                               capture_output=True, text=True)
            if r.returncode != 0 or "IsViewable" not in r.stdout:
                return
            time.sleep(0.05)
        raise Failure(f"window {self.title(wid)!r} did not close; "
                      f"screenshot {self.shot('not-closed')}")

    def visible_titles(self):
        return [self.title(w) for w in self.windows(".")]

    def activate(self, wid):
        self.x("windowactivate", "--sync", str(wid), check=False)

    def key(self, *keys):
        for k in keys:
            self.x("key", k)
            time.sleep(0.05)

    def type(self, text, enter=True):
        if text:
            self.x("type", "--delay", "8", "--", text)
        if enter:
            self.key("Return")
        time.sleep(0.15)

    def answer(self, title_no, key, label):
        """Waits for a query or message box and answers it with a key."""
        wid = self.wait_window(self.plain(title_no), label)
        self.key(key)
        self.wait_gone(wid)

    def answer_window(self, title, key, label):
        wid = self.wait_window(title, label)
        self.key(key)
        self.wait_gone(wid)

    def main_window(self, timeout=WAIT):
        """The main window: titled with the product (and the race), wider than the splash,
        which shares its title and stays up a while at the first start."""
        product = self.plain(1000)
        others = {self.plain(1100), self.plain(1101), self.plain(1102)}
        deadline = time.time() + timeout
        while time.time() < deadline:
            self.alive()
            for w in self.windows("^" + re.escape(product)):
                if self.title(w) not in others and self.geometry(w)[2] > 600:
                    if self.main_id != w:
                        self.main_id = w
                        self.settle(0.3)
                        self.met.append((f"{time.time() - self.started:5.1f} s main window",
                                         self.shot("main window", w)))
                    return w
            time.sleep(0.1)
        raise Failure(f"the main window did not appear; screenshot {self.shot('no main window')}")

    def cpu_time(self):
        with open(f"/proc/{self.program.pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return int(fields[11]) + int(fields[12])  # user and system clock ticks

    def wait_idle(self, label, timeout=WAIT):
        """Waits until the program has used no processor for half a second: a report that is
        still being written leaves the last dialog's picture on the screen."""
        deadline = time.time() + timeout
        last, still_since = self.cpu_time(), time.time()
        while time.time() - still_since < 0.5:
            self.alive()
            if time.time() > deadline:
                raise Failure(f"{label}: the program stayed busy; screenshot {self.shot(label)}")
            time.sleep(0.1)
            now = self.cpu_time()
            if now != last:
                last, still_since = now, time.time()

    def save_form(self, extension, what):
        """Saves the entry form by its hot key; the race file it writes must be there."""
        self.key(self.hotkey(2611))
        self.settle(0.8)
        if not os.path.exists(self.race + "." + extension):
            raise Failure(f"{what}: not saved; {self.shot('no ' + what)}")

    def settle(self, seconds=0.4):
        time.sleep(seconds)

    def screen(self, label):
        """Photographs a screen that lives inside the main window (entry form, menus)."""
        self.settle()
        self.alive()
        path = self.shot(label, self.main_id)
        self.met.append((f"{time.time() - self.started:5.1f} s {label}", path))
        return path

    def file_menu(self, item_key, title, label):
        """Runs a File menu item by its keys; the start-up may still take the focus from the
        first menu opened, so the keys are given again when the window does not come."""
        for attempt in range(3):
            self.activate(self.main_window())
            self.settle(0.3)
            self.key("alt+f")
            self.settle(0.3)
            if attempt == 0:
                self.screen("file menu")
            self.key(item_key)
            if attempt == 2 or self.probe(title, 4):
                return self.wait_window(title, label)
            self.key("Escape")
        return None

    # ---- menus in both looks ------------------------------------------------------------------
    def open_tab(self, tab):
        """Tabbed look: clicks tab 1..8 of the strip at the top of the main window."""
        wid = self.main_window()
        self.activate(wid)
        x, y, w, _ = self.geometry(wid)
        self.x("mousemove", str(x + (2 * tab - 1) * w // 16), str(y + 10), "click", "1")
        self.settle(0.5)

    # The classic look's main menu buttons that lead to the sub-menus of the tabs used here.
    MAIN_MENU_BUTTONS = {2: 1017, 3: 1018, 4: 1019, 5: 1020, 6: 1021, 7: 1022, 8: 1023}
    CLASSIC_BUTTON_TOP = 121
    MAIN_MENU_BAR = (1004, 1016, 3001)  # File, Main Menu, Preferences

    def classic_menu(self, tab):
        """Classic look: the toolbar's menu button shows the main menu; a sub-menu's Exit Menu
        leads back to it; the main menu's button opens the sub-menu."""
        wid = self.main_window()
        self.activate(wid)
        if self.classic_at == tab:
            return
        if isinstance(self.classic_at, tuple):
            # A sub-menu window's Exit Menu leads back to its menu window. The next window takes
            # the focus only once the program has handled the key, so a key sent before that
            # would be lost on a busy machine.
            self.key(self.hotkey(1024))
            self.settle(0.5)
            self.wait_idle("back to the menu window")
            self.classic_at = self.classic_at[0]
            if self.classic_at == tab:
                return
        if self.classic_at is None:
            x, y, _, _ = self.geometry(wid)
            self.x("mousemove", str(x + 46), str(y + 11), "click", "1")
            self.settle(0.6)
            self.screen("classic main menu")
        elif self.classic_at != 0:
            self.key(self.hotkey(1024))
            self.settle(0.5)
            self.wait_idle("back to the main menu")
        button = self.MAIN_MENU_BUTTONS[tab]
        self.key(self.hotkey(button))
        self.settle(0.5)
        self.wait_idle("menu window opened")
        clash = [n for n in self.MAIN_MENU_BAR if self.hotkey(n) == self.hotkey(button)]
        if clash and button not in self.clashes:
            self.clashes.add(button)
            # The main menu's button shares its hot key with a menu of the menu bar, so the key
            # only gives the button the focus; the run goes on by Space.
            self.notices.append(
                f"hot key: classic main menu: {self.plain(button)!r} and the menu bar's "
                f"{self.plain(clash[0])!r} share {self.hotkey(button)}; the key does not run "
                f"the button; screenshot {self.screen('hot key clash ' + self.plain(button))}")
        if clash:
            self.key("space")
            self.settle(0.5)
        self.classic_at = tab

    def command(self, tab, caption_no, label, via=None, page=None):
        """Runs a menu command: its tab (tabbed look) or its menu window (classic look), then
        the button's hot key; `via` is the button of a sub-menu page or window on the way.
        `page` lists the captions of the buttons beside it and the button's row (twips): a
        hot key shared with one of them is a fault, and the button is clicked instead."""
        if self.look == "tab":
            self.open_tab(tab)
        else:
            self.classic_menu(tab)
        if page:
            captions, twips = page
            clash = [n for n in captions
                     if n != caption_no and self.hotkey(n) == self.hotkey(caption_no)]
            if clash:
                path = self.screen(f"menu {label} hot key clash")
                self.notices.append(
                    f"hot key: {self.plain(caption_no)!r} shares {self.hotkey(caption_no)} with "
                    f"{self.plain(clash[0])!r} on the same menu; screenshot {path}")
                self.click_button(twips, label)
                return
        if via:
            self.key(self.hotkey(via))
            self.settle(0.5)
            if self.look == "classic":
                self.classic_at = (tab, via)
        self.screen(f"menu {label}")
        if caption_no:
            self.key(self.hotkey(caption_no))
            self.settle(0.6)

    def click_button(self, twips_y, label):
        """A menu button without a hot key: a click in the middle of the page at its row."""
        wid = self.main_window()
        self.activate(wid)
        x, y, w, _ = self.geometry(wid)
        offset = 121 if self.look == "tab" else self.CLASSIC_BUTTON_TOP
        self.x("mousemove", str(x + w // 2), str(y + offset + (twips_y - 1450) * 101 // 1700),
               "click", "1")
        self.settle(0.6)

    def reply(self, title_no, text, label):
        """Types an answer into an input box and confirms it with Enter."""
        wid = self.wait_window(self.plain(title_no), label)
        self.type(text)
        self.wait_gone(wid)


def run_scenario(s):
    first_start(s)

    # Create the race through the file menu.
    dialog = s.file_menu("n", s.plain(1431), "new race file dialog")
    s.type(os.path.join(s.race_dir, "SLNAT"))
    s.wait_gone(dialog)
    s.answer_window(s.plain(3018), "Return", "race options")
    s.answer(1100, s.hotkey(2143), "copy from old race")
    s.race = os.path.join(s.race_dir, "SLNAT")
    if not os.path.exists(s.race + ".RCR"):
        raise Failure(f"no racer file after creating the race; {s.shot('no race')}")

    # Header: titles, discipline, level, gender, date and place; Enter moves on.
    s.command(2, 1027, "header", page=(HEADER_PAGE, 1450 if s.look == "tab" else 1440))
    for value in ["CLUB SLALOM CUP", "E2E", "", "", "", "SL", "NAT", "M", "15-01-2027 / MONT TEST"]:
        s.type(value)
    s.screen("header typed")
    s.save_form("HDR", "header")

    # Jury: the options window comes first and must not take the keys typed next.
    s.command(2, 1028, "jury")
    s.answer_window(s.plain(2501), "Return", "jury options")
    s.screen("jury screen")
    for value in ["PAUL DELEGATE CAN", "MARC CHIEF CAN", "LUC REFEREE CAN"]:
        s.type(value)
    for value in ["ANNE COURSE CAN", "JEAN START CAN", "EVE FINISH CAN", "ROSE ADMIN CAN",
                  "PIERRE TIMING CAN", "SUMMIT RUN"]:
        s.type(value)
    # The elevation boxes carry their unit; the secretary types over the whole box.
    for value in ["650", "450", ""]:
        s.key("ctrl+a")
        s.type(value)
    for value in ["12345.01.27", "QVX2027"]:
        s.type(value)
    s.screen("jury typed")
    s.save_form("JRY", "jury")

    # Weather: conditions and temperatures; the F factor comes from the discipline.
    s.command(2, 1030, "weather")
    s.screen("weather screen")
    for value in ["SUNNY", "HARD", "-5", "-2"]:
        s.type(value)
    s.save_form("WTH", "weather")

    # Course setters and forerunners: the start lists and the XML file name them.
    s.command(2, 1029, "course setters and forerunners",
              page=(HEADER_PAGE, 3150 if s.look == "tab" else 3140))
    s.screen("forerunner screen")
    for run in RUN_OFFICIALS:
        for value in run:
            s.type(value)
    s.screen("forerunners typed")
    s.save_form("FOR", "forerunners")

    enter_racers(s)
    check_racers(s)
    edit_racers(s)
    draw_run1(s)
    start_list(s, 1)
    run_times(s, 1, RUN1)
    start_list(s, 2)
    run_times(s, 2, RUN2)
    calculate(s)
    official_results(s)
    xml_output(s)
    if s.look == "classic":
        exit_from_menu_window(s)


# The header menu's buttons: titles, jury, course setters and forerunners, weather.
HEADER_PAGE = [1027, 1028, 1029, 1030]

# Per run: course setter, six forerunners, gates, turning gates and start time.
RUN_OFFICIALS = [
    ["TOM SETTER CAN", "ANA RUNNER CAN", "BEN RUNNER CAN", "CAL RUNNER CAN", "DAN RUNNER CAN",
     "EMA RUNNER CAN", "FAY RUNNER CAN", "45", "43", "09.30"],
    ["SAM SETTER CAN", "GUS RUNNER CAN", "HAL RUNNER CAN", "IDA RUNNER CAN", "JOE RUNNER CAN",
     "KIM RUNNER CAN", "LEO RUNNER CAN", "47", "45", "12.30"],
]

# Eight racers: name, division, card, gender, birth year (the special category window comes up
# over the form) and the club typed after it.
RACERS = [
    ("DUPONT", "JEAN", "QC", "100001", "M", "2012", "MSA"),
    ("MARTIN", "LUC", "QC", "100002", "M", "2011", "CVM"),
    ("TREMBLAY", "MARC", "ON", "100003", "M", "2012", "BRT"),
    ("ROY", "PAUL", "QC", "100004", "M", "2010", "MSA"),
    ("GAGNON", "ERIC", "ON", "100005", "M", "2011", "OSC"),
    ("COTE", "HUGO", "QC", "100006", "M", "2013", "CVM"),
    ("LEBLANC", "NOAH", "BC", "100007", "M", "2012", "WSC"),
    ("BOUCHARD", "ALEX", "QC", "100008", "M", "2010", "BRT"),
]

SPECIAL_CATEGORY_TITLE = "Indicate Special Category"


def enter_racers(s):
    s.command(3, 1033, "racers")
    s.answer(1100, s.hotkey(2143), "add racers from a points file")
    s.answer(1100, s.hotkey(2142), "category from birth year")
    s.screen("add racer form")
    special_seen = 0
    for n, (last, first, division, card, gender, year, club) in enumerate(RACERS):
        if n == 0:
            s.type(f"{last}, {first}")
        else:
            # After a save the name dialog asks the next racer's names; Next goes on.
            dialog = s.wait_window(s.plain(4505), f"name dialog racer {n + 1}", photo=n == 1)
            s.type(last)
            s.type(first, enter=False)
            s.key(s.hotkey(1402))
            s.wait_gone(dialog)
            s.settle(0.3)
        s.type(division)
        s.type(card)
        s.type(gender)
        s.type(year)
        special = s.probe(SPECIAL_CATEGORY_TITLE, 4)
        if special:
            s.wait_window(SPECIAL_CATEGORY_TITLE, f"special category racer {n + 1}", photo=n < 2)
            special_seen += 1
            s.key("Return")
            s.wait_gone(special)
        s.type(club)
        if n < 2:
            s.screen(f"racer {n + 1} typed")
        s.key(s.hotkey(2611))
        s.settle(0.6)
    if not special_seen:
        raise Failure("no birth year raised the special category window")
    # The name dialog waits for a ninth racer; its Exit and the form's Exit lead back.
    dialog = s.wait_window(s.plain(4505), "name dialog after the last racer")
    s.key(s.hotkey(1006))
    s.wait_gone(dialog)
    s.settle(0.5)
    s.screen("after the racers")


def live_records(path):
    """The racer file's fixed 243-byte records, deleted ones left out, each with a reader of
    its trimmed text between two offsets."""
    with open(path, "rb") as f:
        data = f.read()
    for at in range(0, len(data) - 242, 243):
        r = data[at:at + 243]
        text = lambda a, b, r=r: r[a:b].decode("cp1252").strip()
        if text(0, 40) != "DELETED RECORD":
            yield r, text


def read_racers(path):
    """The racer file's fixed records: name, card, club and four-digit birth year."""
    return [{"name": text(0, 40), "card": text(40, 47), "club": text(47, 52),
             "year": text(106, 110), "run1": text(81, 84), "run2": text(84, 87)}
            for _, text in live_records(path)]


def check_racers(s):
    racers = read_racers(s.race + ".RCR")
    problems = []
    if len(racers) != len(RACERS):
        problems.append(f"{len(racers)} racers on file, {len(RACERS)} typed")
    by_card = {r["card"]: r for r in racers}
    for last, first, _, card, _, year, club in RACERS:
        r = by_card.get(card)
        if r is None:
            problems.append(f"{last} {first}: card {card} not on file")
            continue
        if not r["name"].upper().startswith(last):
            problems.append(f"card {card}: name {r['name']!r}, typed {last} {first}")
        if r["club"] != club:
            problems.append(f"{last}: club {r['club']!r}, typed {club!r}")
        if r["year"] != year:
            problems.append(f"{last}: birth year {r['year']!r}, typed {year!r}")
    # Checked again at the end: what follows still runs and is photographed.
    s.problems += ["racer file: " + p for p in problems]


def edit_racers(s):
    """Edit Racer: a racer chosen in the pick list, by Enter and then by a double click, fills
    the form, so Save at once keeps him as he was; an empty form would be refused with a
    message. After each save the pick list comes back."""
    s.command(3, 1035, "edit racer")
    picks = s.wait_window(s.plain(3040), "pick list", exact=False)
    for how in ("Enter", "double click"):
        before = read_racers(s.race + ".RCR")
        if how == "Enter":
            s.key("Down", "Return")  # the second racer in name order
        else:
            x, y, _, _ = s.geometry(picks)
            # A line lower in the list than the first (the rows' height follows the scaling).
            s.x("mousemove", str(x + 80), str(y + 22 + 2 * 13), "click", "--repeat", "2",
                "--delay", "80", "1")
        s.wait_gone(picks)
        s.screen(f"edit form after the pick by {how}")
        s.key(s.hotkey(2611))
        for title in (s.plain(1101), s.plain(1102)):
            box = s.probe(title, 1.5)
            if box:
                path = s.shot(f"refused save after the pick by {how}")
                s.met.append((f"{time.time() - s.started:5.1f} s {title}", path))
                raise Failure(f"Edit Racer by {how}: the form stayed empty after the pick "
                              f"(Save refused it); screenshot {path}")
        picks = s.wait_window(s.plain(3040), f"pick list after saving ({how})", exact=False)
        after = read_racers(s.race + ".RCR")
        if [(r["name"], r["card"], r["year"]) for r in after] != \
                [(r["name"], r["card"], r["year"]) for r in before]:
            raise Failure(f"Edit Racer by {how}: saving the picked racer changed the racer file")
    # The pick list's Exit, then the form's Exit, lead back to the menu.
    s.key(s.hotkey(1006))
    s.wait_gone(picks)
    s.settle(0.4)
    s.activate(s.main_window())
    s.key(s.hotkey(1006))
    s.settle(0.6)
    s.screen("after editing")


# Run times by card: seconds, or a status typed in the status box.
RUN1 = {"100001": "44.54", "100002": "47.57", "100003": "46.56", "100004": "DNF",
        "100005": "DNS", "100006": "48.58", "100007": "45.12", "100008": "45.55"}
RUN2 = {"100001": "54.24", "100002": "57.27", "100003": "DNF", "100006": "58.28",
        "100007": "51.21", "100008": "55.25"}


def read_bibs(s):
    """Card -> bib from the racer file's fixed records."""
    return {text(40, 47): text(59, 62) for _, text in live_records(s.race + ".RCR")}


def close_viewer(s, label):
    """The report shows in the viewer inside the main window once the progress bar and the
    option windows are gone; its Exit leads back."""
    busy = [s.plain(n) for n in (1149, 2505, 2515)]
    deadline = time.time() + WAIT
    quiet_since = time.time()
    # A report may raise several progress bars in turn: a second of none means it is done.
    while time.time() - quiet_since < 1.0:
        s.alive()
        if any(s.windows("^" + re.escape(t) + "$") for t in busy):
            quiet_since = time.time()
        if time.time() > deadline:
            raise Failure(f"{label}: the viewer did not come; screenshot {s.shot(label)}")
        time.sleep(0.1)
    s.wait_idle(label)
    s.settle(0.5)
    s.alive()
    s.screen(label)
    s.activate(s.main_window())
    s.key(s.hotkey(1006))
    s.settle(0.8)
    s.screen(f"after {label}")


def draw_run1(s):
    """Automatic start positions: a random draw of all eight, the bibs from 1 on."""
    s.command(4, 1039, "draw")
    s.answer(1100, s.hotkey(2152), "draw plan")
    s.reply(1100, str(len(RACERS)), "draw method")
    s.answer(1100, s.hotkey(2142), "draw method confirmed")
    s.reply(1100, "", "first bib")
    s.answer(1100, s.hotkey(2143), "skip bibs")
    s.answer(1100, s.hotkey(2143), "print the draw")
    s.settle(0.6)
    s.screen("after the draw")
    bibs = read_bibs(s)
    if sorted(bibs.values(), key=lambda b: int(b or 0)) != [str(n) for n in
                                                             range(1, len(RACERS) + 1)]:
        raise Failure(f"the draw gave bibs {bibs}; screenshot {s.shot('bibs after the draw')}")
    s.bibs = bibs


def start_list(s, run):
    """The run's start list: options, order questions, then the viewer."""
    s.command(7, 1061 if run == 1 else 1062, f"run {run} start list")
    s.answer_window(s.plain(2515), s.hotkey(1082), f"run {run} report options")
    if run == 1:
        s.answer_window(s.plain(2505), s.hotkey(1082), "run 1 sort options")
        s.answer(1101, s.hotkey(2143), "run 1 list inverted")
    else:
        s.answer_window(s.plain(1581), s.hotkey(1082), "run 2 start order")
        s.answer(1100, s.hotkey(2143), "DNF at the end of the run 2 list")
        s.reply(1100, "6", "racers to reverse")
        s.answer(1100, s.hotkey(2142), "racers to reverse confirmed")
    s.answer(1100, s.hotkey(2143), f"run {run} compressed list")
    close_viewer(s, f"run {run} start list")
    if s.look == "classic":
        s.classic_at = 7


# What the secretary types first for some racers and then corrects, by run and card: a
# time typed over a stored one, a DNF replaced by the time run.
FIRST_TRIES = {1: {"100001": "40.90"}, 2: {"100007": "DNF"}}
MISSING_BIB = "99"


def read_run_times(path):
    """Card -> (run-1 time, run-1 status, run-2 time, run-2 status) from the racer file."""
    found = {}
    for r, text in live_records(path):
        t1, t2 = struct.unpack("<ff", r[90:98])
        found[text(40, 47)] = (round(t1, 2), text(81, 84), round(t2, 2), text(84, 87))
    return found


def enter_run_time(s, bib, value, label=None):
    """Bib, Enter, then the time (typed over what the box shows) or, after an empty time,
    the status; Save."""
    s.type(bib)
    if value[0].isdigit():
        s.type(value)
    else:
        s.type("")
        s.type(value)
    if label:
        s.screen(label)
    s.key(s.hotkey(2611))
    s.settle(0.5)


def run_times(s, run, times):
    """Manual run times: bib, Enter, time, Enter; a status goes in the status box after an
    empty time. Save after each racer; the form comes back empty. A bib that is not in the
    race comes first and is refused; the right one typed over it loads its racer at once.
    Times typed wrongly first are corrected at the end by typing over them."""
    s.command(5, 1049 if run == 1 else 1050, f"run {run} times", via=1046)
    s.settle(0.6)  # the entry form takes a moment to replace the menu
    s.screen(f"run {run} time entry")
    first_tries = {c: v for c, v in FIRST_TRIES.get(run, {}).items() if c in times}
    if run == 1:
        s.type(MISSING_BIB)
        s.answer(1101, "Return", "bib not found")
        s.key("ctrl+a", "BackSpace")
    for n, (card, value) in enumerate(times.items()):
        enter_run_time(s, s.bibs[card], first_tries.get(card, value),
                       f"run {run} bib {s.bibs[card]} typed" if n < 2 else None)
    for card in first_tries:
        s.type(s.bibs[card])
        s.screen(f"run {run} bib {s.bibs[card]} to correct")
        if times[card][0].isdigit():
            s.type(times[card])
        else:
            s.type("")
            s.type(times[card])
        s.screen(f"run {run} bib {s.bibs[card]} corrected")
        s.key(s.hotkey(2611))
        s.settle(0.5)
    s.key(s.hotkey(1006))
    for title in (s.plain(1101), s.plain(1102)):
        box = s.probe(title, 1.0)
        if box:
            path = s.shot(f"message when leaving run {run} times")
            s.met.append((f"{time.time() - s.started:5.1f} s {title}", path))
            s.problems.append(f"leaving run {run} time entry showed a message; screenshot {path}")
            s.key("Return")
            s.wait_gone(box)
    s.settle(0.8)
    s.screen(f"after run {run} times")
    if s.look == "classic":
        s.classic_at = 5
    stored = read_run_times(s.race + ".RCR")
    for card, value in times.items():
        got = stored.get(card)
        t, status = (got[0], got[1]) if run == 1 and got else (got[2], got[3]) if got else (
            None, "?")
        want = (round(float(value), 2), "") if value[0].isdigit() else (0.0, value)
        if (t, status) != want:
            s.problems.append(f"run {run} card {card}: stored time {t!r} status {status!r}, "
                              f"typed {value!r}")


def calculate(s):
    """The two-run calculation asks the points list number and tells the TD information."""
    s.command(6, 1053, "calculation")
    s.answer_window(s.plain(2515), s.hotkey(1082), "calculation report options")
    s.reply(1100, "5", "points list number")
    s.answer(1101, s.hotkey(1082), "information for the TD")
    close_viewer(s, "penalty calculation")
    if s.look == "classic":
        s.classic_at = 6


def official_results(s):
    s.command(7, 1098, "official results", via=1063)
    s.answer_window(s.plain(2515), s.hotkey(1082), "official results report options")
    s.answer_window(s.plain(2505), s.hotkey(1082), "official results sort options")
    close_viewer(s, "official results")


def xml_output(s):
    """The national points upload: host club, the folder chooser, the file confirmed."""
    s.command(8, None, "outputs")
    # The button has no hot key in either language.
    s.click_button(3150 if s.look == "tab" else 3120, "national points upload")
    s.reply(1100, "MSA", "host club code")
    chooser = s.wait_window(s.plain(4463) + " " + s.plain(5002), "folder chooser")
    s.key(s.hotkey(1082))
    s.wait_gone(chooser)
    s.answer(1100, s.hotkey(2142), "save location confirmed")
    s.reply(1100, "ALGE S4", "timer and model")
    s.answer(1101, s.hotkey(1082), "end of the XML output")
    s.screen("after the XML output")
    check_xml(s)


def check_xml(s):
    """The written file: every racer once, the classified with club and both run times, the
    others marked with their status in the run they lost."""
    found = []
    for folder, _, names in os.walk(s.work):
        found += [os.path.join(folder, n) for n in names if n.lower().endswith(".xml")]
    if len(found) != 1:
        raise Failure(f"expected one XML file, found {found}; screenshot {s.shot('no xml')}")
    s.xml = found[0]
    try:
        root = ET.parse(s.xml).getroot()
    except ET.ParseError as e:
        raise Failure(f"the XML file {s.xml} does not parse: {e}")
    clubs = {card: club for _, _, _, card, _, _, club in RACERS}
    problems = []
    seen = []
    for ranked in root.iter("AL_ranked"):
        card = ranked.findtext("Competitor/Natcode", "").strip()
        seen.append(card)
        if ranked.findtext("Competitor/Nation", "").strip() != clubs.get(card):
            problems.append(f"ranked {card}: club {ranked.findtext('Competitor/Nation')!r}")
        for run, times in ((1, RUN1), (2, RUN2)):
            got = ranked.findtext(f"AL_result/Timerun{run}", "").strip()
            if got != times.get(card):
                problems.append(f"ranked {card}: run {run} time {got!r}, typed "
                                f"{times.get(card)!r}")
    # Status of the racers not classified: the run they went out in and how.
    expected = {"100004": ("DNF1", "DNF", "DNS"), "100005": ("DNS", "DNS", "DNS"),
                "100003": ("DNF2", "46.56", "DNF")}
    for out in root.iter("AL_notranked"):
        card = out.findtext("Competitor/Natcode", "").strip()
        seen.append(card)
        got = (out.get("Status"), out.findtext("AL_result/Timerun1", "").strip(),
               out.findtext("AL_result/Timerun2", "").strip())
        if expected.get(card) != got:
            problems.append(f"not ranked {card}: {got}, expected {expected.get(card)}")
        if out.findtext("Competitor/Nation", "").strip() != clubs.get(card):
            problems.append(f"not ranked {card}: club {out.findtext('Competitor/Nation')!r}")
    if sorted(seen) != sorted(clubs):
        problems.append(f"racers in the file {sorted(seen)}, entered {sorted(clubs)}")
    s.problems += [f"XML file {s.xml}: " + p for p in problems]


def exit_from_menu_window(s):
    """File, Exit of a classic menu window ends the program at once: nothing typed is
    unsaved, so nothing is asked."""
    s.classic_menu(8)
    s.key("alt+f")
    s.settle(0.3)
    s.screen("menu window file menu")
    s.key(s.hotkey(1087)[-1])
    deadline = time.time() + 10
    while time.time() < deadline and s.program.poll() is None:
        if s.windows("^" + re.escape(s.plain(1100)) + "$"):
            path = s.shot("question at file exit")
            s.met.append((f"{time.time() - s.started:5.1f} s {s.plain(1100)}", path))
            s.problems.append(f"File, Exit of a menu window asked a question; screenshot {path}")
            s.key("Return")
            break
        time.sleep(0.1)
    if s.program.wait(10) != 0:
        s.problems.append(f"the program ended with code {s.program.returncode} after File, Exit")


# A league slalom of two teams, typed in: its registration file gives the league category's
# group 12 the two teams and a versus competition on the day the test runs. The team names
# are longer than the three characters the lists start with.
LEAGUE_TEAMS = ("REDWING", "BLUEJAY")
LEAGUE_RACERS = [
    ("ROUGE", "ANDRE", "200001", "M", "2014", "REDWING", "41.10"),
    ("BLEU", "MARC", "200002", "M", "2014", "BLUEJAY", "42.20"),
    ("CARDINAL", "LEO", "200003", "M", "2013", "REDWING", "43.30"),
    ("GEAI", "TOM", "200004", "M", "2013", "BLUEJAY", "44.40"),
]


def write_league_registration(folder):
    today = time.strftime("%Y-%m-%d")
    with open(os.path.join(folder, "LGR Registration.ini"), "w", newline="") as f:
        f.write("[VERSION]\r\nLGR E2E\r\n\r\n[K1-GROUPS]\r\n12," + ",".join(LEAGUE_TEAMS) +
                "\r\n\r\n[K1-SCHEDULE]\r\n12," + today + ",MONT TEST,10:00,A 1 V B 2\r\n")


def read_league_racers(path):
    """Card -> (team, bib, run-1 time) from the racer file."""
    return {text(40, 47): (text(186, 196), text(59, 62),
                           round(struct.unpack("<f", r[90:94])[0], 2))
            for r, text in live_records(path)}


def league_race(s):
    """A league race from its creation: the header with the level LGR and the group code, Add
    Racer with no codex asked (a league race has no jury screen), the league draw from the
    registration file, the run-1 start list with the whole team names, run-1 times, and the
    unofficial results of the best run."""
    dialog = s.file_menu("n", s.plain(1431), "new league race dialog")
    s.type(os.path.join(s.race_dir, "SLLGR"))
    s.wait_gone(dialog)
    s.answer_window(s.plain(3018), "Return", "league race options")
    s.answer(1100, s.hotkey(2143), "league race: copy from old race")
    s.race = os.path.join(s.race_dir, "SLLGR")
    s.command(2, 1027, "league header", page=(HEADER_PAGE, 1450 if s.look == "tab" else 1440))
    for value in ["LEAGUE CUP", "E2E", "", "", "", "SL", "LGR", "M", "15-01-2027/ 12 - MONT TEST"]:
        s.type(value)
    s.screen("league header typed")
    s.save_form("HDR", "league header")

    s.command(3, 1033, "league racers")
    refused = s.probe(s.plain(1102), 1.5)
    if refused:
        raise Failure(f"Add Racer in a league race was refused; screenshot {s.shot('league codex')}")
    s.answer(1100, s.hotkey(2143), "league racers typed in")
    s.answer(1100, s.hotkey(2143), "league category from birth year")
    for n, (last, first, card, gender, year, team, _) in enumerate(LEAGUE_RACERS):
        # After the league's message the name dialog does not come back: the name is typed
        # into its box then.
        dialog = s.probe(s.plain(4505), 2.5) if n > 0 else None
        if dialog:
            s.type(last)
            s.type(first, enter=False)
            s.key(s.hotkey(1402))
            s.wait_gone(dialog)
            s.settle(0.3)
        else:
            s.type(f"{last}, {first}")
        for value in ["", card, gender, year, "", "", team]:
            s.type(value)
        # The seed points give the racer's order within his team.
        s.settle(0.4)
        s.type(str(n // 2 + 1))
        if n == 0:
            s.screen("league racer 1 typed")
        s.key(s.hotkey(2611))
        s.settle(0.6)
        # Until the draw the league knows no team: the save says so and stands.
        box = s.probe(s.plain(1102), 1.0)
        if box:
            if n == 0:
                s.wait_window(s.plain(1102), "league team not yet in the race")
            s.key("Return")
            s.wait_gone(box)
    dialog = s.probe(s.plain(4505), 2.5)
    if dialog:
        s.key(s.hotkey(1006))
        s.wait_gone(dialog)
        s.settle(0.5)
    s.activate(s.main_window())
    s.key(s.hotkey(1006))
    s.settle(0.6)
    racers = read_league_racers(s.race + ".RCR")
    if sorted(racers) != sorted(r[2] for r in LEAGUE_RACERS):
        raise Failure(f"league racers on file: {racers}; screenshot {s.shot('league racers')}")
    for r in LEAGUE_RACERS:
        if racers[r[2]][0] != r[5]:
            s.problems.append(f"league card {r[2]}: team {racers[r[2]][0]!r}, typed {r[5]!r}")

    # The league draw: the category asked, the teams and the day's competition from the
    # registration file, no bib to skip.
    s.command(4, 1039, "league draw")
    s.reply(7518, "K1", "league category")
    wid = s.wait_window(s.plain(7516), "league bibs to skip")
    s.key(s.hotkey(1082))
    s.wait_gone(wid)
    s.answer(1101, "Return", "league bibs given")
    s.bibs = {card: bib for card, (_, bib, _) in read_league_racers(s.race + ".RCR").items()}
    if sorted(s.bibs.values(), key=lambda b: int(b or 0)) != ["1", "2", "3", "4"]:
        raise Failure(f"league draw gave bibs {s.bibs}; screenshot {s.shot('league bibs')}")

    # The run-1 start list prints the team names whole in the session they were typed.
    s.command(7, 1061, "league run 1 start list")
    s.answer_window(s.plain(2515), s.hotkey(1082), "league run 1 report options")
    for title, key, label in ((1101, s.hotkey(2143), "league run 1 list inverted"),
                              (1100, s.hotkey(2143), "league run 1 compressed list")):
        if s.probe(s.plain(title), 3):
            s.answer(title, key, label)
    close_viewer(s, "league run 1 start list")
    if s.look == "classic":
        s.classic_at = 7
    with open(s.race + ".RN1", "rb") as f:
        listed = f.read().decode("cp1252")
    for team in LEAGUE_TEAMS:
        if team not in listed:
            s.problems.append(f"league run 1 start list: team {team} not printed whole")

    run_times(s, 1, {r[2]: r[6] for r in LEAGUE_RACERS})
    # The results of a league race: the unofficial best-of report of its racers.
    s.command(7, 1449, "league racer reports")
    s.answer(1100, "alt+b", "league best of")
    s.settle(0.5)
    s.screen("league unofficial results menu")
    s.key(s.hotkey(1099))
    s.answer_window(s.plain(2515), s.hotkey(1082), "league results report options")
    if s.probe(s.plain(2505), 3):
        s.answer_window(s.plain(2505), s.hotkey(1082), "league results sort options")
    close_viewer(s, "league results")
    with open(s.race + ".UFC", "rb") as f:
        results = f.read().decode("cp1252")
    for last, first, *_ in LEAGUE_RACERS:
        if last not in results:
            s.problems.append(f"league results: {last} {first} not listed")


def first_start(s):
    """The language question of the first start, then the main window."""
    wid = s.wait_window(s.strings[1100][0], "first start language")
    if s.lang == "fr":
        s.key("Right", "space")  # English is first and has the focus; French is next to it
    else:
        s.key("space")
    s.wait_gone(wid)
    s.main_window()


X_TOOLS = ("Xvfb", "openbox", "xdotool", "xprop", "xwininfo", "import")
A11Y_BUS = "/usr/share/dbus-1/services/org.a11y.Bus.service"


def missing_tools(extra=(), accessibility=False):
    """The tools a run needs that this machine lacks (tools/setup.sh installs them)."""
    missing = [t for t in X_TOOLS + tuple(extra) if shutil.which(t) is None]
    # The accessibility bus comes with at-spi2-core, started by the session bus on demand.
    if accessibility and not os.path.exists(A11Y_BUS):
        missing.append("at-spi2-core")
    return missing


def skipped(missing):
    print("SKIP: missing " + ", ".join(missing) + " (tools/setup.sh installs them)")
    return SKIP


def drive(session, name, scenario, found=(), keep=False):
    """Runs one session's scenario on its own X server: (passed, the report's lines). found:
    lines the scenario adds to the report as it goes."""
    lines = []
    ok = False
    try:
        session.start_x()
        session.start_program()
        scenario(session)
        if session.problems:
            raise Failure("; ".join(session.problems))
        ok = True
        lines.append(f"PASS {name} in {time.time() - session.started:.0f} s; "
                     f"screenshots in {session.shots}")
    except Failure as e:
        lines.append(f"FAIL {name} after {time.time() - session.started:.0f} s: {e}")
    except Exception as e:  # a fault of the driver itself still stops the X server
        lines.append(f"FAIL {name}: {type(e).__name__}: {e}")
    finally:
        lines += [f"  {line}" for line in found]
        lines += [f"  NOTICE {n}" for n in session.notices]
        lines += [f"  {title}: {path}" for title, path in session.met]
        if keep:
            lines.append(f"kept on DISPLAY={session.display} HOME={session.home}")
        else:
            session.stop()
    return ok, lines


def side_by_side(names, run_one):
    """run_one(name) -> (passed, lines) for every name at once, each on an X server of its own;
    prints the reports in the names' order and the whole run's time, and gives the exit code."""
    started = time.time()
    results = {}

    def one(name):
        results[name] = run_one(name)

    threads = [threading.Thread(target=one, args=(name,)) for name in names]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    for name in names:
        print("\n".join(results.get(name, (False, [f"FAIL {name}: no result"]))[1]))
    print(f"whole run {time.time() - started:.0f} s")
    return 0 if all(results.get(name, (False,))[0] for name in names) else 1


def alone(session, name, scenario, found=()):
    """drive for a single session: prints its report and gives the exit code."""
    ok, lines = drive(session, name, scenario, found)
    print("\n".join(lines))
    return 0 if ok else 1


def run_session(args, run, last):
    look, lang, *kind = run.split("-")

    def scenario(session):
        if kind == ["league"]:
            first_start(session)
            league_race(session)
        else:
            run_scenario(session)

    return drive(Session(args, look, lang, run), run, scenario, keep=args.keep and last)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--program", required=True)
    parser.add_argument("--strings", required=True)
    parser.add_argument("--shots", required=True)
    parser.add_argument("--run", action="append",
                        help="look-language to run (tab-en, classic-en, tab-fr, and the league "
                             "race tab-en-league); default all")
    parser.add_argument("--keep", action="store_true", help="leave the last session running")
    args = parser.parse_args()
    missing = missing_tools()
    if missing:
        return skipped(missing)
    runs = args.run or ["tab-en", "classic-en", "tab-fr", "tab-en-league"]
    return side_by_side(runs, lambda run: run_session(args, run, run == runs[-1]))


if __name__ == "__main__":
    sys.exit(main())
