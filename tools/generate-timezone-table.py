#!/usr/bin/env python3
# Makes resources/resource.tmz, the time-zone table of the client, from the system's tzdata (the POSIX rule at the
# end of each TZif file): python3 tools/generate-timezone-table.py [zoneinfo directory] > resources/resource.tmz
#
# The table is Boost.Date_Time's zone-spec CSV: a header line, then one line per region with eleven quoted fields.
# It holds one rule per region (the one in force now), so it speaks for the current rule's years only. Regions are
# every Area/Location name of tzdata, links included, since a key or a setting may name a link.
import os
import re
import sys

AREAS = ("Africa", "America", "Antarctica", "Arctic", "Asia", "Atlantic", "Australia", "Europe", "Indian", "Pacific")

HEADER = ('"ID","STD ABBR","STD NAME","DST ABBR","DST NAME","GMT offset","DST adjustment",'
          '"DST Start Date rule","Start time","DST End date rule","End time"')

# tzdata has no long names; the name columns hold the abbreviations, except for the North American zones whose
# abbreviations have well-known names (kept only where the abbreviation means that offset, not Cuba's CST).
NORTH_AMERICAN_NAMES = {
    ("EST", -5 * 3600): "Eastern Standard Time", ("EDT", -4 * 3600): "Eastern Daylight Time",
    ("CST", -6 * 3600): "Central Standard Time", ("CDT", -5 * 3600): "Central Daylight Time",
    ("MST", -7 * 3600): "Mountain Standard Time", ("MDT", -6 * 3600): "Mountain Daylight Time",
    ("PST", -8 * 3600): "Pacific Standard Time", ("PDT", -7 * 3600): "Pacific Daylight Time",
    ("AKST", -9 * 3600): "Alaska Standard Time", ("AKDT", -8 * 3600): "Alaska Daylight Time",
    ("HST", -10 * 3600): "Hawaii-Aleutian Standard Time", ("HDT", -9 * 3600): "Hawaii-Aleutian Daylight Time",
    ("AST", -4 * 3600): "Atlantic Standard Time", ("ADT", -3 * 3600): "Atlantic Daylight Time",
    ("NST", -(3 * 3600 + 1800)): "Newfoundland Standard Time",
    ("NDT", -(2 * 3600 + 1800)): "Newfoundland Daylight Time",
}

DEFAULT_TRANSITION_TIME = 2 * 3600  # POSIX: a rule without a time changes at 02:00


class RuleError(Exception):
    pass


def read_footer(path):
    """The POSIX TZ string at the end of a TZif file of version 2 or later."""
    with open(path, "rb") as handle:
        data = handle.read()
    if not data.startswith(b"TZif") or data[4:5] < b"2":
        raise RuleError("not a TZif file of version 2 or later")
    lines = data.rstrip(b"\n").rsplit(b"\n", 1)
    if len(lines) != 2:
        raise RuleError("no POSIX rule at the end")
    return lines[1].decode("ascii")


class Scanner:
    def __init__(self, text):
        self.text = text
        self.position = 0

    def at_end(self):
        return self.position >= len(self.text)

    def peek(self):
        return self.text[self.position] if not self.at_end() else ""

    def name(self):
        if self.peek() == "<":
            end = self.text.index(">", self.position)
            value = self.text[self.position + 1:end]
            self.position = end + 1
            return value
        match = re.compile(r"[A-Za-z]{3,}").match(self.text, self.position)
        if not match:
            raise RuleError("expected a zone abbreviation at %d" % self.position)
        self.position = match.end()
        return match.group(0)

    def time(self, allow_sign=True):
        """[+-]hh[:mm[:ss]] in seconds."""
        match = re.compile(r"([+-]?)(\d{1,3})(?::(\d{1,2}))?(?::(\d{1,2}))?").match(self.text, self.position)
        if not match or (match.group(1) and not allow_sign):
            raise RuleError("expected a time at %d" % self.position)
        self.position = match.end()
        seconds = int(match.group(2)) * 3600 + int(match.group(3) or 0) * 60 + int(match.group(4) or 0)
        return -seconds if match.group(1) == "-" else seconds

    def date_rule(self):
        """Mm.w.d[/time] as (week, weekday, month, seconds); week -1 is the last."""
        match = re.compile(r"M(\d{1,2})\.(\d)\.(\d)").match(self.text, self.position)
        if not match:
            raise RuleError("only Mm.w.d date rules can be written in the table")
        self.position = match.end()
        month, week, weekday = (int(group) for group in match.groups())
        if not 1 <= month <= 12 or not 1 <= week <= 5 or not 0 <= weekday <= 6:
            raise RuleError("date rule out of range")
        seconds = DEFAULT_TRANSITION_TIME
        if self.peek() == "/":
            self.position += 1
            seconds = self.time()
        return (-1 if week == 5 else week, weekday, month, seconds)


