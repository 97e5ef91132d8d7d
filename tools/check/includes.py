#!/usr/bin/env python3
"""Fails unless includes run one way: between files, between feature folders and between layers."""

import re
import sys
from collections import defaultdict
from graphlib import CycleError, TopologicalSorter
from pathlib import Path

LAYERS = {"Engine": 0, "Domain": 1, "Orders": 2, "Runtime": 2, "UI": 2, "Game": 3, "Host": 4}
INCLUDE = re.compile(r'^\s*#\s*include "(.+?)"', re.MULTILINE)


def read_includes(root):
    """Pairs of a file and a file that it includes, both as paths below the root."""
    files = sorted(file for file in root.rglob("*") if file.suffix in (".h", ".cpp"))
    return [(file.relative_to(root), Path(name)) for file in files for name in INCLUDE.findall(file.read_text())]


def feature_folder(file):
    return Path(*file.parent.parts[:2])


def layer_faults(includes):
    for file, included in includes:
        if included.parts[0] not in LAYERS or ".." in included.parts:
            yield f"{file} includes {included}, which is not a path from the source root"
        elif LAYERS[included.parts[0]] > LAYERS[file.parts[0]]:
            yield f"{file} includes {included}, from a higher layer"


def cycle_faults(includes, group_of):
    """Finds a cycle among the groups, and tells it by one include for each of its steps."""
    graph = defaultdict(dict)
    for file, included in includes:
        if group_of(file) != group_of(included):
            graph[group_of(file)][group_of(included)] = f"\n    {file} includes {included}"
    try:
        TopologicalSorter(graph).prepare()
    except CycleError as error:
        cycle = error.args[1][::-1]
        yield " -> ".join(map(str, cycle)) + "".join(graph[a][b] for a, b in zip(cycle, cycle[1:]))


def main():
    includes = read_includes(Path(sys.argv[1]))
    faults = [*layer_faults(includes), *cycle_faults(includes, Path), *cycle_faults(includes, feature_folder)]
    if faults:
        sys.exit("Includes must run one way.\n" + "\n".join(faults))


if __name__ == "__main__":
    main()
