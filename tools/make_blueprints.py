#!/usr/bin/env python3
"""Writes the village blueprints, mods/zuvillages/data/*.plan. The build does not run it; run it after an edit here.

A building fits the l by h by w of its row in mods/zuvillages/layout.cpp. Layer 0 stands on the foundation.
"""
import itertools
import pathlib

COBBLE, WOOD, LOG, GLASS = "default:cobble", "default:wood", "default:tree", "default:glass"
BRICK, STONE, WATER = "default:brick", "default:stonebrick", "default:liquid_water_source"
CHEST, FURNACE, BENCH, BOOKS = "default:chest", "default:furnace", "default:workbench", "default:bookshelf"
TORCH, LADDER, POST, FENCE = "default:torch", "default:ladder", "zupanes:wooden_0", "zupanes:wooden_7"
SEAT, TABLE = "zustairs:wooden_stair", "zustairs:wooden_slab"
NORTH, EAST, SOUTH, WEST = range(4)  # facings: where the node's back is, +z, +x, -z, -x
ON_EAST, ON_WEST, ON_NORTH, ON_SOUTH = range(2, 6)  # wall mounts: where the support is


def span(value):
    return range(value[0], value[1] + 1) if isinstance(value, tuple) else value if isinstance(value, list) else [value]


class Plan(dict):
    def put(self, x, y, z, name, param2=0):
        """Each coordinate is a number, a list of them or a (first, last) range."""
        for cell in itertools.product(span(y), span(z), span(x)):
            self[cell] = (name, param2)
        return self

    def walls(self, x, y, z, name=WOOD, corner=LOG):
        return self.put(list(x), y, z, name).put(x, y, list(z), name).put(list(x), y, list(z), corner)

    def house(self, l, w, top, name=WOOD, corner=LOG, door=2):
        self.walls((0, l - 1), (0, top), (0, w - 1), name, corner).walls((0, l - 1), 0, (0, w - 1), COBBLE, corner)
        self.put(list(range(2, l - 1, 2)), 1, [0, w - 1], GLASS).put([0, l - 1], 1, list(range(2, w - 1, 2)), GLASS)
        return self.door(door, 0, 0).put(door, 2, 1, TORCH, ON_SOUTH)

    def door(self, x, y, z, facing=NORTH):
        return self.put(x, y, z, "zudoors:wooden_door_b", facing).put(x, y + 1, z, "zudoors:wooden_door_t", facing)

    def bed(self, x, y, z):
        return self.put(x, y, z, "zubeds:red_bottom", WEST).put(x, y, z + 1, "zubeds:red_top", WEST)

    def roof(self, x, y, z, layers, stair=SEAT, name=WOOD, hipped=False):
        """Slopes up from both ends of z, and when hipped from those of x as well."""
        for i in range(layers):
            xs, zs = (x[0] + i * hipped, x[1] - i * hipped), (z[0] + i, z[1] - i)
            self.put(xs, y + i, zs, name)
            if hipped and xs[0] < xs[1]:
                self.put(xs[0], y + i, zs, stair, EAST).put(xs[1], y + i, zs, stair, WEST)
            if zs[0] < zs[1]:
                self.put(xs, y + i, zs[0], stair, NORTH).put(xs, y + i, zs[1], stair, SOUTH)
        return self

    def table(self, x, z):
        return self.put(x, 0, z, TABLE).put(x - 1, 0, z, SEAT, WEST).put(x + 1, 0, z, SEAT, EAST)


def fountain():
    plan = Plan().put((0, 10), 0, (0, 10), "zustairs:cobble_slab").put((1, 9), 0, (1, 9), STONE)
    plan.walls((2, 8), 1, (2, 8), STONE, STONE).put((3, 7), 1, (3, 7), WATER).put(5, (1, 3), 5, STONE)
    plan.put([2, 8], (2, 4), [2, 8], POST).put(5, 4, 5, TORCH, 1)
    return plan.roof((2, 8), 5, (2, 8), 3, "zustairs:cobble_stair", COBBLE, hipped=True)


def inn():
    plan = Plan().house(18, 11, 2, door=8).door(9, 0, 0).roof((0, 17), 3, (0, 10), 3)
    plan.put((1, 16), (0, 2), 6, WOOD).put([4, 8, 12], (0, 2), (7, 9), WOOD)
    for x in (1, 5, 9, 13):
        plan.door(x + 1, 0, 6).bed(x, 0, 8).put(x + 1, 2, 7, TORCH, ON_SOUTH)
    plan.put([3, 16], 0, 9, CHEST).put(14, 0, (1, 4), WOOD).put(16, 0, 1, FURNACE, EAST).put(16, 0, 2, CHEST, EAST)
    return plan.table(3, 2).table(3, 4).put([4, 12], 2, 5, TORCH, ON_NORTH)


def tall_house():
    inside = (2, 5)
    plan = Plan().walls((1, 6), (0, 3), (1, 6), COBBLE, COBBLE).walls((1, 6), (4, 10), (1, 6))
    plan.put(inside, 0, inside, COBBLE).put(inside, [3, 7], inside, WOOD).put(5, (1, 8), 5, LADDER, ON_EAST)
    plan.put([1, 6], [5, 9], 3, GLASS).put((3, 4), [5, 9], 6, GLASS).door(3, 4, 1).door(3, 8, 1)
    plan.put((2, 5), 7, 0, WOOD).put((2, 5), 8, 0, FENCE).put(2, [2, 6, 10], 4, TORCH, ON_WEST)
    plan.put(2, 1, 2, CHEST, WEST).put(2, 4, 5, BENCH).put(5, 4, 2, FURNACE, EAST).bed(2, 8, 4)
    return plan.roof((0, 7), 11, (0, 7), 2, hipped=True)


