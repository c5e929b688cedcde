"""What a comparison prints: a play's differences, line by line, and the table of the plays that differ."""
from .values import shown


def readable(line):
    """A line of the report as a terminal may show it: controls and bytes of no letter, as a script may hold, written out."""
    return "".join(
        f"\\x{ord(c) - 0xDC00:02X}" if 0xDC80 <= ord(c) <= 0xDCFF
        else f"\\x{ord(c):02X}" if ord(c) < 0x20 or ord(c) == 0x7F
        else f"\\u{ord(c):04X}" if 0x80 <= ord(c) < 0xA0
        else c
        for c in line)


def heading(play, record):
    if record.command is not None:
        return f"{record.command.place}: {record.command.text}"
    return f"{play.segments[record.key[0]].place}: {record.query or 'the start'} of the program"


def where(record):
    """Which reply showed a difference: the command's own, or a query added after it."""
    if record.command is not None and record.query is not None:
        return f"then {record.query}"
    return "reply" if record.command is not None or record.query is None else "exit"


class Report:
    """A play's differences: their number, where the first showed, and the lines to print. An added query's
    difference that stands as it was when it was last shown is counted but not shown again, unless `repeats`."""

    def __init__(self, play, findings, limit, repeats):
        self.lines = []
        self.total = 0
        self.first = heading(play, findings[0].record) if findings else None
        title = None
        shown_items = repeated = 0
        last = {}
        for finding in findings:
            record = finding.record
            for path, old, new in finding.items:
                self.total += 1
                if record.query and record.command is not None and not repeats:
                    if last.get((record.query, path)) == (shown(old), shown(new)):
                        repeated += 1
                        continue
                    last[(record.query, path)] = (shown(old), shown(new))
                if limit and shown_items >= limit:
                    continue
                if heading(play, record) != title:
                    title = heading(play, record)
                    self.lines.append(title)
                self.lines.append(f"    {where(record)}: {path or 'the reply'}: old {shown(old)}, new {shown(new)}")
                shown_items += 1
        if repeated:
            self.lines.append(f"    ({repeated} more stood as last shown after a later step; --repeats shows them)")
        if self.total - repeated > shown_items:
            self.lines.append(f"    ({self.total - repeated - shown_items} more not shown; --limit 0 shows them all)")


def summary(reports):
    """A table of the plays that differ: how many differences, and the line of the first."""
    rows = [("play", "differences", "first at")] + [(name, str(r.total), r.first) for name, r in reports]
    widths = [max(len(row[i]) for row in rows) for i in range(2)]
    return [f"{row[0]:<{widths[0]}}  {row[1]:>{widths[1]}}  {row[2]}" for row in rows]
