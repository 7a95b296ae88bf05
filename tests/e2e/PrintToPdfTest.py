#!/usr/bin/env python3
"""A race secretary without a printer prints a race of 60 racers to PDF files.

Builds a slalom of 60 racers from the committed national sample race SLNAT (twelve of them with
names of 33 characters), opens it from the command line in the built program under Xvfb with a
window manager (the X helpers of SecretaryRaceTest), a fresh HOME and no printer installed, and
through X key events prints the run-1 start list, the official results, the entry cards and the
results board listing from the report viewer through Qt's print dialog to PDF files, and the
large draw-board labels straight from their menu, in English and in French side by side. Each
PDF is checked with pdfinfo and pdftotext -bbox: as many sheets as the report's lines need, no
two lines of a sheet overlapping, no word outside the sheet less its margins, every word of the
report file printed in its order; each entry card shows its racer's category and points whole;
the labels are three racers a sheet, no two words on one another, every racer's card, club,
name and points printed. The PDF files, a picture of their first and last sheets and every
screenshot go to --shots.

Exit codes: 0 passed, 1 failed, 77 skipped (Xvfb, openbox, xdotool or poppler missing).
"""

import argparse
import glob
import html
import math
import os
import re
import shutil
import struct
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from SecretaryRaceTest import (Failure, Session, close_viewer, drive,  # noqa: E402
                               missing_tools, side_by_side, skipped)

RACE = "PRT60"
RACERS = 60
MARGIN = 18.0  # points: the quarter-inch margins of every sheet
SAMPLE = "SLNAT"
# The sample race's own files a race of 60 keeps as they are; its start lists tell the
# program the runs are drawn, and every report printed here is made anew.
KEPT = ("HDR", "JRY", "FOR", "WTH", "INC", "SD2", "SD3", "SD6", "SD7", "RN1", "RC1", "RN2",
        "RC2", "CLC")
SURNAME_TAILS = ["", "-LEE", "-ROY", "-DION", "-PARE"]
LONG_COPY = 4  # the copy whose names run to 33 characters
LONG_TAIL = "-DESROSIERSLAVALLEETREMBLAY"


# ---- the race of 60 racers ---------------------------------------------------------------------
def field(record, start, width, text, right=False):
    raw = text.encode("cp1252")[:width]
    raw = raw.rjust(width) if right else raw.ljust(width)
    return record[:start] + raw + record[start + width:]


def add_time(record, start, seconds):
    value = struct.unpack("<f", record[start:start + 4])[0]
    if value <= 0:
        return record
    return record[:start] + struct.pack("<f", value + seconds) + record[start + 4:]


