#!/usr/bin/env python3
"""What is typed is what is saved, whatever key saves it, on a copy of a sample race.

The built program under Xvfb with a window manager, driven by X key events only, in the tabbed
look in French and the classic look in English, each on a copy of the sample slalom SLNAT:
- the discipline changed from S to G on Race Titles and Parameters and saved: the header keeps
  its title lines, gender and date and place, and the weather file takes G's F-value;
- on the header, jury, weather, racer and run-time screens a box typed and saved at once with
  the save hot key: the file holds the value typed;
- the entry form's save key pressed in the seed points window: the racer's downhill points are
  unchanged once the racer is saved.

Exit codes: 0 passed, 1 failed, 77 skipped (X tools missing).
"""

import argparse
import os
import shutil
import struct
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from SecretaryRaceTest import (Failure, Session, drive, first_start, live_records,  # noqa: E402
                               missing_tools, side_by_side, skipped)

RACE = "KEYS"
SAMPLE = "SLNAT"
COPIED = ("HDR", "JRY", "FOR", "WTH", "INC", "DRW", "RN1")
SEED_POINTS_TITLE = 4440
SPECIAL_CATEGORY_TITLE = "Indicate Special Category"


def copy_race(samples, folder):
    """The sample's files under the race's name, its racers' run times blanked: a discipline
    is changed before the race is run (the program refuses it once times exist)."""
    source = os.path.join(samples, SAMPLE)
    for ext in COPIED:
        shutil.copyfile(f"{source}.{ext}", os.path.join(folder, f"{RACE}.{ext}"))
    with open(f"{source}.RCR", "rb") as f:
        data = f.read()
    records = []
    for at in range(0, len(data) - 242, 243):
        r = data[at:at + 243]
        zero = struct.pack("<f", 0.0)
        # Totals and run times (fields 10, 11, 15 to 18, 22); the run statuses (12, 13).
        r = r[:73] + zero * 2 + b" " * 6 + r[87:90] + zero * 4 + r[106:116] + zero + r[120:]
        records.append(r)
    with open(os.path.join(folder, f"{RACE}.RCR"), "wb") as f:
        f.write(b"".join(records))
    with open(f"{source}.MSR", "rb") as f:
        state = f.read().replace(f"OP={SAMPLE}.RCR".encode(), f"OP={RACE}.RCR".encode())
    with open(os.path.join(folder, f"{RACE}.MSR"), "wb") as f:
        f.write(state)
    return os.path.join(folder, f"{RACE}.RCR")


def header_lines(path):
    with open(path, "rb") as f:
        data = f.read().decode("cp1252")
    return [data[at:at + 65] for at in range(0, len(data), 65)]


def racer_by_bib(path, bib):
    for r, text in live_records(path):
        if text(59, 62) == bib:
            return r, text
    raise Failure(f"no racer with bib {bib} in {path}")


class KeysSession(Session):
    """A session started on a copy of the sample race."""

    def start_program(self):
        conf = os.path.join(self.home, ".config", "Trivenko")
        os.makedirs(conf)
        if self.look == "classic":
            with open(os.path.join(conf, "Trivenko.conf"), "w") as f:
                f.write("[Settings]\nLook=Lst\n")
        race_file = copy_race(self.args.samples, self.race_dir)
        self.race = os.path.join(self.race_dir, RACE)
        self.log = open(os.path.join(self.shots, "program.log"), "w")
        self.program = subprocess.Popen([self.args.program, race_file], cwd=self.work,
                                        env=self.env, stdout=self.log, stderr=subprocess.STDOUT)
        self.procs.append(self.program)

    def save_now(self):
        """The entry form's save hot key, pressed at once after the typing."""
        self.key(self.hotkey(2611))
        self.settle(0.8)
        self.wait_idle("save")

    def retype(self, text):
        """The box's text typed over, without leaving the box."""
        self.key("ctrl+a")
        self.type(text, enter=False)


def change_discipline(s):
    before = header_lines(s.race + ".HDR")
    s.command(2, 1027, "header")
    s.screen("header screen")
    # Five title boxes, then the discipline.
    for _ in range(5):
        s.key("Return")
    s.retype("G")
    s.key("Return")
    s.screen("discipline G typed")
    s.save_now()
    path = s.screen("after the discipline change")
    after = header_lines(s.race + ".HDR")
    # What follows needs the header: a wrong one ends the run here.
    titles = [line.strip() for line in before[:5]]
    if [line.strip() for line in after[:5]] != titles:
        raise Failure(f"discipline change: title lines {[t.strip() for t in after[:5]]} where "
                      f"they were {titles}; screenshot {path}")
    params_before, params_after = before[5], after[5]
    # Date and place, discipline, gender and level (the national pad after them is the
    # writer's own).
    if (params_after[3:46] != params_before[3:46] or params_after[46:48] != " G"
            or params_after[48:52] != params_before[48:52]):
        raise Failure(f"discipline change: parameters {params_after.strip()!r} where they were "
                      f"{params_before.strip()!r}; screenshot {path}")
    if [line.strip() for line in after[6:9]] != [line.strip() for line in before[6:9]]:
        raise Failure(f"discipline change: footers {[t.strip() for t in after[6:9]]}; "
                      f"screenshot {path}")
    with open(s.race + ".WTH", "rb") as f:
        weather = f.read()
    if weather[75 + 71:75 + 75].strip() != b"1010":
        raise Failure(f"discipline change: weather F-value {weather[146:150]!r}, not 1010")