def church():
    plan = Plan().house(10, 5, 4, STONE, COBBLE).put([4, 6, 8], (1, 3), [0, 4], GLASS).put(9, (2, 3), 2, GLASS)
    plan.roof((4, 9), 5, (0, 4), 3, "zustairs:cobble_stair", COBBLE).walls((0, 4), (5, 10), (0, 4), STONE, COBBLE)
    plan.put((1, 3), [5, 10], (1, 3), STONE).put([0, 2, 4], 11, [0, 4], COBBLE).put([0, 4], 11, 2, COBBLE)
    plan.put(2, (7, 8), [0, 4], GLASS).put(0, (7, 8), 2, GLASS).put(1, (0, 10), 3, LADDER, ON_NORTH)
    return plan.put([4, 6], 0, [1, 3], SEAT, WEST).put(8, 0, 2, STONE).put(8, 1, 2, TORCH, 1)


def pyramid_house():
    plan = Plan().walls((1, 6), (0, 3), (1, 6), BRICK).put([1, 6], 1, (3, 4), GLASS).put((3, 4), 1, 6, GLASS)
    plan.door(3, 0, 1).put(3, 2, 2, TORCH, ON_SOUTH).bed(2, 0, 4).put(5, 0, 5, CHEST).put(5, 0, 2, BENCH)
    return plan.roof((0, 7), 4, (0, 7), 4, hipped=True)


def backyard():
    plan = Plan().house(6, 5, 2).door(3, 0, 4).roof((0, 5), 3, (0, 4), 3).bed(1, 0, 2).put(4, 0, 1, BENCH)
    return plan.put([0, 5], 0, (5, 7), FENCE, 1).put((1, 4), 0, 8, FENCE).put([0, 5], 0, 8, LOG).put(1, 0, 7, LOG)


def library():
    plan = Plan().house(7, 9, 3, BRICK, door=3).roof((0, 6), 4, (0, 8), 2, hipped=True)
    plan.put([1, 5], (0, 2), [3, 5], BOOKS).put((1, 4), (0, 2), 7, BOOKS).put(5, 0, 7, CHEST)
    return plan.put(3, 0, 5, TABLE).put(3, 0, 4, SEAT, SOUTH).put(3, 3, 7, TORCH, ON_NORTH)


def pub():
    plan = Plan().house(10, 12, 3, door=4).door(5, 0, 0).roof((0, 9), 4, (0, 11), 3, hipped=True)
    plan.put((1, 6), 0, 8, LOG).put(1, 0, 10, CHEST).put(2, 0, 10, FURNACE).put([3, 6], 2, 10, TORCH, ON_NORTH)
    return plan.table(2, 3).table(7, 3).table(2, 5).table(7, 5)


def small_house():
    plan = Plan().house(6, 5, 2).put((0, 5), 3, (0, 4), WOOD).walls((0, 5), 4, (0, 4), TABLE, TABLE)
    return plan.bed(4, 0, 2).put(1, 0, 3, BENCH)


def spiky_house():
    plan = Plan().house(6, 5, 2, COBBLE).put((0, 5), 3, (0, 4), LOG).put([0, 2, 3, 5], 4, [0, 4], POST)
    return plan.put([0, 5], 4, 2, POST).bed(4, 0, 2).put(1, 0, 3, CHEST)


def smithy():
    plan = Plan().house(7, 6, 3, COBBLE).door(2, 0, 5).put([0, 6], (0, 3), 9, POST).put((0, 6), 4, (0, 9), COBBLE)
    plan.walls((0, 6), 5, (0, 9), "zustairs:cobble_slab", COBBLE).put(5, 0, (6, 7), FURNACE, EAST)
    plan.put(5, (1, 5), 6, BRICK).put(2, 0, 8, "default:ironblock")
    return plan.put(5, 0, 4, CHEST).put(5, 0, 1, BENCH).put(1, 0, 3, SEAT, WEST)


def hut():
    return Plan().house(6, 4, 3).roof((0, 5), 4, (0, 3), 2).bed(4, 0, 1)


PLANS = {
    "fountain": fountain,
    "inn": inn,
    "house_cellar_balcony": tall_house,
    "yore_church_replica": church,
    "small_house_diagional_roof": pyramid_house,
    "yore_byard_houce_replica": backyard,
    "yore_library_replica": library,
    "yore_pub_replica": pub,
    "yore_small_houce_replica": small_house,
    "yore_small_houre_roof_replica": spiky_house,
    "yore_smithey_replica": smithy,
    "yore_very_small_house_replica": hut,
}


def element(cell, name, param2):
    y, z, x = cell
    return f'{{x={x}, y={y}, z={z}, name="{name}"' + (f", param2={param2}" if param2 else "") + "}"


if __name__ == "__main__":
    folder = pathlib.Path(__file__).resolve().parent.parent / "mods/zuvillages/data"
    for file, make in PLANS.items():
        elements = ",\n".join(element(cell, *node) for cell, node in sorted(make().items()))
        (folder / f"{file}.plan").write_text(f"return {{\n{elements}\n}}\n")