def build_race(samples, folder):
    """Five copies of the sample's twelve racers under new names, cards, bibs and start
    positions, their run times a little apart; the calculation is run by the program."""
    source = os.path.join(samples, SAMPLE)
    for ext in KEPT:
        shutil.copyfile(f"{source}.{ext}", os.path.join(folder, f"{RACE}.{ext}"))
    with open(f"{source}.MSR", "rb") as f:
        state = f.read().replace(f"OP={SAMPLE}.RCR".encode(), f"OP={RACE}.RCR".encode())
    with open(os.path.join(folder, f"{RACE}.MSR"), "wb") as f:
        f.write(state)
    with open(f"{source}.RCR", "rb") as f:
        data = f.read()
    sample = [data[at:at + 243] for at in range(0, len(data) - 242, 243)]
    records, draw = [], []
    for copy in range(RACERS // len(sample)):
        for r in sample:
            last, _, first = r[0:40].decode("cp1252").strip().partition(" ")
            name = f"{last}{SURNAME_TAILS[copy]} {first}"
            if copy == LONG_COPY:
                name = f"{(last + LONG_TAIL)[:32 - len(first)]} {first}"
            card = str(int(r[40:47]) + 100 * copy)
            bib = int(r[59:62]) + len(sample) * copy
            r = field(r, 0, 40, name)
            r = field(r, 40, 7, card, right=True)
            r = field(r, 59, 3, str(bib), right=True)
            r = field(r, 62, 3, str(bib), right=True)
            second = r[65:68].strip()
            if second:
                r = field(r, 65, 3, str(int(second) + 9 * copy), right=True)
            for start, step in ((90, 0.37), (94, 0.41), (98, 0.37), (102, 0.41), (73, 0.78)):
                r = add_time(r, start, step * copy)
            records.append(r)
            draw.append(f"{name},{card},{bib:3d},{bib:3d}")
    with open(os.path.join(folder, f"{RACE}.RCR"), "wb") as f:
        f.write(b"".join(records))
    with open(os.path.join(folder, f"{RACE}.DRW"), "wb") as f:
        f.write("".join(line + "\r\n" for line in sorted(draw)).encode("cp1252"))
    return os.path.join(folder, f"{RACE}.RCR")


# ---- what a PDF file holds ---------------------------------------------------------------------
def pdf_sheets(path):
    """Sheets of the PDF: (width, height, words as (left, top, right, bottom, text))."""
    out = subprocess.run(["pdftotext", "-bbox", path, "-"], capture_output=True, text=True,
                         check=True).stdout
    sheets = []
    for line in out.splitlines():
        m = re.search(r'<page width="([\d.]+)" height="([\d.]+)"', line)
        if m:
            sheets.append((float(m[1]), float(m[2]), []))
            continue
        m = re.search(r'<word xMin="([\d.-]+)" yMin="([\d.-]+)" xMax="([\d.-]+)" '
                      r'yMax="([\d.-]+)">(.*)</word>', line)
        if m and sheets:
            sheets[-1][2].append((float(m[1]), float(m[2]), float(m[3]), float(m[4]),
                                  html.unescape(m[5])))
    return sheets


def rows_of(words):
    """The printed lines of a sheet, top down: [top, bottom, words]."""
    rows = []
    for w in sorted(words, key=lambda w: (round(w[1], 1), w[0])):
        if rows and abs(rows[-1][0] - w[1]) <= 0.5:
            rows[-1][1] = max(rows[-1][1], w[3])
            rows[-1][2].append(w[4])
        else:
            rows.append([w[1], w[3], [w[4]]])
    return rows


def report_lines(path):
    """The report file's lines as printed: form feeds mark page ends, overstrike marks go."""
    with open(path, "rb") as f:
        text = f.read().decode("cp1252")
    lines = []
    for line in re.split(r"\r\n|\r|\n", text):
        ends = "\f" in line
        line = line.replace("\f", "")
        line = re.sub(r"\x08+-*", "", line)
        lines.append((line, ends))
    return lines


def sheets_needed(lines, code, sheet_height, pitch):
    """Sheets the report's lines need: a form-fed page each; cards three to a sheet; the
    lines of a file without form feeds as many to a sheet as fit at the font's pitch."""
    if any(ends for _, ends in lines):
        pages, words = 0, False
        for line, ends in lines:
            words = words or bool(line.strip())
            if ends:
                pages += words
                words = False
        return pages + words
    while lines and not lines[-1][0].strip():
        lines = lines[:-1]
    if code == "CRD":
        return math.ceil(len(lines) / 21 / int((sheet_height - 2 * MARGIN) / 252))
    per_sheet = int((sheet_height - 2 * MARGIN - pitch) / pitch) + 1
    return math.ceil(len(lines) / per_sheet)


def check_pdf(pdf, report, code):
    """Faults of the PDF against its report file."""
    faults = []
    info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True).stdout
    pages = int(re.search(r"Pages:\s+(\d+)", info)[1])
    sheets = pdf_sheets(pdf)
    if len(sheets) != pages:
        faults.append(f"pdfinfo counts {pages} pages, pdftotext {len(sheets)}")
    printed = []
    pitch = None
    for n, (width, height, words) in enumerate(sheets, 1):
        for left, top, right, bottom, text in words:
            if (left < MARGIN - 0.5 or top < MARGIN - 0.5 or right > width - MARGIN + 0.5
                    or bottom > height - MARGIN + 0.5):
                faults.append(f"sheet {n}: {text!r} at {left:.1f},{top:.1f}-{right:.1f},"
                              f"{bottom:.1f} outside {width:.0f}x{height:.0f} less the margins")
        rows = rows_of(words)
        for above, below in zip(rows, rows[1:]):
            if above[1] > below[0] + 0.01:
                faults.append(f"sheet {n}: line {' '.join(below[2])!r} overlaps the line "
                              f"above ({above[1]:.2f} > {below[0]:.2f})")
        if rows and pitch is None:
            pitch = rows[0][1] - rows[0][0]
        for row in rows:
            printed += row[2]
    lines = report_lines(report)
    wanted = [w for line, _ in lines for w in line.split()]
    if printed != wanted:
        at = next((i for i, (a, b) in enumerate(zip(printed, wanted)) if a != b),
                  min(len(printed), len(wanted)))
        faults.append(f"printed words differ from the report's at word {at}: "
                      f"{printed[at:at + 5]} against {wanted[at:at + 5]} "
                      f"({len(printed)} printed, {len(wanted)} in the file)")
    if sheets:
        needed = sheets_needed(lines, code, sheets[0][1], pitch or 12)
        if pages != needed:
            faults.append(f"{pages} sheets where the lines need {needed}")
    return pages, sheets[0][:2] if sheets else (0, 0), faults


