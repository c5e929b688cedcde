"""How replies are compared: values within a tolerance, bodies paired by kind and place, events by their fields."""
import json
import math
import re

# What the added queries compare: the position and HP of each body (`objects` lists players too), a player's breath
# and lists, what a node holds, how many of each node a box holds.
ADDED_FIELDS = {"objects": ("objects", "players"), "player": ("breath",), "inv": ("lists",),
                "node": ("name", "param2", "meta", "lists"), "count": ("nodes",)}
BODY_FIELDS = ("id", "name", "pos", "hp")
PLAYER_FIELDS = ("name", "pos", "hp")  # players are told apart by name, so their ids are left out
DROPPED_ITEM = "__builtin:item"


class Note(str):
    """A word about a value, such as `missing`, shown as it stands."""


MISSING, NONE, ASKED, NO_REPLY, EMPTY = Note("missing"), Note("none"), Note("asked"), Note("no reply"), Note("empty")


def shown(value):
    if isinstance(value, Note):
        return str(value)
    if isinstance(value, dict) and "pos" in value and "name" in value and "type" not in value:
        count = f" {value['count']}" if "count" in value else ""
        item = f" ({item_name(value)}{count})" if "item" in value else ""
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


def nearness(a, b, tolerance):
    """How far apart two bodies are, in steps of the tolerance, so that places as near as it are as near."""
    pa, pb = a.get("pos"), b.get("pos")
    if not all(isinstance(p, list) and len(p) == 3 and all(is_number(v) for v in p) for p in (pa, pb)):
        return math.inf
    return math.floor(math.dist(pa, pb) / tolerance) if tolerance > 0 else math.dist(pa, pb)


def without_id(body):
    return {k: v for k, v in body.items() if k != "id"}


def paired(old, new, tolerance):
    """The entities of both sides as two mappings with shared keys. Entities of one kind are paired by id where they
    are the same, place, HP and count, and the others by place, nearest first, whatever their ids: ids follow the order
    in which things were made or their blocks loaded, which a change may alter where the things themselves stay put.
    A pair whose ids differ is keyed by both; an entity left over by its own."""
    if not all(isinstance(b, dict) and "id" in b for b in old + new):
        return None
    old_out, new_out = {}, {}

    def put(key, body, side):
        side[key] = without_id(body)

    kinds = list(dict.fromkeys(kind(b) for b in old + new))
    for name in kinds:
        mine = [b for b in old if kind(b) == name]
        theirs = {b["id"]: b for b in new if kind(b) == name}
        rest = []
        for body in mine:
            other = theirs.get(body["id"])
            if other is not None and same(without_id(body), without_id(other), tolerance):
                key = f"[{name} #{body['id']}]"
                put(key, body, old_out)
                put(key, theirs.pop(body["id"]), new_out)
            else:
                rest.append(body)
        others = list(theirs.values())
        # Of pairs as near, one whose HP and count are the same comes first: two dropped stacks on one spot, numbered
        # the other way round, are the same two stacks.
        candidates = sorted((nearness(a, b, tolerance), not same(without_id(a), without_id(b), tolerance),
                             a["id"] != b["id"], i, j) for i, a in enumerate(rest) for j, b in enumerate(others))
        old_left, new_left = set(range(len(rest))), set(range(len(others)))
        for *_, i, j in candidates:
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
    """The fields in which two events differ, or None if they are not of one type, are about different players, or
    differ in half their fields or more: a renamed cause is one event changed, while two sounds of other names are two
    events, and bob's hit is no change of cy's."""
    if not isinstance(a, dict) or not isinstance(b, dict) or a.get("type") != b.get("type"):
        return None
    if any(k in a and k in b and a[k] != b[k] for k in ("player", "to")):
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
    match = re.search(r'itemstring = "([^" ]+)(?: (\d+)(?: (\d+))?)?', str(body.get("data", "")))
    if body.get("name") != DROPPED_ITEM or not match:
        return None
    return {"name": match.group(1), "count": int(match.group(2) or 1), "wear": int(match.group(3) or 0)}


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
        kept["players"] = [{k: v for k, v in body.items() if k in PLAYER_FIELDS} for body in kept["players"]]
    if isinstance(kept.get("objects"), list):
        bodies, dropped = [], {}
        for body in kept["objects"]:
            item = dropped_item(body) if isinstance(body, dict) else None
            if isinstance(body, dict):
                body = {k: v for k, v in body.items() if k in BODY_FIELDS}
            if item is not None:
                body["item"] = item["name"]
                body["count"] = item.get("count", 1)
                # A tool worn otherwise, or a book written otherwise, is another item, though of the same kind.
                body["wear"] = item.get("wear", 0)
                body["meta"] = item.get("meta", "")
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
    answering, that is one finding, and the rest of that run is passed over up to its end; where both stopped at one
    reply, their ends alone tell whether they stopped alike."""
    new_records = {r.key: r for r in new_run.records}
    old_keys = set()
    stopped = set()  # the runs, by number, in which a side stopped answering
    findings = []
    for record in old_run.records:
        old_keys.add(record.key)
        run, ending = record.key[0], record.key[1] == "end"
        if run in stopped and not ending:
            continue
        other = new_records.get(record.key)
        if other is not None and record.reply is NO_REPLY and other.reply is NO_REPLY:
            stopped.add(run)  # both stopped there, and their ends say how
            continue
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
