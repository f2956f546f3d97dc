#!/usr/bin/env python3
"""Checks that the code's names explain themselves (ARCHITECTURE.md, "Names").

Fails when
  - a header in a gui/ folder defines a class and is not named after it, defines two classes,
    or carries a form-file prefix (un..., Gui..., Tfrm...);
  - a .cpp in a gui/ folder has no header of its own name beside it (a module's source and a
    test program's source excepted);
  - a designer's default name (BitBtn2, ComboBox1, Panel1, Edit3, MenuItem5, StaticText4,
    TForm1, ...) is used as a C++ identifier. Texts and comments may still hold them: the
    widgets keep such names as their object names.

Usage: check_names.py ROOT [ROOT ...]   (each ROOT a folder of sources)
"""
import os
import re
import sys

DESIGNER_NAME = re.compile(
    r"\b(?:BitBtn|Button|SpeedButton|ComboBox|Panel|Edit|MaskEdit|Memo|RichEdit|MenuItem"
    r"|PopupMenu|MainMenu|StaticText|Label|Arrow|CheckBox|RadioButton|RadioGroup|GroupBox"
    r"|ListBox|ListView|TreeView|StringGrid|DrawGrid|Image|PaintBox|Shape|Bevel|Splitter"
    r"|Timer|PageControl|TabSheet|ScrollBox|Chart|Series|UpDown|SpinEdit|DateTimePicker"
    r"|ProgressBar|StatusBar|ToolBar|OpenDialog|SaveDialog|FontDialog|ColorDialog"
    r"|PrinterSetupDialog|PrintDialog|Action|TForm|Form)\d+\b")
FORM_PREFIX = re.compile(r"^(?:un[A-Za-z]|Gui[A-Z]|Tfrm)")
# A class or struct definition at the start of a line (forward declarations end in ';').
CLASS_DEF = re.compile(r"^(class|struct)\s+(?:\[\[[^\]]*\]\]\s*)?(\w+)\s*(?:final\s*)?[:{][^;]*$",
                       re.M)


def strip_texts_and_comments(text):
    """The code without its string and character literals and comments (same line count)."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("\n" * text.count("\n", i, j))
            i = j
        elif c == 'R' and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == '_')):
            paren = text.find("(", i + 2)
            delim = ")" + text[i + 2:paren] + '"'
            j = text.find(delim, paren)
            j = n if j < 0 else j + len(delim)
            out.append('""' + "\n" * text.count("\n", i, j))
            i = j
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(c + c)
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def check_file(root, path, problems):
    with open(os.path.join(root, path), encoding="utf-8") as source:
        text = source.read()
    code = strip_texts_and_comments(text)
    for number, line in enumerate(code.split("\n"), 1):
        for match in DESIGNER_NAME.finditer(line):
            problems.append(f"{path}:{number}: designer name {match.group(0)} used as an identifier")
    if "/gui/" not in "/" + path:
        return
    folder, name = os.path.split(path)
    stem, ext = os.path.splitext(name)
    if FORM_PREFIX.match(stem):
        problems.append(f"{path}: form-file prefix in the file name")
    if ext == ".h":
        classes = [m.group(2) for m in CLASS_DEF.finditer(code) if m.group(1) == "class"]
        if len(classes) > 1:
            problems.append(f"{path}: defines {len(classes)} classes ({', '.join(classes)}); one per file")
        if classes and stem not in classes:
            problems.append(f"{path}: defines class {classes[0]} but is named {stem}")
    elif ext == ".cpp" and not stem.endswith("Test") and "modules" not in folder.split("/") \
            and not os.path.exists(os.path.join(root, folder, stem + ".h")):
        problems.append(f"{path}: no header {stem}.h of its own name")


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    problems = []
    count = 0
    for root in sys.argv[1:]:
        root = os.path.abspath(root)
        for folder, subfolders, names in os.walk(root):
            # Planted trees of the checks' own tests break the rules on purpose.
            subfolders[:] = [f for f in subfolders if f != "fixtures"]
            for name in sorted(names):
                if name.endswith((".h", ".cpp")):
                    path = os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")
                    check_file(root, path, problems)
                    count += 1
    if count == 0:
        print("no sources found")
        return 2
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} naming problem(s)")
        return 1
    print(f"{count} files keep their names")
    return 0


if __name__ == "__main__":
    sys.exit(main())