def racer_records(race_file):
    """The race's racer records as (name, card, club, category, seed points, SL points)."""
    with open(race_file, "rb") as f:
        data = f.read()
    out = []
    for at in range(0, len(data) - 242, 243):
        r = data[at:at + 243]
        name = r[0:40].decode("cp1252").rstrip()
        if name == "DELETED RECORD":
            continue
        out.append((name, r[40:47].decode("cp1252").strip(), r[47:52].decode("cp1252").strip(),
                    r[68:71].decode("cp1252").strip(), r[52:59].decode("cp1252").strip(),
                    struct.unpack("<f", r[152:156])[0]))
    return out


def leading_number(text):
    m = re.match(r"\s*(\d+(?:\.\d*)?)", text)
    return float(m[1]) if m else 0.0


def check_cards(report, race_file):
    """Faults of the entry cards' values: each card's category and points whole."""
    by_name = {r[0][:32].rstrip(): r for r in racer_records(race_file)}
    with open(report, "rb") as f:
        lines = re.split(r"\r\n", f.read().decode("cp1252"))
    faults = []
    for first in range(0, len(lines) - 20, 21):
        card = lines[first:first + 21]
        name = re.sub(r"^\s*\S+:\s", "", card[3]).rstrip()
        racer = by_name.get(name)
        if racer is None:
            faults.append(f"card {first // 21 + 1}: no racer named {name!r}")
            continue
        category = card[7].rsplit(":", 1)[-1].strip()
        if category != racer[3]:
            faults.append(f"card of {name}: category {category!r} for {racer[3]!r}")
        points = card[9].rsplit(":", 1)[-1]
        if not re.fullmatch(r" [ \d]\d{3}\.\d\d", points) or \
                abs(leading_number(points) - leading_number(racer[4])) > 0.005:
            faults.append(f"card of {name}: points {points!r} for {racer[4]!r}")
    return faults


def check_labels(pdf, race_file, level_caption="CARD#", discipline="SL"):
    """Faults of the large draw-board labels' PDF: sheets of three racers, words inside the
    sheet less its margins and on no other word, every racer's words printed."""
    faults = []
    racers = racer_records(race_file)
    sheets = pdf_sheets(pdf)
    if len(sheets) != math.ceil(len(racers) / 3):
        faults.append(f"{len(sheets)} sheets for {len(racers)} racers three a sheet")
    printed = []
    for n, (width, height, words) in enumerate(sheets, 1):
        if width <= height:
            faults.append(f"sheet {n}: not landscape ({width:.0f}x{height:.0f})")
        for left, top, right, bottom, text in words:
            if (left < MARGIN - 0.5 or top < MARGIN - 0.5 or right > width - MARGIN + 0.5
                    or bottom > height - MARGIN + 0.5):
                faults.append(f"sheet {n}: {text!r} at {left:.1f},{top:.1f}-{right:.1f},"
                              f"{bottom:.1f} outside {width:.0f}x{height:.0f} less the margins")
        for i, a in enumerate(words):
            for b in words[i + 1:]:
                if a[0] < b[2] - 0.5 and b[0] < a[2] - 0.5 and a[1] < b[3] - 0.5 and \
                        b[1] < a[3] - 0.5:
                    faults.append(f"sheet {n}: {a[4]!r} and {b[4]!r} on one another")
        names = sum(1 for w in words if w[4] == "NAME")
        if names > 3:
            faults.append(f"sheet {n}: {names} racers")
        printed += [w[4] for w in words]
    wanted, points = [], []
    for name, card, club, _, _, sl in racers:
        wanted += [level_caption, card, club, "NAME", discipline] + name.split()
        if sl > 0:
            points.append(sl)
    numbers = [w for w in printed if re.fullmatch(r"\d+\.\d\d", w)]
    rest = sorted(w for w in printed if not re.fullmatch(r"\d+\.\d\d", w))
    if rest != sorted(wanted):
        missing = sorted(set(wanted) - set(rest))[:5]
        extra = sorted(set(rest) - set(wanted))[:5]
        faults.append(f"label words differ: missing {missing}, not wanted {extra} "
                      f"({len(rest)} printed, {len(wanted)} wanted)")
    if sorted(round(float(w), 2) for w in numbers) != sorted(round(p, 2) for p in points):
        faults.append(f"label points differ: {len(numbers)} printed for {len(points)} racers "
                      f"with slalom points")
    return len(sheets), sheets[0][:2] if sheets else (0, 0), faults


