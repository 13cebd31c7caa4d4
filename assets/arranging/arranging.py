"""The party room: every picture and layout of its decorating mode."""

from wp import jobs as wpjobs
from wp.svg import Canvas

from arranging import decorations, layouts, scenery, ui
from arranging import names as N


def table_picture():
    kind = layouts.TABLE_KIND
    c = Canvas(*kind.size)
    scenery.table(c, *kind.foot)
    return c


def jobs(ctx):
    out = [wpjobs.picture(N.kPartyTable, table_picture())]
    for part in (scenery, decorations, ui):
        out += part.jobs_for(wpjobs.picture)
    out += [wpjobs.layout(name, layouts.source(name)) for name in layouts.LAYOUTS]
    return out
