"""Damaged asset folders: a copy of the built asset root (hard links, so it
costs nothing) with chosen files cut to half, garbled in their middle,
emptied or removed, for the runs that show what a damaged file does.

    with damaged_assets(root, {"xuanze.csb": "cut"}) as assets:
        ...
"""

import contextlib
import os
import shutil
import tempfile

DAMAGES = ("cut", "garbled", "empty", "missing")
GARBLED_BYTES = 1024


def damaged_bytes(data, how):
    """The bytes of a file damaged in that way (None: the file goes)."""
    if how == "cut":
        return data[: len(data) // 2]
    if how == "garbled":
        middle = len(data) // 2
        span = min(GARBLED_BYTES, len(data) - middle)
        noise = bytes((i * 7919 + 13) & 0xFF for i in range(span))
        return data[:middle] + noise + data[middle + span:]
    if how == "empty":
        return b""
    if how == "missing":
        return None
    raise ValueError(how)


@contextlib.contextmanager
def damaged_assets(root, damages):
    """A temporary asset root like `root`, with each file of `damages`
    ({name: how}) damaged."""
    folder = tempfile.mkdtemp(prefix="wp-damaged-")
    copy = os.path.join(folder, "assets")
    try:
        shutil.copytree(root, copy, copy_function=os.link)
        for name, how in damages.items():
            path = os.path.join(copy, name)
            with open(path, "rb") as f:
                data = f.read()
            os.remove(path)  # a link: the built file stays whole
            damaged = damaged_bytes(data, how)
            if damaged is not None:
                with open(path, "wb") as f:
                    f.write(damaged)
        yield copy
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def lines_naming(log_path, name):
    """The lines of a run's log that name the file."""
    with open(log_path, errors="replace") as log:
        return [line.rstrip("\n") for line in log if name in line]
