#!/usr/bin/env python3
"""Plays console scripts on two builds of the program and prints where the two plays differ.

    tools/compare.py OLD_PROGRAM NEW_PROGRAM [SCRIPT...]

Without SCRIPT it plays every script in tests/play/ and tools/corpus/. NAME-1.txt, NAME-2.txt and so on are one play,
on one world, in turn; naming one of them plays its whole series. Each play gets a new world folder for each program.

Besides the replies to the script's own commands, each step is followed by queries that the script does not make: the
`objects` of the world, `player` for each connected player, and `node` (or `count`, for a box) of every place that the
script's commands touched or that a `# watch` line names. docs/comparing.md says more, and how to add to the corpus.
"""
import argparse
import concurrent.futures
import json
import math
import os
import pathlib
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent
SCRIPT_FOLDERS = [ROOT / "tests" / "play", ROOT / "tools" / "corpus"]
DEFAULT_OPTIONS = ["--flat", "--seed", "1", "--singleplayer", "--set", "language=en"]

# Fields that measure the machine rather than the game.
WALL_CLOCK_FIELDS = {"mean_step_ms", "max_step_ms"}

# What the added queries compare: the position and HP of each body (`objects` lists players too), a player's breath
# and lists, what a node holds, how many of each node a box holds.
ADDED_FIELDS = {"objects": ("objects", "players"), "player": ("breath",), "inv": ("lists",),
                "node": ("name", "param2", "meta", "lists"), "count": ("nodes",)}
BODY_FIELDS = ("id", "name", "pos", "hp")
DROPPED_ITEM = "__builtin:item"
BLOCK_SIZE = 16

FACES = {"top": (0, 1, 0), "bottom": (0, -1, 0), "+x": (1, 0, 0), "-x": (-1, 0, 0), "+z": (0, 0, 1), "-z": (0, 0, -1)}
TARGET_VERBS = {"set", "setmeta", "dig", "punch", "use", "rightclick", "place", "node"}


# ---- scripts ------------------------------------------------------------------------------------------------------


class Command:
    def __init__(self, text, place):
        self.text = text
        self.place = place  # "FILE:LINE"

    @property
    def words(self):
        return self.text.split()


class Segment:
    """One run of the program: its options, its commands, and how it ends (`end` of input, or `kill`)."""

    def __init__(self, options, place):
        self.options = options
        self.place = place  # where it starts: a script, or the line after which the program starts again
        self.commands = []
        self.ending = "end"
        self.after_quit = False


class Play:
    """A script, or a series of them, with the places that every step is followed by a look at."""

    def __init__(self, name, paths):
        self.name = name
        self.paths = paths
        self.segments = []
        self.watched_nodes = []  # [x, y, z]
        self.watched_boxes = []  # [x1, y1, z1, x2, y2, z2]
        for path in paths:
            self._read(path)

    def _read(self, path):
        lines = path.read_text(encoding="utf-8", errors="surrogateescape").splitlines()
        options = list(DEFAULT_OPTIONS)
        for line in lines:
            text = directive(line, "# options:")
            if text is not None:
                options = text.split()
        segment = Segment(options, relative(path))
        self.segments.append(segment)
        for number, line in enumerate(lines, 1):
            stripped = line.strip()
            place = f"{relative(path)}:{number}"
            if stripped in ("# restart", "# kill"):
                segment.ending = "kill" if stripped == "# kill" else "end"
                segment = Segment(options, f"{place}, after the {stripped[2:]}")
                self.segments.append(segment)
            elif re.match(r"# watch\s+[-+.\d]", stripped):
                numbers = coordinates(stripped[len("# watch") :].split())
                if numbers is None or len(numbers) not in (3, 6):
                    raise ScriptError(f"{place}: `# watch` takes X Y Z, or a box X1 Y1 Z1 X2 Y2 Z2")
                add_place(self.watched_boxes if len(numbers) == 6 else self.watched_nodes, numbers)
            elif stripped and not stripped.startswith("#"):
                segment.commands.append(Command(stripped, place))
                if stripped.split()[0] == "quit":
                    segment = Segment(options, f"{place}, after the quit")
                    segment.after_quit = True
                    self.segments.append(segment)
        if not segment.commands and segment.after_quit:
            self.segments.pop()  # a script that ends with `quit` needs no start after it


