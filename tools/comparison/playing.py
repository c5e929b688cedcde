"""Playing a script on one program: its replies, and those to the queries added after each step."""
import json
import math
import os
import select
import shutil
import signal
import subprocess
import tempfile
import time

from .scripts import ROOT, add_place, detached_named, touched
from .values import NO_REPLY

# Fields that measure the machine rather than the game.
WALL_CLOCK_FIELDS = {"mean_step_ms", "max_step_ms"}
BLOCK_SIZE = 16
# The map blocks a side around a player's that the engine keeps loaded, as each step leaves them. Only these may be
# looked at between steps, for a look at any other block loads it, or keeps it loaded 30 s longer than the play alone
# would, which a later `stats` shows.
HELD_RANGE = 3
# The detached inventory that takes a player's pack at a death, when the player becomes a ghost: GHOST_STORE:NAME.
GHOST_STORE = "ghosts"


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
        self.detached = []  # the names of the detached inventories that the commands' slots named
        # What this run of the program has loaded by its own commands, whose last look may read it: map blocks, and
        # the boxes that `fill` wrote.
        self.loaded_blocks = set()
        self.filled = []
        self.player_blocks = []  # the blocks of the players, as the last step left them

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
        self.loaded_blocks, self.filled, self.player_blocks = set(), [], []
        try:
            self._add((index, "start"), None, None, program.read())
            # Nothing can be asked after a `quit`, which only ever ends a segment, so the last look comes before it.
            commands = segment.commands
            last_looked = len(commands) - (2 if commands and commands[-1].words[0] == "quit" else 1)
            for number, command in enumerate(commands):
                # Nor can a player who leaves be asked about after it, so what she holds is looked at before, unless
                # the step before it has just done so.
                before = commands[number - 1] if number else None
                if (not self.args.plain and command.words[0] == "leave" and current in players and before
                        and before.words[0] != "step"):
                    self._look(index, number - 1, before, program, players, current, False)
                line = program.ask(command.text)
                self._add((index, number), command, None, line)
                if line is None:
                    break  # it has stopped, and its end says how
                current = self._follow(command, json_or_none(line), players, current)
                last = number == last_looked
                if not self.args.plain and command.words[0] != "quit" and (command.words[0] == "step" or last):
                    self._look(index, number, command, program, players, current, last)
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
        # A command that failed may have loaded nothing, and a look at what it named could load or generate it.
        nodes, boxes = touched(words) if ok else ([], [])
        for name in detached_named(words) if ok else []:
            if name not in self.detached:
                self.detached.append(name)
        for node in nodes:
            self.loaded_blocks.add(block_of(add_place(self.nodes, node)))
        for box in boxes:
            self.filled.append(add_place(self.boxes, box))
        return current

    def _look(self, index, number, command, program, players, current, last):
        def ask(label, text):
            return self._add((index, number, label), command, label, program.ask(text), text.split()[0])

        seen = ask("`objects`", "objects").reply
        if command.words[0] == "step":
            self.player_blocks = blocks_of_players(seen)
        # Another player is asked about through `as`, which needs the current one back afterwards. Where the current
        # one has left, none can be put back, so the others are asked about only when nothing follows.
        others = sorted(players - {current})
        asked = [current] + others if current in players else others if last else []
        for name in asked:
            if name != current:
                program.ask(f"as {name}")
            ask(f"`player` as {name}", "player")
            ask(f"`inv` as {name}", "inv")
        if current in players and others:
            program.ask(f"as {current}")
        # What is held apart from the players' own lists and the nodes': each connected player's ghost store, which
        # takes the pack at a death, and the detached inventories that a command's slot named. They are asked for by
        # name, whoever is current.
        for name in dict.fromkeys([f"{GHOST_STORE}:{p}" for p in sorted(players)] + self.detached):
            ask(f"`inv {name}`", f"inv {name}")

        def loaded(block):
            """Whether a look at the block changes nothing: a player holds it, or, once the commands are done, this
            run's own commands loaded it."""
            return held(block, self.player_blocks) or last and block in self.loaded_blocks

        named = {}
        for node in self.nodes:
            if loaded(block_of(node)):
                text = "node {} {} {}".format(*node)
                named[tuple(node)] = ask(f"`{text}`", text).reply
        for box in self.boxes:
            if all(held(b, self.player_blocks) for b in blocks_in(box)) or last and box in self.filled:
                text = "count {} {} {} {} {} {}".format(*box)
                ask(f"`{text}`", text)
        for area in areas_around(named, loaded):
            text = "count {} {} {} {} {} {}".format(*area)
            record = ask(f"`{text}` less the named nodes", text)
            record.reply = unnamed(record.reply, area, named)


