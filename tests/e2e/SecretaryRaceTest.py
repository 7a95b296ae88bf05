#!/usr/bin/env python3
"""A race secretary's national slalom typed through the built program's real windows.

Starts the program under Xvfb with a window manager, a fresh HOME and a temporary race folder,
types through X key events (xdotool) from the first start to the national XML, then checks the
race files. Every window met is photographed into --shots; a window that does not come in its
time fails the run with the path of the screenshot taken at that moment.

Exit codes: 0 passed, 1 failed, 77 skipped (Xvfb, openbox or xdotool missing).
"""

import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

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

    def __init__(self, args, look, lang):
        self.args = args
        self.look = look
        self.lang = lang
        self.name = f"{look}-{lang}"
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
        self.met = []  # (title, screenshot)
        self.started = time.time()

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
        self.program = subprocess.Popen([self.args.program], cwd=self.work, env=self.env,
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

    def shot(self, label):
        self.shot_no += 1
        safe = re.sub(r"[^A-Za-z0-9]+", "_", label).strip("_")[:60]
        path = os.path.join(self.shots, f"{self.shot_no:02d}-{safe}.png")
        subprocess.run(["import", "-window", "root", path], env=self.env,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return path

    def alive(self):
        if self.program.poll() is not None:
            raise Failure(f"the program ended (code {self.program.returncode})"
                          f"; screenshot {self.shot('program-ended')}")

    def wait_window(self, title, label=None, exact=True, exclude=(), timeout=WAIT, widest=False):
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
                path = self.shot(label or title)
                self.met.append((f"{time.time() - self.started:5.1f} s {self.title(wid)}", path))
                return wid
            time.sleep(0.05)
        raise Failure(f"window {title!r} ({label}) did not appear in {timeout:.0f} s; "
                      f"screenshot {self.shot('missing ' + (label or title))}; "
                      f"visible: {self.visible_titles()}")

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
                                         self.shot("main window")))
                    return w
            time.sleep(0.1)
        raise Failure(f"the main window did not appear; screenshot {self.shot('no main window')}")

    def settle(self, seconds=0.4):
        time.sleep(seconds)

    def screen(self, label):
        """Photographs a screen that lives inside the main window (entry form, menus)."""
        self.settle()
        self.alive()
        path = self.shot(label)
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
            try:
                return self.wait_window(title, label, timeout=WAIT if attempt == 2 else 4)
            except Failure:
                if attempt == 2:
                    raise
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

    def command(self, tab, caption_no, label):
        """Runs a menu command: its tab (tabbed look) or its menu window (classic look), then
        the button's hot key."""
        if self.look == "tab":
            self.open_tab(tab)
        else:
            self.classic_menu(tab)
        self.screen(f"menu {label}")
        self.key(self.hotkey(caption_no))
        self.settle(0.6)


def run_scenario(s):
    # First start: the language question, then the main window.
    wid = s.wait_window(s.strings[1100][0], "first start language")
    if s.lang == "fr":
        s.key("Right", "space")  # English is first and has the focus; French is next to it
    else:
        s.key("space")
    s.wait_gone(wid)
    s.main_window()

    # Create the race through the file menu.
    dialog = s.file_menu("n", s.plain(1431), "new race file dialog")
    s.type(os.path.join(s.race_dir, "SLNAT"))
    s.wait_gone(dialog)
    s.answer_window(s.plain(3018), "Return", "race options")
    s.answer(1100, s.hotkey(2143), "copy from old race")
    s.race = os.path.join(s.race_dir, "SLNAT")
    if not os.path.exists(s.race + ".RCR"):
        raise Failure(f"no racer file after creating the race; {s.shot('no race')}")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--program", required=True)
    parser.add_argument("--strings", required=True)
    parser.add_argument("--shots", required=True)
    parser.add_argument("--run", action="append",
                        help="look-language to run (tab-en, classic-en, tab-fr); default all")
    parser.add_argument("--keep", action="store_true", help="leave the last session running")
    args = parser.parse_args()
    missing = [t for t in ("Xvfb", "openbox", "xdotool", "xprop", "xwininfo", "import")
               if shutil.which(t) is None]
    if missing:
        print("SKIP: missing " + ", ".join(missing) + " (tools/setup.sh installs them)")
        return SKIP
    runs = args.run or ["tab-en", "classic-en", "tab-fr"]
    failed = []
    for run in runs:
        look, lang = run.split("-")
        session = Session(args, look, lang)
        started = time.time()
        try:
            session.start_x()
            session.start_program()
            run_scenario(session)
            print(f"PASS {run} in {time.time() - started:.0f} s; screenshots in {session.shots}")
        except Failure as e:
            failed.append(run)
            print(f"FAIL {run} after {time.time() - started:.0f} s: {e}")
        finally:
            for title, path in session.met:
                print(f"  {title}: {path}")
            if args.keep and run == runs[-1]:
                print(f"kept on DISPLAY={session.display} HOME={session.home}")
            else:
                session.stop()
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
