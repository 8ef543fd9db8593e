#!/usr/bin/env python3
"""Shows which layers each layer of the game includes; fails when one includes a layer above it.

Usage: scripts/check-layers.py [SOURCE_ROOT]

The layers, bottom up, and what each may use (the same as the libraries' links in CMakeLists.txt):
the runtime knows no game; the art knows only the runtime; the core (game context, globals,
entity base) sits on the art; every subsystem sits on the core and uses only those named below
it; startup/ starts them all; app/ is the program. tests/, bench/ and tools/ may use anything.
Besides, the content and save readers take what they use (the content files, the INI storage, the
log, the records they fill), never the whole game: content/ and save/ do not include its header.
"""

import pathlib
import re
import sys

# Each layer and the layers it uses directly; a layer may include anything those use too.
USES = {
    "runtime": [],
    "runtime/sdl": ["runtime"],
    "art": ["runtime"],
    "core": ["art"],
    "content": ["core"],
    "ui": ["core"],
    "save": ["content", "ui"],
    "monetisation": ["save", "ui"],
    "puzzle": ["monetisation"],
    "menus": ["save", "ui"],
    "startup": ["puzzle", "menus"],
    "app": ["startup", "runtime/sdl"],
}

# Headers a layer may not include although it may use their layer, and why.
NOT_INCLUDED = {
    "content": {"core/Game.hpp": "the content readers take a ContentSource, not the whole game",
                "core/GameEntity.hpp": "the content has no entities"},
    "save": {"core/Game.hpp": "the saved-state readers take a SaveStore, not the whole game"},
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def reachable(layer):
    seen = set()
    todo = [layer]
    while todo:
        for used in USES[todo.pop()]:
            if used not in seen:
                seen.add(used)
                todo.append(used)
    return seen


def layer_of(path):
    """The layer a file (relative path) belongs to: the longest layer folder it lies in."""
    best = None
    for layer in USES:
        if path == layer or path.startswith(layer + "/"):
            if best is None or len(layer) > len(best):
                best = layer
    return best


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent)
    uses = {layer: set() for layer in USES}
    faults = []
    files = 0
    tops = sorted({layer.split("/")[0] for layer in USES})
    for source in sorted(path for top in tops for path in (root / top).rglob("*")):
        if source.suffix not in (".cpp", ".hpp") or not source.is_file():
            continue
        relative = source.relative_to(root).as_posix()
        layer = layer_of(relative)
        if layer is None:
            continue
        files += 1
        allowed = reachable(layer) | {layer}
        for number, line in enumerate(source.read_text(errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            why = NOT_INCLUDED.get(layer, {}).get(match.group(1))
            if why is not None:
                faults.append(f"{relative}:{number}: {layer}/ includes {match.group(1)}: {why}")
            target = layer_of(match.group(1))
            if target is None or target == layer:
                continue
            uses[layer].add(target)
            if target not in allowed:
                faults.append(f"{relative}:{number}: {layer}/ includes {match.group(1)}, "
                              f"from a layer it may not use")
    for layer in USES:
        shown = ", ".join(sorted(uses[layer])) or "nothing"
        print(f"{layer + '/':14} includes {shown}")
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} includes reach a layer or a header they may not use")
        return 1
    print(f"{files} files of {len(USES)} layers: no include reaches up a layer")
    return 0


if __name__ == "__main__":
    sys.exit(main())
