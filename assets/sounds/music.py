"""The five music tracks: composed scores (scores/*.score, notation in
docs/sound.md) played on the General MIDI soundfont, each a loop whose
last notes ring on into its start."""

import os

from sounds import names as N
from wp import fluid
from wp import jobs as wpjobs

SCORES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "scores")

TRACKS = {
    N.kTitleMusic: "start.score",           # a magical welcome: a waltz on the celesta
    N.kSelectionMusic: "xuanze.score",      # a cheerful walk: marimba and guitar
    N.kYardMusic: "clearing.score",         # busy work: xylophone and plucked strings
    N.kKitchenMusic: "cooking.score",       # light cooking: vibraphone and wood blocks
    N.kPartyMusic: "buzhifangjian.score",   # a festive party: brass and a dance beat
}


def track(score_file):
    return fluid.play(os.path.join(SCORES, score_file), looped=True)


def jobs(ctx):
    return [wpjobs.sound(name, track, score_file, music=True, inputs=[os.path.join(SCORES, score_file)], cost=10)
            for name, score_file in TRACKS.items()]
