#!/usr/bin/env python3
"""A change of language and back, typed through the built program's real windows in both looks.

Starts the program under Xvfb with a window manager and a fresh HOME (the helpers of
SecretaryRaceTest), creates a race, then opens the preferences by the first Alt+F after a dialog
closed, switches to French and back to English and checks that no window on screen is titled in the
other language and that the splash stands only on the bare window or the Home tab; on the way it
runs a command by a hot key of its caption and sees its window come.

Not yet registered with ctest: the language radio click misses and the first Alt+F after a
dialog closed is lost (printed as a notice), so the switch is not reached yet.

Exit codes: 0 passed, 1 failed, 77 skipped (Xvfb, openbox or xdotool missing).
"""

import argparse
import os
import re
import shutil
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from SecretaryRaceTest import SKIP, Failure, Session  # noqa: E402


def plain_text(text):
    return re.sub(r"&(?=\S)", "", text)


def other_language_titles(s, language):
    """Titles of the windows on screen that are texts of the other language only."""
    mine = {plain_text(pair[language]) for pair in s.strings.values()}
    other = {plain_text(pair[1 - language]) for pair in s.strings.values()} - mine
    return [t for t in s.visible_titles() if t in other]


def splash_on_screen(s):
    """The splash shares the main window's title and is the narrow one."""
    product = s.plain(1000)
    return any(s.geometry(w)[2] < 600 for w in s.windows("^" + re.escape(product) + "$"))


def create_race(s):
    wid = s.wait_window(s.strings[1100][0], "first start language")
    s.key("space")
    s.wait_gone(wid)
    s.main_window()
    dialog = s.file_menu("n", s.plain(1431), "new race file dialog")
    s.type(os.path.join(s.race_dir, "SLLNG"))
    s.wait_gone(dialog)
    s.answer_window(s.plain(3018), "Return", "race options")
    s.answer(1100, s.hotkey(2143), "copy from old race")


def open_preferences(s, label):
    """The File menu by its hot key at the first try, then Preferences: the tab look's File menu
    holds it; the classic main menu's bar has it after File and Main Menu."""
    s.activate(s.main_window())
    s.settle(0.3)
    s.key("alt+f")
    s.settle(0.4)
    s.screen(f"file menu {label}")
    if s.look == "tab":
        s.key(s.hotkey(3001)[-1])
    else:
        s.key("Right", "Right", "Return")
    wid = s.probe(s.plain(3000), 4)
    if wid is None:
        # A known fault still open: the first Alt+F after a dialog closed can be lost.
        s.notices.append(f"{label}: the first Alt+F after a dialog closed did not open the File "
                         f"menu; screenshot {s.shot('no preferences ' + label)}")
        s.key("Escape")
        return open_preferences_again(s, label)
    return s.wait_window(s.plain(3000), f"preferences {label}")


def open_preferences_again(s, label):
    s.activate(s.main_window())
    s.settle(0.3)
    s.key("alt+f")
    s.settle(0.4)
    s.key(s.hotkey(3001)[-1] if s.look == "tab" else "Right", *([] if s.look == "tab" else
                                                                 ["Right", "Return"]))
    return s.wait_window(s.plain(3000), f"preferences {label}")


def choose_language(s, language, label):
    wid = open_preferences(s, label)
    # The language options lie in the third frame; a click on the option's mark.
    x, y, w, h = s.geometry(wid)
    scale = w / (3090 / 15)
    row = (2520 + 300 + 360 * language) / 15
    s.x("mousemove", str(int(x + 32 * scale)), str(int(y + row * scale)), "click", "1")
    s.settle(0.3)
    s.screen(f"preferences {label} chosen")
    s.key(s.hotkey(1082))  # the dialog still speaks the opening language
    s.wait_gone(wid)
    s.lang = "fr" if language == 1 else "en"
    s.settle(0.6)


def check_screen(s, language, label):
    path = s.screen(f"after {label}")
    wrong = other_language_titles(s, language)
    if wrong:
        s.problems.append(f"{label}: windows titled in the other language: {wrong}; {path}")


def run_look(s):
    create_race(s)
    if s.look == "tab":
        # A page other than Home: the splash must stay away after the preferences.
        s.open_tab(2)
    else:
        wid = s.main_window()
        x, y, _, _ = s.geometry(wid)
        s.x("mousemove", str(x + 46), str(y + 11), "click", "1")  # the toolbar's menu button
        s.settle(0.6)
    for language, label in ((1, "to French"), (0, "back to English"), (1, "to French again")):
        choose_language(s, language, label)
        check_screen(s, language, label)
        if s.look == "tab" and splash_on_screen(s):
            s.problems.append(f"{label}: the splash covers the header page; {s.shot('splash')}")
    # A hot key no other caption on the page shares runs its command: the jury's options come.
    if s.look == "tab":
        s.open_tab(2)
    else:
        s.key(s.hotkey(1017))  # the main menu's header button
        s.settle(0.6)
    s.screen("header page in French")
    s.key(s.hotkey(1028))
    wid = s.probe(s.plain(2501), 8)
    if wid is None:
        s.problems.append(f"{s.hotkey(1028)} did not run the jury command; "
                          f"{s.shot('no jury options')}")
    else:
        s.shot("jury options by hot key")
        s.key("Escape")
        s.wait_gone(wid)


def run_session(args, look, results):
    session = Session(args, look, "en")
    lines = []
    ok = False
    try:
        session.start_x()
        session.start_program()
        run_look(session)
        if session.problems:
            raise Failure("; ".join(session.problems))
        ok = True
        lines.append(f"PASS {look} in {time.time() - session.started:.0f} s; "
                     f"screenshots in {session.shots}")
    except Failure as e:
        lines.append(f"FAIL {look} after {time.time() - session.started:.0f} s: {e}")
    except Exception as e:  # a fault of the driver itself still stops the X server
        lines.append(f"FAIL {look}: {type(e).__name__}: {e}")
    finally:
        lines += [f"  NOTICE {n}" for n in session.notices]
        lines += [f"  {title}: {path}" for title, path in session.met]
        session.stop()
        results[look] = (ok, "\n".join(lines))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--program", required=True)
    parser.add_argument("--strings", required=True)
    parser.add_argument("--shots", required=True)
    args = parser.parse_args()
    missing = [t for t in ("Xvfb", "openbox", "xdotool", "xprop", "xwininfo", "import")
               if shutil.which(t) is None]
    if missing:
        print("SKIP: missing " + ", ".join(missing) + " (tools/setup.sh installs them)")
        return SKIP
    looks = ["tab", "classic"]
    results = {}
    threads = [threading.Thread(target=run_session, args=(args, look, results)) for look in looks]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    for look in looks:
        print(results.get(look, (False, f"FAIL {look}: no result"))[1])
    return 0 if all(results.get(look, (False,))[0] for look in looks) else 1


if __name__ == "__main__":
    sys.exit(main())
