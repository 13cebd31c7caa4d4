#!/usr/bin/env python3
"""Builds the runtime asset root from the sources in assets/.

Every name of the root is declared once, in the names.py of its folder (see
wp/names.py). Every other Python file under the source folder that defines
`jobs(ctx)` declares jobs that make those files, and every ".layout" file is
compiled into the ".csb" of its name. A job whose file no names.py declares is
refused, and so is a declaration no job makes, each with a message. A file is
made again only when its key (a hash of what it is made from) differs from the
one recorded in the stamp file, or when it is missing; files that no source
declares any more are removed. Jobs run in parallel worker processes. The
pictures of each folder are also packed into that folder's texture atlas
(wp/atlas.py), once the pictures are made; the atlas files are the
pipeline's own and need no declaration. Pages, and the pictures shipped
as files of their own, are quantised to palettes where that cannot be seen
(wp/quantise.py); which are, and the figures of the check, are written to a
report beside the stamps (wp/report.py).

The root in --out holds every file, the pictures of the atlas pages as
loose files too: the asset checks and tools read them, and the game falls
back on them when a page cannot be had. The root that is shipped (--shipped:
installed, and packed for the web) holds the same files as hard links but
for those loose copies, which the game never reads while its pages load.

usage: build.py --src assets --out build/assets --stamps build/asset-stamps.json
                [--shipped build/assets-shipped] [--tool NAME=PATH ...] [-j N]
"""

import argparse
import concurrent.futures
import json
import os
import sys
import time

# No bytecode beside the sources, by hand as in the build: the asset sources
# change under the pipeline, and a stale copy would be loaded in their place.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from wp import atlas as wpatlas  # noqa: E402
from wp import jobs as wpjobs  # noqa: E402
from wp import names as wpnames  # noqa: E402
from wp import quantise as wpquantise  # noqa: E402
from wp import report as wpreport  # noqa: E402
from wp import sums as wpsums  # noqa: E402

LAYOUT_COMPILER = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "layoutc.py")


class Context:
    """What asset sources may ask of the build: their folder and the build tools."""

    def __init__(self, src, tools):
        self.src = src
        self.tools = tools

    def source(self, *parts):
        return os.path.join(self.src, *parts)


def layout_job(path):
    name = os.path.splitext(os.path.basename(path))[0] + ".csb"
    return wpjobs.tool(name, "layout", [sys.executable, LAYOUT_COMPILER, path], [path, LAYOUT_COMPILER])


def atlas_of(ctx, folder, module):
    """The atlas a source's pictures go into: its top folder under the
    sources, unless the module says otherwise with ATLAS (None: no atlas).
    A job that names its own atlas (wp.jobs.Job.atlas) keeps it."""
    if hasattr(module, "ATLAS"):
        return module.ATLAS
    top = os.path.relpath(folder, ctx.src).split(os.sep)[0]
    return None if top == "." else top


def jobs_of(path, ctx):
    if path.endswith(".layout"):
        return [layout_job(path)]
    if not path.endswith(".py") or os.path.basename(path) == wpnames.NAMES_FILE:
        return []
    module = wpjobs.load_module(path)
    found = module.jobs(ctx) if hasattr(module, "jobs") else []
    for job in found:
        if job.atlas is wpjobs.SOURCE_ATLAS:
            job.atlas = atlas_of(ctx, os.path.dirname(path), module)
    return found


def add_atlases(declared, out_dir):
    """Adds the atlas jobs for the declared pictures that go into an atlas."""
    pictures = {}
    for job in declared.values():
        if job.atlas and job.size:
            pictures.setdefault(job.atlas, []).append(job)
    for job in wpatlas.jobs(pictures, os.path.abspath(out_dir)):
        if job.name in declared:
            raise SystemExit(f"assets: {job.name} is the name of an atlas file; choose another")
        declared[job.name] = job
    # The pictures shipped as files of their own become palettes too, where that cannot be seen.
    on_pages = wpatlas.on_pages(declared.values())
    for job in declared.values():
        if job.step is wpjobs.write_png and job.name not in on_pages:
            wpquantise.quantise_loose(job)


def discover(ctx):
    found = {}
    for root, dirs, files in os.walk(ctx.src):
        dirs.sort()
        for f in sorted(files):
            path = os.path.join(root, f)
            for job in jobs_of(path, ctx):
                job.source = os.path.relpath(path, os.path.dirname(ctx.src))
                if job.name in found:
                    raise SystemExit(f"assets: {job.name} is declared twice ({found[job.name].source} and {job.source})")
                found[job.name] = job
    return found


def undeclared(jobs, catalog):
    """Messages for jobs whose file no names.py declares, and declarations no job makes."""
    problems = {}
    for job in jobs.values():
        if job.name not in catalog.files:
            problems[job.name] = (f"{job.source}: {job.name} is declared in no {wpnames.NAMES_FILE} "
                                  f"(declare it in {os.path.join(os.path.dirname(job.source), wpnames.NAMES_FILE)})")
    for name, decl in sorted(catalog.files.items()):
        if name not in jobs:
            problems[name] = f"{catalog.where(decl)}: {name} is declared, but no source makes it"
    return problems


