#!/usr/bin/env python3
"""Checks the format of the C++ sources, and that includes point only down the layers."""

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

# The layers whose sources (never their headers) may include each library. The system's own headers are platform's.
LIBRARIES = {
    r"SDL.*": {"platform", "engine"},
    r"GLES3/.*|tiny_gltf\.h|stb.*|ft2build\.h|freetype/.*|hb.*|fontconfig/.*|unicode/.*": {"engine", "content"},
    r"(recastnavigation/)?(Recast|Detour).*|bt.*|Bullet.*|LinearMath/.*|pugixml\.hpp|zip\.h": {"engine", "content"},
    r"nlohmann/.*": {"engine", "content", "sandbox"},
    r"CLI/.*": {"platform", "content", "sandbox"},
    r"httplib\.h": {"sandbox"},
    r".*": {"platform"},
}
EVERYWHERE = re.compile(r"[a-z_]+|glm/.*|fmt/.*")
INCLUDE = re.compile(r'\s*#\s*include\s*([<"])([^>"]+)')


def layer_of(path):
    folder = path.removeprefix("src/").split("/")[0]
    return "game" if folder in GAME_FOLDERS else folder


def include_fault(path, bracket, header):
    layer = layer_of(path)
    if bracket == '"':
        target = layer_of(header)
        if target != layer and target not in BELOW[layer] or layer == "sandbox" and header in NOT_IN_SANDBOX:
            return f"{layer} may not include {header}"
    elif not EVERYWHERE.fullmatch(header):
        owners = next(layers for pattern, layers in LIBRARIES.items() if re.fullmatch(pattern, header))
        if layer not in owners or not path.endswith(".cpp"):
            return f"<{header}> belongs in a .cpp file of {' or '.join(sorted(owners))}"
    return None


def layering_faults(path):
    if layer_of(path) not in BELOW:
        return
    for number, line in enumerate((ROOT / path).read_text().splitlines(), 1):
        if (include := INCLUDE.match(line)) and (fault := include_fault(path, *include.groups())):
            yield f"{path}:{number}: {fault}"


def format_faults(path):
    if subprocess.run(["clang-format-16", "--dry-run", "-Werror", ROOT / path], capture_output=True).returncode:
        return [f"{path}: not formatted; run clang-format-16 -i on it"]
    return []


def main():
    paths = sorted(str(path.relative_to(ROOT)) for folder in ("src", "content", "sandbox", "tests", "benchmarks")
                   for path in (ROOT / folder).rglob("*") if path.suffix in (".h", ".cpp"))
    faults = [fault for path in paths for fault in layering_faults(path)]
    with ThreadPoolExecutor(len(os.sched_getaffinity(0))) as pool:
        faults += [fault for found in pool.map(format_faults, paths) for fault in found]
    print(*faults, f"{len(faults)} faults in {len(paths)} files", sep="\n")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