class ScriptError(Exception):
    pass


def directive(line, name):
    line = line.strip()
    return line[len(name) :].strip() if line.startswith(name) else None


def relative(path):
    try:
        return str(path.resolve().relative_to(pathlib.Path.cwd()))
    except ValueError:
        return str(path)


def coordinates(words):
    try:
        return [float(w) for w in words]
    except ValueError:
        return None


def round_node(value):
    return math.floor(value + 0.5)


def add_place(places, numbers):
    """Adds the node, or the box, that the numbers name, unless it is there already."""
    place = [round_node(v) for v in numbers]
    if place not in places:
        places.append(place)


def touched(words):
    """The places a command names: (nodes, boxes). A placement also touches the node beside its target."""
    if not words:
        return [], []
    verb = words[0]
    if verb == "fill":
        box = coordinates(words[1:7])
        return ([], [box]) if box is not None and len(box) == 6 else ([], [])
    if verb not in TARGET_VERBS:
        return [], []
    point = coordinates(words[1:4])
    if point is None or len(point) != 3:
        return [], []
    nodes = [point]
    if verb in ("rightclick", "place"):
        face = FACES.get(words[4] if len(words) > 4 else "top")
        if face is not None:
            nodes.append([round_node(p) + f for p, f in zip(point, face)])
    return nodes, []


def series_of(path):
    """The name of the play and the number of this script in it (0 for a script on its own)."""
    match = re.fullmatch(r"(.*)-(\d+)", path.stem)
    return (match.group(1), int(match.group(2))) if match else (path.stem, 0)


def plays_from(arguments):
    """Every script of the folders, or those named, gathered into series."""
    wanted = [pathlib.Path(a) for a in arguments]
    for path in wanted:
        if not path.is_file():
            raise ScriptError(f"{path}: no such script")
    folders = {p.resolve().parent for p in wanted} if wanted else set(SCRIPT_FOLDERS)
    series = {}
    for folder in sorted(folders):
        for path in sorted(folder.glob("*.txt")) if folder.is_dir() else []:
            name, number = series_of(path)
            series.setdefault((folder, name), {})[number] = path
    if wanted:
        keep = {(p.resolve().parent, series_of(p)[0]) for p in wanted}
        series = {key: value for key, value in series.items() if key in keep}
    plays = []
    for (folder, name), scripts in series.items():
        paths = [scripts[n] for n in sorted(scripts)]
        plays.append(Play(relative(folder / name), paths))
    return plays


# ---- running ------------------------------------------------------------------------------------------------------


class Record:
    """One reply: to a command of the script, or to a query that the comparison added after it."""

    def __init__(self, key, command, query, reply, verb=None):
        self.key = key
        self.command = command  # the script's command, or None for the start
        self.query = query  # what the added query is called in the report, or None for the command's own reply
        self.verb = verb  # the added query's command word, which says what of its reply is compared
        self.reply = reply