def parse_rule(text):
    """A POSIX TZ string as a dict of abbreviations, UTC offsets (east positive) and the two date rules."""
    scanner = Scanner(text)
    rule = {"std": scanner.name(), "std_offset": -scanner.time(), "dst": None}
    if scanner.at_end():
        return rule
    rule["dst"] = scanner.name()
    rule["dst_offset"] = rule["std_offset"] + 3600
    if scanner.peek() not in (",", ""):
        rule["dst_offset"] = -scanner.time()
    if scanner.peek() != ",":
        raise RuleError("daylight-saving time without date rules")
    scanner.position += 1
    rule["start"] = scanner.date_rule()
    if scanner.peek() != ",":
        raise RuleError("no end rule")
    scanner.position += 1
    rule["end"] = scanner.date_rule()
    if not scanner.at_end():
        raise RuleError("unexpected text after the rules")
    return rule


def normalise(rule):
    """Turns negative daylight-saving time (Europe/Dublin: standard time in summer, 'daylight' time in winter)
    into the ordinary form the table can hold: the lower offset is standard time and the higher the summer time.
    POSIX gives the start time in the wall time before the change and the end time in the wall time of daylight
    time, as the table does, so the rules swap with their times unchanged."""
    if rule["dst"] is None or rule["dst_offset"] >= rule["std_offset"]:
        return rule
    return {
        "std": rule["dst"], "std_offset": rule["dst_offset"],
        "dst": rule["std"], "dst_offset": rule["std_offset"],
        "start": rule["end"], "end": rule["start"],
    }


def duration(seconds):
    """Signed hh:mm:ss. Transition times of 24 h and more or below 0 are kept as they are: the table adds the
    time to the day of the rule, so 26:00:00 on a Thursday is 02:00 on the Friday, -01:00:00 on a Sunday is
    23:00 on the Saturday. One limit stays: where daylight-saving time ends less than its own length after
    midnight (America/Nuuk at 00:00), the date library counts the repeated hour, which then falls on the day
    before, as daylight-saving time once more."""
    sign = "-" if seconds < 0 else "+"
    seconds = abs(seconds)
    return "%s%02d:%02d:%02d" % (sign, seconds // 3600, seconds % 3600 // 60, seconds % 60)


def long_name(region, abbreviation, offset):
    if region.startswith("America/"):
        return NORTH_AMERICAN_NAMES.get((abbreviation, offset), abbreviation)
    return abbreviation


def row(region, rule):
    rule = normalise(rule)
    if rule["dst"] is None:
        fields = [region, rule["std"], long_name(region, rule["std"], rule["std_offset"]), "", "",
                  duration(rule["std_offset"]), duration(0), "", "", "", ""]
    else:
        start_week, start_weekday, start_month, start_time = rule["start"]
        end_week, end_weekday, end_month, end_time = rule["end"]
        fields = [region,
                  rule["std"], long_name(region, rule["std"], rule["std_offset"]),
                  rule["dst"], long_name(region, rule["dst"], rule["dst_offset"]),
                  duration(rule["std_offset"]), duration(rule["dst_offset"] - rule["std_offset"]),
                  "%d;%d;%d" % (start_week, start_weekday, start_month), duration(start_time),
                  "%d;%d;%d" % (end_week, end_weekday, end_month), duration(end_time)]
    for field in fields:
        if '"' in field or "\n" in field:
            raise RuleError("a field cannot hold quotes or line ends")
    return ",".join('"%s"' % field for field in fields)


def regions(root):
    for area in AREAS:
        for directory, _, files in os.walk(os.path.join(root, area)):
            for name in files:
                yield os.path.relpath(os.path.join(directory, name), root)


def main(argv):
    root = argv[1] if len(argv) > 1 else "/usr/share/zoneinfo"
    lines = [HEADER]
    failures = []
    for region in sorted(regions(root)):
        try:
            lines.append(row(region, parse_rule(read_footer(os.path.join(root, region)))))
        except (RuleError, ValueError, OSError) as error:
            failures.append("%s: %s" % (region, error))
    for failure in failures:
        print("skipped " + failure, file=sys.stderr)
    if len(lines) == 1:
        print("no regions found under " + root, file=sys.stderr)
        return 1
    sys.stdout.write("\n".join(lines) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
