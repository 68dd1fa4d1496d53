"""Skeletons as the game reads them (see docs/skeletons.md), and the folder that everything is written to."""

import json
import math
from pathlib import Path
from typing import NamedTuple

from drawing import Art, group
from palette import INK

PIXELS_PER_UNIT = 4
_PROPERTIES = {"x": ["x"], "y": ["y"], "turn": ["rotation"], "wide": ["scaleX"], "tall": ["scaleY"],
               "size": ["scaleX", "scaleY"], "alpha": ["alpha"]}
_EASES = {"linear": "linear", "in": "in-quad", "out": "out-cubic", "smooth": "in-out-sine"}


class Bone(NamedTuple):
    """Placed in drawing coordinates (y down) relative to its parent."""

    parent: str = ""
    x: float = 0
    y: float = 0
    turn: float = 0
    alpha: float = 1
    size: float = 1

    def to_json(self, name):
        fields = {"parent": self.parent, "x": round(self.x, 1), "y": round(-self.y, 1), "rotation": round(self.turn, 1)}
        factors = {"alpha": self.alpha, "scale": round(self.size, 3)}
        return ({"name": name} | {key: value for key, value in fields.items() if value}
                | {key: value for key, value in factors.items() if value != 1})


class Clip:
    """One animation. Tracks are named BONE_PROPERTY; here y points up and turns are counter-clockwise."""

    def __init__(self, duration, hit=None):
        self.duration = duration
        self.tracks = []
        self.events = [] if hit is None else [{"time": hit, "name": "hit"}]

    def keys(self, times, ease="smooth", **tracks):
        """Adds tracks that take their values at `times`. `ease` is one name, or one for each span between them."""
        eases = ease.split() if " " in ease else [ease] * len(times)
        for name, values in tracks.items():
            bone, short = name.rsplit("_", 1)
            assert len(values) == len(times), name
            keys = [[round(time, 3), round(value, 2), _EASES[how]]
                    for time, value, how in zip(times, values, ["linear"] + eases)]
            self.tracks += [{"bone": bone, "property": full, "keys": keys} for full in _PROPERTIES[short]]
        return self

    def waves(self, cycles=1, **tracks):
        """Adds looping tracks, each given as (middle, swing, lag as a fraction of a cycle)."""
        steps = range(12 * cycles + 1)
        times = [self.duration * step / steps[-1] for step in steps]
        return self.keys(times, "linear", **{
            name: [middle + swing * math.sin(math.tau * (step / 12 - lag)) for step in steps]
            for name, (middle, swing, lag) in tracks.items()})

    def to_json(self):
        return {"duration": self.duration, "tracks": self.tracks, "events": self.events}


class Rig(NamedTuple):
    """Bones (parents first), slots from back to front as {slot: bone}, and animations."""

    name: str
    bones: dict
    slots: dict
    clips: dict

    def to_json(self):
        return {"bones": [bone.to_json(name) for name, bone in self.bones.items()],
                "slots": [{"name": slot, "bone": bone} for slot, bone in self.slots.items()],
                "animations": {name: clip.to_json() for name, clip in self.clips.items()}}


class Figure(NamedTuple):
    """A unit: pictures for a rig's slots, the joints it moves, and its size in pixels before `scale`."""

    rig: Rig
    parts: dict
    width: float
    height: float
    scale: float = 1
    joints: dict = {}

    def bones(self):
        return {name: bone._replace(x=self.joints[name][0], y=self.joints[name][1]) if name in self.joints else bone
                for name, bone in self.rig.bones.items()}

    def picture(self, slots=None):
        """The resting pose as one drawing, of every slot or only of `slots`."""
        bones = self.bones()

        def placed(art, name):
            while name and art:
                bone = bones[name]
                art, name = art.at(bone.x, bone.y, bone.size, bone.turn) if bone.alpha else Art(), bone.parent
            return art

        return group(placed(self.parts[slot].contoured(), bone) for slot, bone in self.rig.slots.items()
                     if slot in self.parts and (not slots or slot in slots))


class Output:
    """The build's folder of generated assets."""

    def __init__(self, folder):
        self._folder = Path(folder)
        self._parts = {}

    def _write(self, name, text):
        path = self._folder / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)

    def sprite(self, name, art, frame=None, ink=INK):
        self._write(f"art/{name}.svg", art.svg(frame or art.bounds(2), ink))

    def icon(self, name, art, size=128):
        """A square sprite that `art` fills."""
        half = size // 2
        self.sprite(name, art.fitted(size * 0.88).contoured(size / 17), (-half, -half, half, half))

    def part(self, name, art, ink=INK):
        """Writes a skeleton's picture, unless an equal one exists, and returns its attachment."""
        if (art, ink) not in self._parts:
            left, top, right, bottom = frame = art.bounds(4)
            self.sprite(f"parts/{name}", art, frame, ink)
            self._parts[art, ink] = {"sprite": f"parts/{name}", "box": [left, -bottom, right, -top]}
        return self._parts[art, ink]

    def rig(self, rig):
        self._write(f"skeletons/rigs/{rig.name}.json", json.dumps(rig.to_json()))

    def skeleton(self, name, fields):
        self._write(f"skeletons/{name}_SkeletonData.json", json.dumps({"scale": 1 / PIXELS_PER_UNIT} | fields))

    def figure(self, name, figure, skins):
        parts = {slot: self.part(f"{name}/{slot}", art.contoured()) for slot, art in figure.parts.items() if art}
        self.skeleton(name, {
            "rig": figure.rig.name,
            "scale": figure.scale / PIXELS_PER_UNIT,
            "bounds": [-figure.width / 2, 0, figure.width / 2, figure.height],
            "bones": [bone.to_json(bone_name) for bone_name, bone in figure.bones().items()],
            "skins": {"basic": {"parts": parts}} | skins})


class Stage:
    """Builds a skeleton of loose pieces: an effect or a map."""

    def __init__(self, output, name):
        self._output = output
        self._name = name
        self._bones = {"root": Bone(), "floor": Bone("root")}
        self._parts = {}
        self.clips = {}

    def add(self, art, x=0, y=0, turn=0, size=1, alpha=0, parent="root"):
        """Adds a piece in front of the others, hidden unless `alpha` says otherwise, and returns its bone's name."""
        name = f"p{len(self._parts)}"
        self._bones[name] = Bone(parent, x, y, turn, alpha, size)
        self._parts[name] = self._output.part(f"{self._name}/{name}", art)
        return name

    def fill(self, color, box):
        """Adds a plain rectangle, given as left, bottom, right, top."""
        self._parts[f"p{len(self._parts)}"] = {"color": color, "box": box}

    def fix(self, art, x, y, size, ink):
        """Adds a piece that never moves, and so needs no bone."""
        name = f"p{len(self._parts)}"
        part = self._output.part(f"{self._name}/{name}", art, ink)
        self._parts[name] = part | {"box": [round(edge * size + shift)
                                            for edge, shift in zip(part["box"], (x, -y) * 2)]}

    def clip(self, name, duration):
        """Starts an animation. In it, pieces whose parent is "floor" are flattened as if lying on the ground."""
        self.clips[name] = Clip(duration).keys([0], floor_tall=[0.45])
        return self.clips[name]

    def save(self, **fields):
        rig = Rig("", self._bones, {slot: slot if slot in self._bones else "root" for slot in self._parts}, self.clips)
        self._output.skeleton(self._name, rig.to_json() | {"skins": {"basic": {"parts": self._parts}}} | fields)
