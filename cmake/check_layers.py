#!/usr/bin/env python3
"""Checks the layers of client/ (ARCHITECTURE.md explains them).

Fails when
  - a file includes a header of a higher layer,
  - a file outside a gui/ folder includes a gui/ header or a Qt Widgets header,
  - files include each other in a circle (a .h and its .cpp count as one unit).

Usage: check_layers.py CLIENT_DIR [QT_WIDGETS_INCLUDE_DIR]
"""
import os
import re
import sys

# Bottom to top. A file's layer is the longest entry that starts its path; a gui/ folder sits
# half a step above the folder it is in, so a subsystem's windows may use its logic but not
# the other way round.
LAYERS = [
    "platform",
    "base",
    "service/xlsx",
    "service/catalogue",
    "service/runner",
    "service/signin",
    "service/loaders",
    "service/gui",
    "timetable",
    "grades",
    "school",
    "update",
    "export",
    "app",
    "main.cpp",
]

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)


def layer_of(path):
    best = None
    for rank, prefix in enumerate(LAYERS):
        if path == prefix or path.startswith(prefix + "/"):
            if best is None or len(prefix) > len(LAYERS[best]):
                best = rank
    if best is None:
        return None
    rest = path[len(LAYERS[best]):]
    return best + (0.5 if "/gui/" in rest + "/" and not LAYERS[best].endswith("gui") else 0)


def is_gui(path):
    # main.cpp starts the windows and goes into neither library.
    return "/gui/" in "/" + path or path == "main.cpp"


def unit_of(path):
    return os.path.splitext(path)[0]


def strongly_connected(graph):
    index, low, on_stack, stack, result = {}, {}, set(), [], []
    counter = [0]

    def visit(node):
        index[node] = low[node] = counter[0]
        counter[0] += 1
        stack.append(node)
        on_stack.add(node)
        for nxt in graph.get(node, ()):
            if nxt not in index:
                visit(nxt)
                low[node] = min(low[node], low[nxt])
            elif nxt in on_stack:
                low[node] = min(low[node], index[nxt])
        if low[node] == index[node]:
            group = []
            while True:
                top = stack.pop()
                on_stack.discard(top)
                group.append(top)
                if top == node:
                    break
            result.append(sorted(group))

    sys.setrecursionlimit(10000)
    for node in sorted(graph):
        if node not in index:
            visit(node)
    return result


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    root = os.path.abspath(sys.argv[1])
    widgets = set()
    if len(sys.argv) > 2 and os.path.isdir(sys.argv[2]):
        widgets = set(os.listdir(sys.argv[2]))

    files = []
    for folder, _, names in os.walk(root):
        for name in names:
            if name.endswith((".h", ".cpp")):
                files.append(os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/"))
    if not files:
        print(f"no sources under {root}")
        return 2

    problems = []
    graph = {}
    for path in sorted(files):
        with open(os.path.join(root, path), encoding="utf-8") as source:
            text = source.read()
        layer = layer_of(path)
        if layer is None:
            problems.append(f"{path}: in no layer (add its folder to the list in {__file__})")
            continue
        unit = unit_of(path)
        graph.setdefault(unit, set())
        for kind, target in INCLUDE.findall(text):
            if kind == "<":
                header = target.split("/")[-1]
                if not is_gui(path) and (target.startswith("QtWidgets/") or header in widgets):
                    problems.append(f"{path}: includes the Qt Widgets header <{target}> outside a gui/ folder")
                continue
            if not os.path.exists(os.path.join(root, target)):
                continue  # generated or outside client/
            if not is_gui(path) and is_gui(target):
                problems.append(f"{path}: includes the window header {target} outside a gui/ folder")
            target_layer = layer_of(target)
            if target_layer is not None and target_layer > layer:
                problems.append(f"{path}: includes {target} of a higher layer")
            if unit_of(target) != unit:
                graph[unit].add(unit_of(target))

    for group in strongly_connected(graph):
        if len(group) > 1:
            problems.append("include circle: " + " -> ".join(group))

    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} layering problem(s)")
        return 1
    print(f"{len(files)} files keep their layers")
    return 0


if __name__ == "__main__":
    sys.exit(main())