def ship(declared, out_dir, shipped_dir, generated=()):
    """Makes `shipped_dir` hold, as hard links, the files of `out_dir` that
    are shipped: every declared file but the loose copies of what lies on
    an atlas page, and the `generated` files the build writes of them all.
    Anything else in it is removed."""
    os.makedirs(shipped_dir, exist_ok=True)
    wanted = sorted((set(declared) - wpatlas.on_pages(declared.values())) | set(generated))
    for name in wanted:
        source, target = os.path.join(out_dir, name), os.path.join(shipped_dir, name)
        if not os.path.exists(source):
            continue  # failed: reported with the build
        if os.path.exists(target) and os.path.samefile(source, target):
            continue
        tmp = os.path.join(shipped_dir, ".tmp-" + name)
        if os.path.exists(tmp):
            os.remove(tmp)
        os.link(source, tmp)
        os.replace(tmp, target)
    keep = set(wanted)
    for name in os.listdir(shipped_dir):
        if name not in keep:
            os.remove(os.path.join(shipped_dir, name))


def _run(job, out_dir):
    target = os.path.join(out_dir, job.name)
    tmp = os.path.join(out_dir, ".tmp-" + job.name)  # keeps the extension the step looks at
    try:
        found = job.step(tmp, *job.args)
        os.replace(tmp, target)
    except BaseException:
        if os.path.exists(tmp):
            os.remove(tmp)
        raise
    return found


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--src", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--stamps", required=True)
    ap.add_argument("--shipped")
    ap.add_argument("--tool", action="append", default=[])
    ap.add_argument("-j", type=int, default=os.cpu_count() or 2)
    a = ap.parse_args()

    tools = dict(t.split("=", 1) for t in a.tool)
    ctx = Context(os.path.abspath(a.src), tools)
    sys.path.insert(0, ctx.src)  # sources may share helpers
    started = time.monotonic()
    try:
        catalog = wpnames.load(ctx.src)
    except wpnames.DeclarationError as e:
        print(f"assets: {e}", file=sys.stderr)
        return 1
    declared = discover(ctx)
    refused = undeclared(declared, catalog)
    for name in refused:
        declared.pop(name, None)
    add_atlases(declared, a.out)
    os.makedirs(a.out, exist_ok=True)

    try:
        with open(a.stamps) as f:
            stamps = json.load(f)
    except (OSError, ValueError):
        stamps = {}

    report_folder = wpreport.folder_of(a.stamps)
    reports = {name: r for name, r in wpreport.load(report_folder).items()
               if name in declared and declared[name].reports}

    gone = sorted(set(stamps) - set(declared))
    for name in gone:
        try:
            os.remove(os.path.join(a.out, name))
        except OSError:
            pass
        del stamps[name]
        print(f"assets: removed {name}")

    todo = [j for j in declared.values()
            if stamps.get(j.name) != j.key or not os.path.exists(os.path.join(a.out, j.name))
            or (j.reports and j.name not in reports)]
    todo.sort(key=lambda j: (-j.cost, j.name))
    failed = []
    if todo:
        width = len(str(len(todo)))
        done = 0
        with concurrent.futures.ProcessPoolExecutor(max_workers=max(1, a.j)) as pool:
            # Atlas pages are made from the built pictures: they wait for them.
            for wave in ([j for j in todo if not j.after_pictures], [j for j in todo if j.after_pictures]):
                futures = {pool.submit(_run, j, a.out): j for j in wave}
                for fut in concurrent.futures.as_completed(futures):
                    job = futures[fut]
                    done += 1
                    try:
                        found = fut.result()
                        stamps[job.name] = job.key
                        if job.reports:
                            reports[job.name] = found
                        print(f"[{done:>{width}}/{len(todo)}] {job.kind:8} {job.name}", flush=True)
                    except Exception as e:  # one broken source must not hide the others
                        failed.append(job.name)
                        stamps.pop(job.name, None)
                        reports.pop(job.name, None)
                        print(f"[{done:>{width}}/{len(todo)}] FAILED {job.name}: {e}", flush=True)
    if todo or gone:
        with open(a.stamps + ".part", "w") as f:
            json.dump(stamps, f, indent=0, sort_keys=True)
        os.replace(a.stamps + ".part", a.stamps)

    wpreport.write(report_folder, reports)
    if wpsums.write(a.out):
        print(f"assets: {wpsums.SUMS} written", flush=True)

    if a.shipped:
        ship(declared, a.out, a.shipped, generated=[wpsums.SUMS])
    took = time.monotonic() - started
    print(f"assets: {len(declared)} files, {len(todo) - len(failed)} built, "
          f"{len(declared) - len(todo)} up to date, {took:.1f} s")
    for problem in refused.values():
        print(f"assets: refused {problem}", file=sys.stderr)
    if failed:
        print(f"assets: {len(failed)} failed: {' '.join(sorted(failed))}", file=sys.stderr)
    return 1 if failed or refused else 0


if __name__ == "__main__":
    sys.exit(main())
