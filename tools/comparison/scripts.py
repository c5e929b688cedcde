"""Console scripts, read into plays: the runs of the program they make, their commands, and the places they touch."""
import math
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parent.parent.parent
SCRIPT_FOLDERS = [ROOT / "tests" / "play", ROOT / "tools" / "corpus"]
DEFAULT_OPTIONS = ["--flat", "--seed", "1", "--singleplayer", "--set", "language=en"]

FACES = {"top": (0, 1, 0), "bottom": (0, -1, 0), "+x": (1, 0, 0), "-x": (-1, 0, 0), "+z": (0, 0, 1), "-z": (0, 0, -1)}
TARGET_VERBS = {"set", "setmeta", "dig", "punch", "use", "rightclick", "place", "node"}
SLOT_VERBS = {"setslot": 1, "move": 2}  # and how many SLOT words follow: a node's slot names the node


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
    """Adds the node, or the box, that the numbers name, unless it is there already; and gives it."""
    place = [round_node(v) for v in numbers]
    if place not in places:
        places.append(place)
    return place


def touched(words):
    """The places a command names: (nodes, boxes). A placement also touches the node beside its target, and a slot
    `LIST:N@X,Y,Z` its node."""
    if not words:
        return [], []
    verb = words[0]
    if verb in SLOT_VERBS:
        slots = [re.fullmatch(r"[^:@\s]+:\d+@(-?\d+),(-?\d+),(-?\d+)", w) for w in words[1 : SLOT_VERBS[verb] + 1]]
        return [[int(v) for v in slot.groups()] for slot in slots if slot], []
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


def detached_named(words):
    """The detached inventories that a command's slots `LIST:N@NAME` name."""
    if not words or words[0] not in SLOT_VERBS:
        return []
    slots = [re.fullmatch(r"[^:@\s]+:\d+@(.+)", w) for w in words[1 : SLOT_VERBS[words[0]] + 1]]
    return [slot.group(1) for slot in slots if slot and not re.fullmatch(r"-?\d+,-?\d+,-?\d+", slot.group(1))]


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