def header_saved_by_hot_key(s):
    s.command(2, 1027, "header")
    s.retype("KEYS CUP")
    s.screen("header title typed")
    s.save_now()
    title = header_lines(s.race + ".HDR")[0].strip()
    if title != "KEYS CUP":
        s.problems.append(f"header saved by the hot key: title {title!r}, typed 'KEYS CUP'")


def jury_saved_by_hot_key(s):
    s.command(2, 1028, "jury")
    s.answer_window(s.plain(2501), "Return", "jury options")
    s.retype("ANNA KEYS CAN")
    s.screen("technical delegate typed")
    s.save_now()
    with open(s.race + ".JRY", "rb") as f:
        jury = f.read().decode("cp1252")
    if "ANNA KEYS CAN" not in jury[:75]:
        s.problems.append(f"jury saved by the hot key: delegate {jury[:75].strip()!r}, typed "
                          f"'ANNA KEYS CAN'")


def weather_saved_by_hot_key(s):
    s.command(2, 1030, "weather")
    s.retype("SUNNY")
    s.screen("weather typed")
    s.save_now()
    with open(s.race + ".WTH", "rb") as f:
        weather = f.read().decode("cp1252")
    if weather[15:45].strip() != "SUNNY":
        s.problems.append(f"weather saved by the hot key: {weather[15:45].strip()!r}, typed "
                          f"'SUNNY'")


def racer_saved_by_hot_key(s):
    """Edit Racer: the first racer of the pick list, his division typed over and saved at
    once; then the seed points window of the same racer with the save key pressed in it."""
    s.command(3, 1035, "edit racer")
    picks = s.wait_window(s.plain(3040), "pick list", exact=False)
    s.key("Return")
    s.wait_gone(picks)
    s.settle(0.6)
    first, text = next(live_records(s.race + ".RCR"))
    name = text(0, 40)
    s.retype("ON")
    s.screen("division typed")
    s.key(s.hotkey(2611))
    picks = s.wait_window(s.plain(3040), "pick list after the save", exact=False)
    stored = {t(0, 40): t(110, 115) for _, t in live_records(s.race + ".RCR")}
    if stored.get(name) != "ON":
        s.problems.append(f"racer saved by the hot key: {name} division {stored.get(name)!r}, "
                          f"typed 'ON'")

    downhill = struct.unpack("<f", first[148:152])[0]
    s.key("Return")
    s.wait_gone(picks)
    s.settle(0.6)
    seed = None
    for _ in range(12):
        seed = s.probe(s.plain(SEED_POINTS_TITLE), 1.0)
        if seed:
            break
        special = s.probe(SPECIAL_CATEGORY_TITLE, 0.2)
        if special:
            s.key("Return")
            s.wait_gone(special)
            continue
        s.key("Return")
    if not seed:
        raise Failure(f"the seed points window did not come; screenshot {s.shot('no seed')}")
    s.wait_window(s.plain(SEED_POINTS_TITLE), "seed points window")
    s.key(s.hotkey(2611))
    s.settle(0.3)
    s.shot("seed points after the save key")
    s.key(s.hotkey(1006))
    s.wait_gone(seed)
    s.settle(0.5)
    s.screen("back from the seed points")
    s.activate(s.main_window())
    s.key(s.hotkey(2611))
    picks = s.wait_window(s.plain(3040), "pick list after the points", exact=False)
    for r, t in live_records(s.race + ".RCR"):
        if t(0, 40) == name:
            now = struct.unpack("<f", r[148:152])[0]
            if round(now, 2) != round(downhill, 2):
                s.problems.append(f"seed points window: the save key left {name}'s downhill "
                                  f"points {now:.2f}, they were {downhill:.2f}")
    s.key(s.hotkey(1006))
    s.wait_gone(picks)
    s.settle(0.4)
    s.activate(s.main_window())
    s.key(s.hotkey(1006))
    s.settle(0.6)


def run_time_saved_by_hot_key(s):
    s.command(5, 1049, "run 1 times", via=1046)
    s.settle(0.6)
    s.type("1")
    s.settle(0.3)
    s.type("47.77", enter=False)
    s.screen("run time typed")
    s.save_now()
    r, _ = racer_by_bib(s.race + ".RCR", "1")
    t1 = round(struct.unpack("<f", r[90:94])[0], 2)
    if t1 != 47.77:
        s.problems.append(f"run time saved by the hot key: bib 1 run 1 {t1}, typed 47.77")
    s.key(s.hotkey(1006))
    s.settle(0.8)


def run_scenario(s):
    first_start(s)
    change_discipline(s)
    header_saved_by_hot_key(s)
    jury_saved_by_hot_key(s)
    weather_saved_by_hot_key(s)
    racer_saved_by_hot_key(s)
    run_time_saved_by_hot_key(s)


def run_session(args, run):
    look, lang = run.split("-")
    return drive(KeysSession(args, look, lang, run), run, run_scenario)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--program", required=True)
    parser.add_argument("--strings", required=True)
    parser.add_argument("--samples", required=True, help="the sample races' folder")
    parser.add_argument("--shots", required=True)
    parser.add_argument("--run", action="append", help="look-language (tab-fr, classic-en)")
    args = parser.parse_args()
    missing = missing_tools()
    if missing:
        return skipped(missing)
    os.makedirs(args.shots, exist_ok=True)
    runs = args.run or ["tab-fr", "classic-en"]
    return side_by_side(runs, lambda run: run_session(args, run))


if __name__ == "__main__":
    sys.exit(main())
