#!/usr/bin/env python3
"""Checks the format of the C++ sources, that includes point only down the layers, and that the game's base and shared
kit name no feature."""

import functools
import os
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
GAME_FOLDERS = re.search(r"set\(VOSK_GAME_FOLDERS ([^)]*)\)", (ROOT / "cmake/Client.cmake").read_text())[1].split()

# What each layer may include besides itself. Tests and benchmarks may include anything.
BELOW = {
    "platform": set(),
    "engine": {"platform"},
    "widgets": {"platform", "engine"},
    "wire": {"platform", "engine"},
    "game": {"platform", "engine", "widgets", "wire"},
    "app": {"platform", "engine", "widgets", "wire", "game"},
    "content": {"platform", "engine", "widgets"},
    "sandbox": {"platform", "engine", "wire", "game"},
}
NOT_IN_SANDBOX = {"platform/Window.h", "platform/Input.h"}

# Inside the game: the lower folders and the shared kit that every feature builds on. Any other folder of a game
# folder is a feature, which they name only through the declarations that the features fill.
GAME_BASE = {"foundation", "network"}
KIT = {"ui/shell", "ui/shared", "ui/popups", "ui/notices", "ui/keypad"}

# The layers that may see each library. The system's own headers are platform's.
LIBRARIES = {
    r"SDL.*": {"platform", "engine"},
    r"GLES3/.*|tiny_gltf\.h|stb.*|ft2build\.h|freetype/.*|hb.*|fontconfig/.*|unicode/.*": {"engine", "content"},
    r"(recastnavigation/)?(Recast|Detour).*|bt.*|Bullet.*|LinearMath/.*|pugixml\.hpp|zip\.h": {"engine", "content"},
    r"nlohmann/.*": {"engine", "content", "sandbox"},
    r"CLI/.*": {"platform", "content", "sandbox"},
    r"librsvg/.*|glib\.h|cairo.*": {"content"},
    r"httplib\.h": {"sandbox"},
    r".*": {"platform"},
}
EVERYWHERE = re.compile(r"[a-z_]+|cxxabi\.h|glm/.*|fmt/.*")
INCLUDE = re.compile(r'\s*#\s*include\s*([<"])([^>"]+)')


def layer_of(path):
    folder = path.removeprefix("src/").split("/")[0]
    return "game" if folder in GAME_FOLDERS else folder


@functools.cache
def includes_of(path):
    """(line number, bracket, header) for each include."""
    lines = enumerate((ROOT / path).read_text().splitlines(), 1)
    return [(number, *include.groups()) for number, line in lines if (include := INCLUDE.match(line))]


@functools.cache
def libraries_behind(bracket, header):
    """The third-party headers that an include brings in, also through headers of ours."""
    if bracket == "<":
        return set() if EVERYWHERE.fullmatch(header) else {header}
    paths = [path for path in (f"src/{header}", header) if (ROOT / path).is_file()]
    return {library for path in paths for _, *include in includes_of(path) for library in libraries_behind(*include)}


def layering_faults(path):
    layer = layer_of(path)
    if layer not in BELOW:
        return
    for number, bracket, header in includes_of(path):
        points_up = bracket == '"' and layer_of(header) not in BELOW[layer] | {layer}
        if points_up or layer == "sandbox" and header in NOT_IN_SANDBOX:
            yield f"{path}:{number}: {layer} may not include {header}"
        for library in sorted(libraries_behind(bracket, header)):
            owners = next(layers for pattern, layers in LIBRARIES.items() if re.fullmatch(pattern, library))
            if layer not in owners:
                yield f"{path}:{number}: <{library}> is only for {' and '.join(sorted(owners))}"


def game_part_of(header):
    """The base folder, the kit's folder or the feature that a path below src/ belongs to; None outside the game."""
    parts = header.removeprefix("src/").split("/")
    if parts[0] not in GAME_FOLDERS:
        return None
    if parts[0] in GAME_BASE:
        return parts[0]
    return "/".join(parts[:2]) if len(parts) > 2 else parts[0]


def is_feature(part):
    return part is not None and part not in GAME_BASE and part not in KIT


def feature_faults(path):
    """The base and the kit include no feature, and a feature's header includes no other feature's window."""
    me = game_part_of(path)
    if me is None or not path.startswith("src/"):
        return
    for number, bracket, header in includes_of(path):
        other = game_part_of(header) if bracket == '"' else None
        if not is_feature(other) or other == me:
            continue
        if not is_feature(me):
            yield f"{path}:{number}: {me} may not include the feature {header}; let the feature declare what it needs"
        elif path.endswith(".h") and header.endswith("UI.h"):
            yield f"{path}:{number}: a feature's header may not include another feature's window {header}"


# Within the base, the foundation names neither the connections nor the interface, and the connections name no
# part of the interface: they report through hooks that the higher folder declares.
BASE_ABOVE = {"foundation": {"network", "ui"}, "network": {"ui"}}


def base_faults(path):
    folder = path.removeprefix("src/").split("/")[0]
    if not path.startswith("src/") or folder not in BASE_ABOVE:
        return
    for number, bracket, header in includes_of(path):
        if bracket == '"' and header.split("/")[0] in BASE_ABOVE[folder]:
            yield f"{path}:{number}: {folder} may not include {header}, which stands above it; declare a hook instead"


# A test macro expands to an if with an else, so an unbraced if around one leaves that else dangling; gcc refuses it.
UNBRACED_CHECK = re.compile(r"^\s*(?:\}\s*else\s+)?if\s*\(.*\)\s*(?:EXPECT|ASSERT)_\w+\(")


def check_faults(path):
    if not path.startswith(("tests/", "benchmarks/")):
        return
    for number, line in enumerate((ROOT / path).read_text(encoding="utf-8").splitlines(), 1):
        if UNBRACED_CHECK.match(line):
            yield f"{path}:{number}: put the check under an if in braces, or the test macro's else dangles"


def format_faults(path):
    if subprocess.run(["clang-format-16", "--dry-run", "-Werror", ROOT / path], capture_output=True).returncode:
        return [f"{path}: not formatted; run clang-format-16 -i on it"]
    return []


def main():
    paths = sorted(str(path.relative_to(ROOT)) for folder in ("src", "content", "sandbox", "tests", "benchmarks")
                   for path in (ROOT / folder).rglob("*") if path.suffix in (".h", ".cpp"))
    faults = [fault for path in paths for fault in (*layering_faults(path), *feature_faults(path), *base_faults(path), *check_faults(path))]
    with ThreadPoolExecutor(len(os.sched_getaffinity(0))) as pool:
        faults += [fault for found in pool.map(format_faults, paths) for fault in found]
    print(*faults, f"{len(faults)} faults in {len(paths)} files", sep="\n")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