# ---- the program -------------------------------------------------------------------------------
class PrintSession(Session):
    """A session started on the race of 60 racers, with no printer installed."""

    def start_program(self):
        os.makedirs(os.path.join(self.home, ".config", "Trivenko"))
        self.race_file = build_race(self.args.samples, self.race_dir)
        self.race = os.path.join(self.race_dir, RACE)
        self.log = open(os.path.join(self.shots, "program.log"), "w")
        # No print server to ask: the dialog's only printer is the PDF file.
        self.env["CUPS_SERVER"] = os.path.join(self.work, "no-cups.sock")
        self.program = subprocess.Popen([self.args.program, self.race_file], cwd=self.work,
                                        env=self.env, stdout=self.log, stderr=subprocess.STDOUT)
        self.procs.append(self.program)


PRINT_TITLES = {"en": "Print", "fr": "Imprimer"}


def print_viewer(s, code, label, results):
    """The viewer's Print: Qt's print dialog offers the PDF file named after the report, the
    copies box takes 1, and the PDF file is checked."""
    s.wait_idle(label)
    s.settle(0.5)
    s.screen(label)
    s.activate(s.main_window())
    s.key(s.hotkey(1143))
    title = PRINT_TITLES[s.lang]
    dialog = s.probe(title, 10)
    if dialog is None:
        other = PRINT_TITLES["en" if s.lang == "fr" else "fr"]
        found = s.probe(other, 1)
        raise Failure(f"{label}: no print dialog titled {title!r}"
                      f"{' (it came as ' + repr(other) + ')' if found else ''}; "
                      f"screenshot {s.shot('no print dialog ' + label)}; "
                      f"visible: {s.visible_titles()}")
    s.wait_window(title, f"print dialog {label}")
    s.key("Return")
    s.wait_gone(dialog)
    s.answer(1100, "Return", f"copies {label}")
    pdf = os.path.join(s.race_dir, f"{RACE}-{code}.pdf")
    deadline = time.time() + 20
    while not os.path.exists(pdf) and time.time() < deadline:
        s.alive()
        time.sleep(0.1)
    s.wait_idle(f"printing {label}")
    if not os.path.exists(pdf):
        raise Failure(f"{label}: no PDF file {pdf}; in the folder: {os.listdir(s.race_dir)}; "
                      f"screenshot {s.shot('no pdf ' + label)}")
    kept = os.path.join(s.shots, f"{RACE}-{code}.pdf")
    shutil.copyfile(pdf, kept)
    report = os.path.join(s.race_dir, f"{RACE}.{code}")
    pages, size, faults = check_pdf(pdf, report, code)
    if code == "CRD":
        faults += check_cards(report, s.race_file)
    for sheet in sorted({1, pages}):
        subprocess.run(["pdftoppm", "-png", "-r", "60", "-f", str(sheet), "-l", str(sheet),
                        "-singlefile", kept, kept[:-4] + f"-sheet{sheet}"], check=False)
    results.append(f"{s.lang} {code}: {pages} sheets of {size[0]:.0f}x{size[1]:.0f} pt"
                   + ("" if not faults else "; " + "; ".join(faults[:6])))
    if faults:
        s.problems.append(f"{code}: " + "; ".join(faults[:6]))
    s.activate(s.main_window())
    s.key(s.hotkey(1006))
    s.settle(0.8)