class Program:
    """The program running one segment, answering one line at a time."""

    def __init__(self, path, options, world, timeout):
        self.timeout = timeout
        self.errors = tempfile.TemporaryFile()
        self.process = subprocess.Popen(
            [path, *options, "--json", "--world", world],
            cwd=ROOT,
            stdin=subprocess.PIPE,
            stdout=subprocess.PIPE,
            stderr=self.errors,
            start_new_session=True,
        )
        self.buffer = b""

    def read(self):
        """The next reply line, or None once the program has stopped answering."""
        deadline = time.monotonic() + self.timeout
        while b"\n" not in self.buffer:
            left = deadline - time.monotonic()
            if left <= 0:
                self.kill()
                raise TimeoutError(f"no reply within {self.timeout} s")
            ready, _, _ = select.select([self.process.stdout], [], [], left)
            if not ready:
                continue
            chunk = os.read(self.process.stdout.fileno(), 1 << 16)
            if not chunk:
                return None
            self.buffer += chunk
        line, self.buffer = self.buffer.split(b"\n", 1)
        return line.decode("utf-8", "replace")

    def ask(self, text):
        try:
            self.process.stdin.write(text.encode("utf-8", "surrogateescape") + b"\n")
            self.process.stdin.flush()
        except (BrokenPipeError, OSError):
            return None
        return self.read()

    def kill(self):
        """SIGKILL to the program and to whatever it started (it leads a process group of its own)."""
        try:
            os.killpg(self.process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass

    def finish(self, kill):
        if kill:
            self.kill()
        try:
            self.process.stdin.close()
        except (BrokenPipeError, OSError):
            pass
        try:
            status = self.process.wait(self.timeout)
        except subprocess.TimeoutExpired:
            self.kill()
            status = self.process.wait()
        self.process.stdout.close()
        self.errors.seek(0)
        errors = self.errors.read().decode("utf-8", "replace")
        self.errors.close()
        return status, errors


class Run:
    """One play on one program: the records of all its replies, in order."""

    def __init__(self, play, program, world, args):
        self.play = play
        self.program = program
        self.world = world
        self.args = args
        self.records = []
        self.nodes = [list(n) for n in play.watched_nodes]
        self.boxes = [list(b) for b in play.watched_boxes]

    def go(self):
        for index, segment in enumerate(self.play.segments):
            self._segment(index, segment)
        return self

    def _add(self, key, command, query, line, verb=None):
        record = Record(key, command, query, parse(line, self.world), verb)
        self.records.append(record)
        return record

    def _segment(self, index, segment):
        program = Program(self.program, segment.options, self.world, self.args.timeout)
        players = {"singleplayer"} if "--singleplayer" in segment.options else set()
        current = "singleplayer" if players else None
        try:
            self._add((index, "start"), None, None, program.read())
            for number, command in enumerate(segment.commands):
                line = program.ask(command.text)
                self._add((index, number), command, None, line)
                if line is None:
                    break  # it has stopped, and its end says how
                current = self._follow(command, json_or_none(line), players, current)
                last = number == len(segment.commands) - 1
                if not self.args.plain and command.words[0] != "quit" and (command.words[0] == "step" or last):
                    self._look(index, number, command, program, players, current)
        except TimeoutError as error:
            self._add((index, "timeout"), None, "the wait", json.dumps({"timeout": str(error)}))
        status, errors = program.finish(segment.ending == "kill")
        ending = {"errors": scrub(errors, self.world).splitlines()}
        if segment.ending != "kill":
            ending["status"] = status
        self._add((index, "end"), None, "the end", json.dumps(ending))

    def _follow(self, command, reply, players, current):
        """Keeps track of who is connected and current, and of the places the script has touched."""
        words = command.words
        ok = isinstance(reply, dict) and reply.get("ok") is True
        if ok and words[0] == "join" and len(words) == 2:
            players.add(words[1])
            current = words[1]
        elif ok and words[0] == "as" and len(words) == 2:
            current = words[1]
        elif ok and words[0] == "leave":
            players.discard(current)
        for event in reply.get("events", []) if isinstance(reply, dict) else []:
            if event.get("type") == "kick":
                players.discard(event.get("player"))
        nodes, boxes = touched(words)
        for node in nodes:
            add_place(self.nodes, node)
        for box in boxes:
            add_place(self.boxes, box)
        return current

    def _look(self, index, number, command, program, players, current):
        def ask(label, text):
            return self._add((index, number, label), command, label, program.ask(text), text.split()[0])

        ask("`objects`", "objects")
        # Another player is asked about through `as`, which needs the current one back afterwards.
        others = sorted(players - {current}) if current in players else []
        for name in [current] + others if current in players else []:
            if name != current:
                program.ask(f"as {name}")
            ask(f"`player` as {name}", "player")
            ask(f"`inv` as {name}", "inv")
        if others:
            program.ask(f"as {current}")
        named = {}
        for node in self.nodes:
            text = "node {} {} {}".format(*node)
            named[tuple(node)] = ask(f"`{text}`", text).reply
        for box in self.boxes:
            text = "count {} {} {} {} {} {}".format(*box)
            ask(f"`{text}`", text)
        for block in blocks_of(self.nodes):
            text = "count {} {} {} {} {} {}".format(*block)
            record = ask(f"`{text}` less the named nodes", text)
            record.reply = unnamed(record.reply, block, named)


def blocks_of(nodes):
    """The boxes of the map blocks that hold the nodes, in the order of the nodes. They are loaded already, for a node
    is loaded when it is named, and a block never straddles two chunks, so counting them generates nothing."""
    blocks = []
    for node in nodes:
        corner = [v // BLOCK_SIZE * BLOCK_SIZE for v in node]
        box = corner + [v + BLOCK_SIZE - 1 for v in corner]
        if box not in blocks:
            blocks.append(box)
    return blocks


def unnamed(reply, block, named):
    """A block's `count` without the nodes that a `node` query already looks at, and without air, whose number only
    mirrors the rest: what is left is what no command named, a door's other half, a grown tree, flowing water."""
    if not isinstance(reply, dict) or not isinstance(reply.get("nodes"), dict):
        return reply
    nodes = dict(reply["nodes"])
    nodes.pop("air", None)
    for place, node in named.items():
        inside = all(low <= v <= high for v, low, high in zip(place, block[:3], block[3:]))
        name = node.get("name") if isinstance(node, dict) else None
        if inside and isinstance(nodes.get(name), int):
            nodes[name] -= 1
            if nodes[name] <= 0:
                del nodes[name]
    return {**reply, "nodes": nodes}


def json_or_none(line):
    try:
        return json.loads(line)
    except (TypeError, ValueError):
        return None


def scrub(text, world):
    return text.replace(world, "WORLD")


def parse(line, world):
    if line is None:
        return NO_REPLY
    try:
        return scrub_value(json.loads(line), world)
    except ValueError:
        return scrub(line, world)


def scrub_value(value, world):
    if isinstance(value, str):
        return scrub(value, world)
    if isinstance(value, list):
        return [scrub_value(v, world) for v in value]
    if isinstance(value, dict):
        return {k: scrub_value(v, world) for k, v in value.items() if k not in WALL_CLOCK_FIELDS}
    return value


def readable(line):
    """A line of the report as a terminal may show it: controls and bytes of no letter, as a script may hold, written out."""
    return "".join(
        f"\\x{ord(c) - 0xDC00:02X}" if 0xDC80 <= ord(c) <= 0xDCFF
        else f"\\x{ord(c):02X}" if ord(c) < 0x20 or ord(c) == 0x7F
        else f"\\u{ord(c):04X}" if 0x80 <= ord(c) < 0xA0
        else c
        for c in line)


def play_on(play, program, side, args):
    if args.keep:
        world = os.path.join(args.keep, play.name.replace("/", "_"), side)
        shutil.rmtree(world, ignore_errors=True)
        return Run(play, program, world, args).go()
    with tempfile.TemporaryDirectory(prefix="compare-") as folder:
        return Run(play, program, os.path.join(folder, "world"), args).go()


# ---- comparing ----------------------------------------------------------------------------------------------------


class Note(str):
    """A word about a value, such as `missing`, shown as it stands."""


MISSING, NONE, ASKED, NO_REPLY, EMPTY = Note("missing"), Note("none"), Note("asked"), Note("no reply"), Note("empty")


def shown(value):
    if isinstance(value, Note):
        return str(value)
    if isinstance(value, dict) and "pos" in value and "name" in value:
        item = f" ({item_name(value)})" if "item" in value else ""
        hp = f", hp {value['hp']}" if "hp" in value else ""
        return f"{value['name']}{item} at {shown(value['pos'])}{hp}"
    if isinstance(value, list) and value and all(is_number(v) for v in value):
        return "(" + ", ".join(number_text(v) for v in value) + ")"
    if is_number(value):
        return number_text(value)
    text = json.dumps(value, ensure_ascii=False, separators=(",", ":"))
    return text if len(text) <= 160 else text[:157] + "..."


def number_text(value):
    return str(value) if isinstance(value, int) else f"{round(value, 9) + 0.0:.6g}"


def is_number(value):
    return isinstance(value, (int, float)) and not isinstance(value, bool)


def same(a, b, tolerance):
    if is_number(a) and is_number(b):
        return abs(a - b) <= tolerance
    if isinstance(a, list) and isinstance(b, list):
        return len(a) == len(b) and all(same(x, y, tolerance) for x, y in zip(a, b))
    if isinstance(a, dict) and isinstance(b, dict):
        return a.keys() == b.keys() and all(same(a[k], b[k], tolerance) for k in a)
    return a == b


def item_name(body):
    """The name of what a dropped item holds: `item` is a stack in a reply, and only its name once projected."""
    item = body.get("item")
    return item.get("name") if isinstance(item, dict) else item


def kind(body):
    """What an entity is, for pairing: its name, and for a dropped item also the item's."""
    return f"{body.get('name')} {item_name(body)}" if "item" in body else body.get("name")


def distance(a, b):
    pa, pb = a.get("pos"), b.get("pos")
    if not all(isinstance(p, list) and len(p) == 3 and all(is_number(v) for v in p) for p in (pa, pb)):
        return math.inf
    return math.dist(pa, pb)


def paired(old, new, tolerance):
    """The entities of both sides as two mappings with shared keys. Entities of one kind are paired by id where they
    stand at the same place, and the others by place, nearest first, whatever their ids: ids follow the order in which
    things were made or their blocks loaded, which a change may alter where the things themselves stay put. A pair
    whose ids differ is keyed by both; an entity left over by its own."""
    if not all(isinstance(b, dict) and "id" in b for b in old + new):
        return None
    old_out, new_out = {}, {}

    def put(key, body, side):
        side[key] = {k: v for k, v in body.items() if k != "id"}

    kinds = list(dict.fromkeys(kind(b) for b in old + new))
    for name in kinds:
        mine = [b for b in old if kind(b) == name]
        theirs = {b["id"]: b for b in new if kind(b) == name}
        rest = []
        for body in mine:
            other = theirs.get(body["id"])
            if other is not None and same(body.get("pos"), other.get("pos"), tolerance):
                key = f"[{name} #{body['id']}]"
                put(key, body, old_out)
                put(key, theirs.pop(body["id"]), new_out)
            else:
                rest.append(body)
        others = list(theirs.values())
        candidates = sorted((distance(a, b), a["id"] != b["id"], i, j)
                            for i, a in enumerate(rest) for j, b in enumerate(others))
        old_left, new_left = set(range(len(rest))), set(range(len(others)))
        for _, _, i, j in candidates:
            if i in old_left and j in new_left:
                a, b = rest[i], others[j]
                key = f"[{name} #{a['id']}]" if a["id"] == b["id"] else f"[{name} #{a['id']}, new #{b['id']}]"
                put(key, a, old_out)
                put(key, b, new_out)
                old_left.discard(i)
                new_left.discard(j)
        for i in sorted(old_left):
            put(f"[{name} #{rest[i]['id']}]", rest[i], old_out)
        for j in sorted(new_left):
            put(f"[{name} #{others[j]['id']}]", others[j], new_out)
    return old_out, new_out


def by_name(players):
    if isinstance(players, list) and all(isinstance(p, dict) and "name" in p for p in players):
        return {f"[{p['name']}]": p for p in players}
    return None


def differences(old, new, path, tolerance, out):
    """Appends (path, old, new) for each place where the two values differ."""
    if same(old, new, tolerance):
        return
    if isinstance(old, dict) and isinstance(new, dict):
        for key in list(old) + [k for k in new if k not in old]:
            where = f"{path}.{key}" if path and not str(key).startswith("[") else f"{path}{key}"
            if key not in new:
                out.append((where, old[key], MISSING))
            elif key not in old:
                out.append((where, MISSING, new[key]))
            elif key == "events":
                event_differences(old[key], new[key], where, tolerance, out)
            elif key in ("objects", "players") and isinstance(old[key], list) and isinstance(new[key], list):
                both = paired(old[key], new[key], tolerance) if key == "objects" else (by_name(old[key]),
                                                                                       by_name(new[key]))
                if both is None or None in both:
                    differences(old[key], new[key], where, tolerance, out)
                else:
                    differences(*both, where, tolerance, out)
            else:
                differences(old[key], new[key], where, tolerance, out)
        return
    vector = all(isinstance(v, list) and all(is_number(x) for x in v) for v in (old, new))
    if isinstance(old, list) and isinstance(new, list) and len(old) == len(new) and not vector:
        for i, (a, b) in enumerate(zip(old, new)):
            differences(a, b, f"{path}.{i}", tolerance, out)
        return
    out.append((path, old, new))


def unlike_fields(a, b, tolerance):
    """The fields in which two events differ, or None if they are not of one type or differ in half their fields or
    more: a renamed cause is one event changed, while two sounds of other names are two events."""
    if not isinstance(a, dict) or not isinstance(b, dict) or a.get("type") != b.get("type"):
        return None
    fields = [k for k in list(a) + [k for k in b if k not in a] if k != "type"]
    unlike = [k for k in fields if k not in a or k not in b or not same(a[k], b[k], tolerance)]
    return unlike if 2 * len(unlike) < len(fields) else None


def event_differences(old, new, path, tolerance, out):
    """Events are told apart as a whole, those that only one side had, but for an event of one type that differs in a
    few fields from one on the other side: that shows as those fields changed."""
    if same(old, new, tolerance):
        return
    if not isinstance(old, list) or not isinstance(new, list):
        out.append((path, old, new))
        return
    left = list(new)
    only_old = []
    for event in old:
        match = next((i for i, other in enumerate(left) if same(event, other, tolerance)), None)
        if match is None:
            only_old.append(event)
        else:
            left.pop(match)
    if not only_old and not left:
        out.append((path, Note("in one order"), Note("in another")))
    for event in only_old:
        near = [(len(u), i, u) for i, other in enumerate(left) if (u := unlike_fields(event, other, tolerance))]
        if not near:
            out.append((path, event, NONE))
            continue
        _, i, unlike = min(near)
        other = left.pop(i)
        whose = next((f" of {event[k]}" for k in ("player", "to") if k in event and event.get(k) == other.get(k)), "")
        for field in unlike:
            where = f"{path}[{event['type']}{whose}].{field}"
            out.append((where, event.get(field, MISSING), other.get(field, MISSING)))
    for event in left:
        out.append((path, NONE, event))


def without_events(reply, ignored):
    """The reply without the events of the ignored kinds: a kind names a type, and the types that begin with it and
    an underscore (`sound` holds `sound_stop`)."""
    if not ignored or not isinstance(reply, dict) or not isinstance(reply.get("events"), list):
        return reply

    def left_out(event):
        kind_ = event.get("type") if isinstance(event, dict) else None
        return isinstance(kind_, str) and any(kind_ == k or kind_.startswith(k + "_") for k in ignored)

    return {**reply, "events": [e for e in reply["events"] if not left_out(e)]}


def dropped_item(body):
    """The item that a dropped item holds, as a stack: from `item`, else from the item string in its static data."""
    if isinstance(body.get("item"), dict):
        return body["item"]
    match = re.search(r'itemstring = "([^" ]+)(?: (\d+))?', str(body.get("data", "")))
    if body.get("name") != DROPPED_ITEM or not match:
        return None
    return {"name": match.group(1), "count": int(match.group(2) or 1)}


def stack_text(stack):
    if stack is None:
        return EMPTY
    if not isinstance(stack, dict) or "name" not in stack:
        return stack
    extra = "".join(f" {field} {shown(stack[field])}" for field in ("wear", "meta") if stack.get(field))
    return Note(f"{stack['name']} {stack.get('count', 1)}{extra}")


def lists_text(lists):
    if not isinstance(lists, dict):
        return lists
    return {name: [stack_text(s) for s in stacks] if isinstance(stacks, list) else stacks
            for name, stacks in lists.items()}


def projected(verb, reply):
    """What an added query compares: bodies' positions and HP and the items dropped, a player's breath and lists, a
    node's contents."""
    if not isinstance(reply, dict):
        return reply
    kept = {k: reply[k] for k in ("ok", "error", *ADDED_FIELDS[verb]) if k in reply}
    if "lists" in kept:
        kept["lists"] = lists_text(kept["lists"])
    if verb != "objects":
        return kept
    if isinstance(kept.get("players"), list):
        kept["players"] = [{k: v for k, v in body.items() if k in BODY_FIELDS} for body in kept["players"]]
    if isinstance(kept.get("objects"), list):
        bodies, dropped = [], {}
        for body in kept["objects"]:
            item = dropped_item(body) if isinstance(body, dict) else None
            if isinstance(body, dict):
                body = {k: v for k, v in body.items() if k in BODY_FIELDS}
            if item is not None:
                body["item"] = item["name"]
                dropped[f"[{item['name']}]"] = dropped.get(f"[{item['name']}]", 0) + item.get("count", 1)
            bodies.append(body)
        kept["objects"] = bodies
        kept["dropped"] = dict(sorted(dropped.items()))
    return kept


class Finding:
    def __init__(self, record, items):
        self.record = record
        self.items = items  # (path, old, new)


def compare(old_run, new_run, tolerance, ignored=()):
    """The findings, one for each reply that differs, in the order of the old run. Where one program stopped
    answering, that is one finding, and the rest of that run is passed over up to its end."""
    new_records = {r.key: r for r in new_run.records}
    old_keys = set()
    stopped = set()  # the runs, by number, in which one side stopped answering
    findings = []
    for record in old_run.records:
        old_keys.add(record.key)
        run, ending = record.key[0], record.key[1] == "end"
        if run in stopped and not ending:
            continue
        other = new_records.get(record.key)
        if other is None or NO_REPLY in (record.reply, other.reply):
            old = Note("stopped answering") if record.reply is NO_REPLY else Note("went on")
            new = Note("went on") if other is not None and other.reply is not NO_REPLY else Note("stopped answering")
            findings.append(Finding(record, [("", old, new)]))
            stopped.add(run)
            continue
        a, b = without_events(record.reply, ignored), without_events(other.reply, ignored)
        if record.verb is not None:
            a, b = projected(record.verb, a), projected(record.verb, b)
        items = []
        differences(a, b, "", tolerance, items)
        if items:
            findings.append(Finding(record, items))
    for record in new_run.records:
        if record.key not in old_keys and record.key[0] not in stopped:
            findings.append(Finding(record, [("", Note("not asked"), ASKED)]))
    return findings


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


# ---- the command line ---------------------------------------------------------------------------------------------


def main():
    signal.signal(signal.SIGPIPE, signal.SIG_DFL)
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
    sys.exit(main())
