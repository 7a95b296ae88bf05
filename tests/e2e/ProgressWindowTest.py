#!/usr/bin/env python3
"""The progress window of a long loop is drawn while the loop runs, over a main window that has
lost the dialog closed before it.

Builds a slalom of 120 racers from the committed national sample race (as the print test builds
its 60), starts the built program on it under Xvfb with a window manager and a fresh HOME, and
runs the two-run calculation by X key events: report options, the points list number, then the
calculation's progress windows. Each progress window is read while it shows (its own pixels)
and the screen is photographed after it; the window's caption line must hold text and its bar
must be drawn (neither is the window's plain background), and the points list question closed
before it must be gone from the screen (none of its blue title bar is left where it stood).
Every picture goes to --shots.

Exit codes: 0 passed, 1 failed, 77 skipped (Xvfb, openbox, xdotool or ImageMagick missing).
"""

import argparse
import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import PrintToPdfTest  # noqa: E402
from SecretaryRaceTest import Failure, alone, close_viewer, missing_tools, skipped  # noqa: E402

RACERS = 120
PROGRESS_TITLE = 1149  # "Progress Bar"


def crop_stats(picture, box):
    """Mean and standard deviation of the grey level of a part of a picture (0..1)."""
    x, y, w, h = box
    out = subprocess.run(["convert", picture, "-crop", f"{w}x{h}+{x}+{y}", "+repage",
                          "-colorspace", "Gray", "-format", "%[fx:mean] %[fx:standard_deviation]",
                          "info:"], capture_output=True, text=True, check=True).stdout.split()
    return float(out[0]), float(out[1])


def blue_share(picture, box, cover=None):
    """The share of a part of a picture that is blue (a title bar or the bar), the rectangle
    cover (left, top, right, bottom within the part) left out."""
    x, y, w, h = box
    argv = ["convert", picture, "-crop", f"{w}x{h}+{x}+{y}", "+repage"]
    if cover:
        argv += ["-fill", "gray", "-draw", "rectangle %d,%d %d,%d" % cover]
    argv += ["-fx", "(b-r>0.2)?1:0", "-format", "%[fx:mean]", "info:"]
    return float(subprocess.run(argv, capture_output=True, text=True, check=True).stdout)


def grab_window(s, wid, path):
    """The window's own pixels as the X server holds them; False when it is gone."""
    # import waits for a click when the window it was given is gone.
    try:
        r = subprocess.run(["import", "-window", str(wid), path], env=s.env,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=1)
    except subprocess.TimeoutExpired:
        return False
    return r.returncode == 0 and os.path.exists(path)


def watch_progress(s, question_box, question_shot):
    """Photographs each progress window while it shows, and the screen after it; gives the
    checks' findings. Each window lives a moment only: its own picture is read first, so a
    window gone before it could be read is only tried."""
    title = "^" + re.escape(s.plain(PROGRESS_TITLE)) + "$"
    findings, tries = [], 0
    deadline = time.time() + 60
    quiet_since = None
    while time.time() < deadline:
        s.alive()
        found = s.windows(title)
        if not found:
            # The calculation raises its windows one after the other, a pause apart.
            wait = 2.0 if findings or tries else 20.0
            if quiet_since and time.time() - quiet_since > wait:
                break
            quiet_since = quiet_since or time.time()
            time.sleep(0.01)
            continue
        quiet_since = None
        wid = found[-1]
        try:
            x, y, w, h = s.geometry(wid)
        except Failure:
            continue
        tries += 1
        own = os.path.join(s.shots, f"progress-window-{len(findings) + 1:02d}.png")
        if not grab_window(s, wid, own):
            continue
        picture = s.shot(f"progress {len(findings) + 1} screen")
        s.met.append((f"{time.time() - s.started:5.1f} s progress window", own))
        # The caption line (at 840,120 of 3480 by 525 twips in 5010 by 1125) and the bar (at
        # 240,870 of 4575 by 255), in the window's own picture.
        caption = (w * 840 // 5010, h * 120 // 1125, w * 3480 // 5010, h * 400 // 1125)
        bar = (w * 240 // 5010, h * 870 // 1125, w * 4575 // 5010, max(h * 255 // 1125, 4))
        _, caption_spread = crop_stats(own, caption)
        _, bar_spread = crop_stats(own, bar)
        # The question with its frame, less the progress window with its own: the
        # question's active title bar is blue, the main window under it grey.
        qx, qy, qw, qh = question_box
        area = (qx - 4, qy - 40, qw + 8, qh + 44)
        cover = (x - 6 - area[0], y - 34 - area[1], x + w + 6 - area[0], y + h + 6 - area[1])
        stale = blue_share(picture, area, cover) / max(blue_share(question_shot, area), 1e-6)
        findings.append((picture, caption_spread, bar_spread, stale))
        if caption_spread < 0.02:
            s.problems.append(f"{picture}: the caption line is blank")
        if bar_spread < 0.01:
            s.problems.append(f"{picture}: no bar drawn")
        if stale > 0.2:
            s.problems.append(f"{picture}: the points list question is still on the screen "
                              f"({stale:.0%} of its blue)")
    if not findings:
        s.problems.append(f"no progress window was seen whole ({tries} tried); screenshot "
                          f"{s.shot('no progress')}")
    return findings


def run_scenario(s, results):
    wid = s.wait_window(s.strings[1100][0], "first start language")
    s.key("space")
    s.wait_gone(wid)
    s.main_window()
    s.command(6, 1053, "calculation")
    s.answer_window(s.plain(2515), s.hotkey(1082), "calculation report options")
    question = s.wait_window(s.plain(1100), "points list number")
    question_box = s.geometry(question)
    question_shot = s.shot("points list number asked")
    qx, qy, qw, qh = question_box
    if blue_share(question_shot, (qx - 4, qy - 40, qw + 8, qh + 44)) < 0.02:
        raise Failure(f"the question's blue title bar is not where it stands; {question_shot}")
    s.type("5")
    findings = watch_progress(s, question_box, question_shot)
    for picture, caption, bar, stale in findings:
        results.append(f"{os.path.basename(picture)}: caption spread {caption:.3f}, bar spread "
                       f"{bar:.3f}"
                       + f", question's blue left {stale:.0%}")
    close_viewer(s, "penalty calculation")


class ProgressSession(PrintToPdfTest.PrintSession):
    pass


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--program", required=True)
    parser.add_argument("--strings", required=True)
    parser.add_argument("--samples", required=True)
    parser.add_argument("--shots", required=True)
    args = parser.parse_args()
    missing = missing_tools(("convert", "compare"))
    if missing:
        return skipped(missing)
    # The print test's race, ten copies of the sample's twelve racers instead of five.
    PrintToPdfTest.RACE = "PRG120"
    PrintToPdfTest.RACERS = RACERS
    PrintToPdfTest.SURNAME_TAILS = [""] + [f"-{t}" for t in
                                           ("LEE", "ROY", "DION", "PARE", "GAUTHIER", "NOEL",
                                            "CARON", "BOIS", "LAVOIE")]
    results = []
    return alone(ProgressSession(args, "tab", "en", "progress-tab-en"), "progress",
                 lambda s: run_scenario(s, results), results)


if __name__ == "__main__":
    sys.exit(main())
