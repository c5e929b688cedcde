#!/usr/bin/env python3
"""Plays console scripts on two builds of the program and prints where the two plays differ.

    tools/compare.py OLD_PROGRAM NEW_PROGRAM [SCRIPT...]

Without SCRIPT it plays every script in tests/play/ and tools/corpus/. NAME-1.txt, NAME-2.txt and so on are one play,
on one world, in turn; naming one of them plays its whole series. Each play gets a new world folder for each program.

Besides the replies to the script's own commands, each step is followed by queries that the script does not make: the
`objects` of the world and what dropped items hold, `player` and `inv` for each connected player, `node` (or `count`,
for a box) of every place that the script's commands touched or that a `# watch` line names, and a `count` of the map
blocks around those nodes. It prints a table of the plays that differ, then their differences; docs/comparing.md says
more, and how to add to the corpus. The parts are in tools/comparison/.
"""
import argparse
import concurrent.futures
import os
import sys
import time

from comparison.playing import play_on
from comparison.report import Report, readable, summary
from comparison.scripts import ScriptError, plays_from
from comparison.values import compare


def main():
    parser = argparse.ArgumentParser(
        description="Plays console scripts on two builds and prints every difference in what they reply.",
        epilog="Exit status: 0 when nothing differs, 1 when something does, 2 when the comparison cannot run.",
    )
    parser.add_argument("old", help="the old program, e.g. a build of main")
    parser.add_argument("new", help="the new program")
    parser.add_argument("scripts", nargs="*", help="scripts to play (default: tests/play/ and tools/corpus/)")
    parser.add_argument("--tolerance", type=float, default=1e-4, help="how far two numbers may differ (1e-4)")
    parser.add_argument("--jobs", type=int, default=4, help="programs run at once (4)")
    parser.add_argument("--limit", type=int, default=0, help="differences shown for each play (0, all)")
    parser.add_argument("--repeats", action="store_true", help="show again a difference that stands as last shown")
    parser.add_argument("--plain", action="store_true", help="compare only the replies to the scripts' own commands")
    parser.add_argument("--ignore-events", metavar="KINDS", default="",
                        help="event types to leave out, by commas (sound also leaves out sound_stop)")
    parser.add_argument("--summary", action="store_true", help="print only the table of the plays that differ")
    parser.add_argument("--timeout", type=float, default=300, help="seconds to wait for one reply (300)")
    parser.add_argument("--keep", metavar="DIR", help="keep the world folders, in DIR/PLAY/old and DIR/PLAY/new")
    args = parser.parse_args()

    programs = [os.path.abspath(p) for p in (args.old, args.new)]
    for program in programs:
        if not os.access(program, os.X_OK):
            parser.error(f"{program}: not a program")
    ignored = tuple(k for k in args.ignore_events.split(",") if k)
    try:
        plays = plays_from(args.scripts)
    except (ScriptError, OSError, UnicodeDecodeError) as error:
        parser.error(str(error))
    if not plays:
        parser.error("no scripts to play")

    started = time.monotonic()
    reports = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        sides = list(zip(programs, ("old", "new")))
        runs = [[pool.submit(play_on, play, program, side, args) for program, side in sides] for play in plays]
        for play, (old_future, new_future) in zip(plays, runs):
            findings = compare(old_future.result(), new_future.result(), args.tolerance, ignored)
            result = Report(play, findings, args.limit, args.repeats)
            if result.total:
                reports.append((play.name, result))
    seconds = time.monotonic() - started
    if not reports:
        print(f"all {len(plays)} plays the same ({seconds:.0f} s)")
        return 0
    print(f"{len(reports)} of {len(plays)} plays differ ({seconds:.0f} s):")
    print("\n".join(readable(line) for line in summary(reports)))
    for name, result in reports if not args.summary else []:
        print(f"\n== {name}: {result.total} difference{'s' if result.total != 1 else ''}")
        print("\n".join(readable(line) for line in result.lines))
    return 1


if __name__ == "__main__":
    # A program that stopped at its start, or on the way, closes its input: what is sent to it then fails in that play
    # alone, which says so. Only a reader of the report that goes away, as `head` does, ends the comparison.
    try:
        sys.exit(main())
    except BrokenPipeError:
        os.dup2(os.open(os.devnull, os.O_WRONLY), sys.stdout.fileno())
        sys.exit(1)
