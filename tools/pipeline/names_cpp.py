#!/usr/bin/env python3
"""Writes the game's C++ view of the asset names (see wp/names.py).

For every SRC/<folder>/names.py it writes OUT/assets/<folder>/names.h, the
same constants in namespace `assets`, and OUT/assets/catalog.h, every
declaration for the asset check; the header of a folder whose names.py is
gone goes too. Headers whose text is unchanged are left
untouched so nothing is compiled again for nothing; --stamp is always
written, for the build to know the step ran.

usage: names_cpp.py --src assets --out build/generated [--stamp FILE]
"""

import argparse
import os
import sys

# No bytecode beside the sources, by hand as in the build: the asset sources
# change under the pipeline, and a stale copy would be loaded in their place.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from wp import names as wpnames  # noqa: E402


def cpp_string(text):
    """A C++ string literal of `text` (UTF-8; octal escapes cannot run into the next character)."""
    out = []
    for b in text.encode("utf-8"):
        c = chr(b)
        out.append(c if 32 <= b < 127 and c not in '"\\?' else f"\\{b:03o}")
    return '"' + "".join(out) + '"'


class Writer:
    def __init__(self, catalog):
        self.catalog = catalog
        # The constant each declaration is known by: its first name in the file that made it.
        self.identifier = {}
        self.folder_of = {}
        for folder in catalog.folders:
            for identifier, value, _ in folder.constants:
                if isinstance(value, (wpnames.Name, wpnames.Frames)) and value.source == folder.path:
                    self.identifier.setdefault(id(value), identifier)
                    self.folder_of.setdefault(id(value), folder)

    @staticmethod
    def literal(decl):
        if isinstance(decl, wpnames.Frames):
            return f"Frames{{{cpp_string(decl.pattern)}, {decl.count}}}"
        return cpp_string(str(decl))

    def value(self, decl, folder, includes):
        """How `folder`'s header spells a declaration: by its constant where it has one."""
        known = self.identifier.get(id(decl))
        if known is None:
            return self.literal(decl)
        owner = self.folder_of[id(decl)]
        if owner is not folder:
            includes.add(owner.rel)
        return known

    def header(self, folder):
        includes, lines = set(), []
        for identifier, value, _ in folder.constants:
            if isinstance(value, int):
                lines.append(f"inline constexpr int {identifier} = {value};")
                continue
            items = value if isinstance(value, (list, tuple)) else [value]
            cpp_type = "Frames" if isinstance(items[0], wpnames.Frames) else "const char*"
            if isinstance(value, (list, tuple)):
                listed = [self.value(v, folder, includes) for v in value]
                line = f"inline constexpr std::array<{cpp_type}, {len(value)}> {identifier} = {{{', '.join(listed)}}};"
                if len(line) > 120:
                    line = line[:line.index("{") + 1] + "".join(f"\n    {v}," for v in listed) + "\n};"
                lines.append(line)
            elif self.identifier.get(id(value)) == identifier and self.folder_of[id(value)] is folder:
                lines.append(f"inline constexpr {cpp_type} {identifier} = {self.literal(value)};")
            else:
                lines.append(f"inline constexpr {cpp_type} {identifier} = {self.value(value, folder, includes)};")
        source = f"assets/{folder.rel.replace(os.sep, '/')}/{wpnames.NAMES_FILE}"
        head = [f"// Made from {source} by tools/pipeline/names_cpp.py: change that file, not this one.",
                "#pragma once", "", "#include <array>", "", '#include "assets/NameTypes.h"']
        head += [f'#include "assets/{rel.replace(os.sep, "/")}/names.h"' for rel in sorted(includes)]
        return "\n".join(head + ["", "namespace assets {", ""] + lines + ["", "} // namespace assets", ""])

    def catalog_header(self):
        rows = []
        for d in self.catalog.declared:
            source = "assets/" + os.path.relpath(d.source, self.catalog.src).replace(os.sep, "/")
            count = d.count if isinstance(d, wpnames.Frames) else 1
            name = d.pattern if isinstance(d, wpnames.Frames) else d.path
            within = cpp_string(str(d.within)) if d.within is not None else '""'
            file = cpp_string(d.files[0]) if isinstance(d, wpnames.Name) and d.files else '""'
            rows.append(f"    Entry{{{cpp_string(name)}, Kind::{d.kind}, {count}, {within}, {file}, "
                        f"{cpp_string(f'{source}:{d.line}')}}},")
        return "\n".join([
            "// Made from every assets/**/names.py by tools/pipeline/names_cpp.py.",
            "// Every name they declare, in the order declared: the asset check walks it.",
            "#pragma once", "", "#include <array>", "", '#include "assets/NameTypes.h"', "",
            "namespace assets {", "", "inline constexpr std::array kCatalog = {"] + rows + [
            "};", "", "} // namespace assets", ""])


def write_if_changed(path, text):
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    except OSError:
        pass
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path + ".part", "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(path + ".part", path)


def remove_stale_headers(root, folders):
    """Takes away the names.h of every folder that declares no names any more
    (its names.py is gone), so that no code builds against what it said."""
    keep = {os.path.normpath(rel) for rel in folders}
    for dirpath, _, files in os.walk(root, topdown=False):
        rel = os.path.relpath(dirpath, root)
        if "names.h" in files and rel not in keep:
            os.remove(os.path.join(dirpath, "names.h"))
        if dirpath != root and not os.listdir(dirpath):
            os.rmdir(dirpath)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--src", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--stamp")
    a = ap.parse_args()
    sys.path.insert(0, os.path.abspath(a.src))
    try:
        catalog = wpnames.load(a.src)
    except wpnames.DeclarationError as e:
        print(f"asset names: {e}", file=sys.stderr)
        return 1
    writer = Writer(catalog)
    for folder in catalog.folders:
        write_if_changed(os.path.join(a.out, "assets", folder.rel, "names.h"), writer.header(folder))
    write_if_changed(os.path.join(a.out, "assets", "catalog.h"), writer.catalog_header())
    remove_stale_headers(os.path.join(a.out, "assets"), [folder.rel for folder in catalog.folders])
    if a.stamp:
        with open(a.stamp, "w") as f:
            f.write("")
    return 0


if __name__ == "__main__":
    sys.exit(main())
