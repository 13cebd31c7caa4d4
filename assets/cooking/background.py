"""The kitchen's wide background, kept out of the atlas: it is drawn alone
and is as wide as an atlas page."""

from cooking import names as N
from cooking import room
from wp import jobs as wpjobs

ATLAS = None


def jobs(ctx):
    return [wpjobs.picture(N.kKitchenBackground, room.background())]