def block_of(node):
    return tuple(v // BLOCK_SIZE for v in node)


def blocks_in(box):
    low = [min(a, b) // BLOCK_SIZE for a, b in zip(box[:3], box[3:])]
    high = [max(a, b) // BLOCK_SIZE for a, b in zip(box[:3], box[3:])]
    return [(x, y, z) for x in range(low[0], high[0] + 1) for y in range(low[1], high[1] + 1)
            for z in range(low[2], high[2] + 1)]


def blocks_of_players(reply):
    """The map blocks that the players of an `objects` reply stand in."""
    players = reply.get("players") if isinstance(reply, dict) else None
    blocks = []
    for player in players if isinstance(players, list) else []:
        pos = player.get("pos") if isinstance(player, dict) else None
        if isinstance(pos, list) and len(pos) == 3 and all(isinstance(v, (int, float)) for v in pos):
            blocks.append(block_of([math.floor(v + 0.5) for v in pos]))
    return blocks


def held(block, player_blocks):
    return any(max(abs(a - b) for a, b in zip(block, player)) <= HELD_RANGE for player in player_blocks)


def areas_around(nodes, loaded):
    """Boxes to count for the nodes, apart from one another: each one's map block with the blocks around it, where all
    of them are loaded, for a door's other half or a tree may stand across the border; else the block alone."""
    blocks = set()
    for node in nodes:
        block = block_of(node)
        around = {tuple(b + d for b, d in zip(block, (dx, dy, dz)))
                  for dx in (-1, 0, 1) for dy in (-1, 0, 1) for dz in (-1, 0, 1)}
        blocks |= around if all(loaded(b) for b in around) else {block}
    areas = []
    # Greedily, from the lowest block: as far along x as the blocks go, then along z, then along y.
    for first in sorted(blocks, key=lambda b: (b[1], b[2], b[0])):
        if first not in blocks:
            continue
        x, y, z = first
        x2 = x
        while (x2 + 1, y, z) in blocks:
            x2 += 1
        z2 = z
        while all((i, y, z2 + 1) in blocks for i in range(x, x2 + 1)):
            z2 += 1
        y2 = y
        while all((i, y2 + 1, k) in blocks for i in range(x, x2 + 1) for k in range(z, z2 + 1)):
            y2 += 1
        blocks -= {(i, j, k) for i in range(x, x2 + 1) for j in range(y, y2 + 1) for k in range(z, z2 + 1)}
        areas.append([v * BLOCK_SIZE for v in (x, y, z)] + [v * BLOCK_SIZE + BLOCK_SIZE - 1 for v in (x2, y2, z2)])
    return areas


def unnamed(reply, block, named):
    """A box's `count` without the nodes that a `node` query already looks at, and without air, whose number only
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


def play_on(play, program, side, args):
    if args.keep:
        world = os.path.join(args.keep, play.name.replace("/", "_"), side)
        shutil.rmtree(world, ignore_errors=True)
        return Run(play, program, world, args).go()
    with tempfile.TemporaryDirectory(prefix="compare-") as folder:
        return Run(play, program, os.path.join(folder, "world"), args).go()
