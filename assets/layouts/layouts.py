"""Every ".layout" source in this folder becomes a ".csb" of the same name."""

import glob
import os
import sys

from wp import jobs as wpjobs


def jobs(ctx):
    compiler = os.path.join(os.path.dirname(ctx.src), "tools", "layoutc.py")
    out = []
    for src in sorted(glob.glob(os.path.join(os.path.dirname(__file__), "*.layout"))):
        name = os.path.splitext(os.path.basename(src))[0] + ".csb"
        out.append(wpjobs.tool(name, "layout", [sys.executable, compiler, src], [src, compiler]))
    return out