def run_scenario(s, results):
    wid = s.wait_window(s.strings[1100][0], "first start language")
    s.key("Right", "space") if s.lang == "fr" else s.key("space")
    s.wait_gone(wid)
    s.main_window()

    # The calculation first: the official results list its points.
    s.command(6, 1053, "calculation")
    s.answer_window(s.plain(2515), s.hotkey(1082), "calculation report options")
    s.reply(1100, "5", "points list number")
    close_viewer(s, "penalty calculation")
    s.command(7, 1098, "official results", via=1063)
    s.answer_window(s.plain(2515), s.hotkey(1082), "official results report options")
    s.answer_window(s.plain(2505), s.hotkey(1082), "official results sort options")
    print_viewer(s, "OFC", "official results", results)

    entry_cards(s)
    print_viewer(s, "CRD", "entry cards", results)

    # The listing's button has no hot key: a click at its row.
    s.command(7, None, "special reports", via=1060)
    s.click_button(4000, "results board listing")
    print_viewer(s, "BRD", "results board listing", results)

    draw_board_labels(s, results)

    # Run-1 start list last, as a new one makes the race's later reports over again: options,
    # sort, not inverted, not compressed.
    s.command(7, 1061, "run 1 start list")
    s.answer(1102, s.hotkey(2152), "run 1 list replaces the reports")
    s.answer_window(s.plain(2515), s.hotkey(1082), "run 1 report options")
    s.answer_window(s.plain(2505), s.hotkey(1082), "run 1 sort options")
    s.answer(1101, s.hotkey(2143), "run 1 list inverted")
    s.answer(1100, s.hotkey(2143), "run 1 compressed list")
    print_viewer(s, "RN1", "run 1 start list", results)


def draw_board_labels(s, results):
    """The large draw-board labels: the race's own discipline only, every racer, Qt's print
    dialog to the PDF file named after them; no viewer, no copies question."""
    s.command(7, None, "large draw board labels", via=1060)
    s.click_button(1450, "large draw board labels")
    s.answer_window("Include Points", s.hotkey(1082), "draw board labels points")
    s.answer(1100, s.hotkey(2142), "draw board labels for every racer")
    title = PRINT_TITLES[s.lang]
    dialog = s.wait_window(title, "print dialog draw board labels")
    s.key("Return")
    s.wait_gone(dialog)
    pdf = os.path.join(s.race_dir, f"{RACE}-DLB.pdf")
    deadline = time.time() + 30
    while not os.path.exists(pdf) and time.time() < deadline:
        s.alive()
        time.sleep(0.1)
    s.wait_idle("printing draw board labels")
    if not os.path.exists(pdf):
        raise Failure(f"draw board labels: no PDF file {pdf}; in the folder: "
                      f"{os.listdir(s.race_dir)}; screenshot {s.shot('no pdf labels')}")
    kept = os.path.join(s.shots, f"{RACE}-DLB.pdf")
    shutil.copyfile(pdf, kept)
    pages, size, faults = check_labels(pdf, s.race_file)
    # Pictures of the first and last sheets and of the first with a name of 33 characters.
    long_sheet = next((n for n, (_, _, words) in enumerate(pdf_sheets(pdf), 1)
                       if any(LONG_TAIL[1:8] in w[4] for w in words)), 1)
    for sheet in sorted({1, long_sheet, pages}):
        subprocess.run(["pdftoppm", "-png", "-r", "60", "-f", str(sheet), "-l", str(sheet),
                        "-singlefile", kept, kept[:-4] + f"-sheet{sheet}"], check=False)
    results.append(f"{s.lang} DLB: {pages} sheets of {size[0]:.0f}x{size[1]:.0f} pt"
                   + ("" if not faults else "; " + "; ".join(faults[:6])))
    if faults:
        s.problems.append("DLB: " + "; ".join(faults[:6]))
    # The labels come back to the special reports page, without a viewer: its Exit leaves it.
    s.activate(s.main_window())
    s.key(s.hotkey(1024))
    s.settle(0.8)


def entry_cards(s):
    """The card notice, the date, event and location (Enter keeps each), the order by name
    (the first button), every racer."""
    s.command(7, 1067, "entry cards", via=1060)
    s.answer(1100, "Return", "card size notice")
    for what in ("card date", "card event", "card location"):
        s.answer(1100, "Return", what)
    s.answer(1100, "Return", "card order")
    s.answer(1100, s.hotkey(2142), "cards for every racer")


def run_session(args, lang):
    found = []
    return drive(PrintSession(args, "tab", lang), lang,
                 lambda session: run_scenario(session, found), found)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--program", required=True)
    parser.add_argument("--strings", required=True)
    parser.add_argument("--samples", required=True, help="the sample races' folder")
    parser.add_argument("--shots", required=True)
    parser.add_argument("--lang", action="append", help="en or fr; default both")
    args = parser.parse_args()
    missing = missing_tools(("pdfinfo", "pdftotext", "pdftoppm"))
    if missing:
        return skipped(missing)
    os.makedirs(args.shots, exist_ok=True)
    langs = args.lang or ["en", "fr"]
    return side_by_side(langs, lambda lang: run_session(args, lang))


if __name__ == "__main__":
    sys.exit(main())
