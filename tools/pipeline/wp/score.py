"""Scores: the game's music and tonal effects written as plain text.

A score names its tempo, metre and instruments, then its sections, then the
form that strings the sections together. Each section gives its chords and,
for each instrument, either notes or a pattern played over those chords.
docs/sound.md describes the notation; `parse` turns a score into notes in
beats, reporting the line of anything malformed.

    tempo 96              beats a minute
    meter 3               beats a bar
    instrument lead program 8 volume 100 [pan 64] [gate 0.9] [reverb 40] [drums]
    pattern waltz octave 3: 0:1 2 4       one bar, tones of the chord
    section A [like B]
    chords F | Dm | Bb C | F
    lead c5:1 f5 a5 | g5:2 f5:1 | % | ...
    harp @waltz
    end
    form A B A

A note is a pitch (c4 is middle C, "#" and "b" for sharp and flat), a drum
name, a chord tone index (in patterns: 0 the root, 1 the next tone up, -1
the tone below the root), or "r" for a rest; "+" joins notes sounding
together; ":beats" gives its length, which carries on to the next note; a
"!" accents it and "?" plays it softly. "%" repeats the bar before.
"""

import re

NOTE_NAMES = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}

# General MIDI percussion keys by the names the scores use.
DRUMS = {
    "kick": 36, "rim": 37, "snare": 38, "clap": 39, "hat": 42, "pedal": 44, "ohat": 46, "lowtom": 45,
    "tom": 47, "hitom": 50, "crash": 49, "ride": 51, "bell": 53, "tamb": 54, "splash": 55, "cowbell": 56,
    "bongo": 60, "lowbongo": 61, "conga": 63, "vibraslap": 58, "cabasa": 69, "maracas": 70, "whistle": 72,
    "guiro": 73, "longguiro": 74, "claves": 75, "block": 76, "lowblock": 77, "cuica": 79, "mutetriangle": 80,
    "triangle": 81, "shaker": 82, "jingle": 83, "chimes": 84,
}

CHORDS = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11),
          "dim": (0, 3, 6), "sus4": (0, 5, 7), "6": (0, 4, 7, 9), "add9": (0, 4, 7, 14)}

DEFAULT_VELOCITY = 84


class ScoreError(Exception):
    def __init__(self, where, line, message):
        super().__init__(f"{where}:{line}: {message}")


class Instrument:
    def __init__(self, name, program, volume, pan, gate, reverb, drums):
        self.name = name
        self.reverb = reverb
        self.program = program
        self.volume = volume
        self.pan = pan
        self.gate = gate
        self.drums = drums


class Note:
    """One note of the score: its instrument, MIDI key, start and length in beats."""

    def __init__(self, instrument, key, start, length, velocity):
        self.instrument = instrument
        self.key = key
        self.start = start
        self.length = length
        self.velocity = velocity

    def __repr__(self):
        return f"Note({self.instrument}, {self.key}, {self.start}, {self.length}, {self.velocity})"


class Score:
    def __init__(self):
        self.tempo = None
        self.meter = None
        self.instruments = {}
        self.notes = []
        self.bars = 0

    @property
    def beat_seconds(self):
        return 60.0 / self.tempo

    @property
    def seconds(self):
        return self.bars * self.meter * self.beat_seconds


def _chord(symbol, fail):
    m = re.fullmatch(r"([A-G])([#b]?)(.*)", symbol)
    if not m or m.group(3) not in CHORDS:
        fail(f"unknown chord {symbol!r}")
    root = NOTE_NAMES[m.group(1).lower()] + {"#": 1, "b": -1, "": 0}[m.group(2)]
    return root, CHORDS[m.group(3)]


def _chord_tone(chord, octave, index):
    root, steps = chord
    wraps, k = divmod(index, len(steps))
    return 12 * (octave + 1 + wraps) + root + steps[k]


def _pitch(token, fail):
    m = re.fullmatch(r"([a-g])(#|b)?(-?\d)", token)
    if not m:
        fail(f"unknown note {token!r}")
    key = 12 * (int(m.group(3)) + 1) + NOTE_NAMES[m.group(1)] + {"#": 1, "b": -1, None: 0}[m.group(2)]
    if not 0 <= key <= 127:
        fail(f"note {token!r} is out of range")
    return key


def _number(text, fail, what):
    try:
        if "/" in text:
            a, b = text.split("/")
            return float(a) / float(b)
        return float(text)
    except (ValueError, ZeroDivisionError):
        fail(f"{what} {text!r} is not a number")


class _Event:
    """A bar's note before it is placed: keys (or chord tones), start, length, velocity."""

    def __init__(self, parts, start, length, velocity):
        self.parts = parts  # [("key", n)] / [("tone", i)] / [] for a rest
        self.start = start
        self.length = length
        self.velocity = velocity


def _bar(text, fail, drums, meter, whole=True):
    """The events of one bar, with their starts in beats from the bar's start."""
    events, at, length = [], 0.0, 1.0
    for token in text.split():
        velocity = DEFAULT_VELOCITY
        for mark, level in (("!", 112), ("?", 56)):
            if mark in token:
                velocity, token = level, token.replace(mark, "")
        if ":" in token:
            token, dur = token.split(":", 1)
            length = _number(dur, fail, "length")
            if length <= 0:
                fail(f"length {dur!r} must be above zero")
        parts = []
        if token != "r":
            for part in token.split("+"):
                if re.fullmatch(r"-?\d+", part):
                    parts.append(("tone", int(part)))
                elif part in DRUMS and drums:
                    parts.append(("key", DRUMS[part]))
                else:
                    parts.append(("key", _pitch(part, fail)))
        events.append(_Event(parts, at, length, velocity))
        at += length
    if whole and abs(at - meter) > 1e-6:
        fail(f"bar {text.strip()!r} lasts {at:g} beats, not {meter:g}")
    return events


class _Section:
    def __init__(self, name):
        self.name = name
        self.chords = None  # per bar: [(start beat, chord)]
        self.parts = {}     # instrument -> per bar: [_Event] or ("pattern", name)


def parse(text, where="score"):
    score = Score()
    patterns = {}
    sections = {}
    section = None
    form = None
    for number, raw in enumerate(text.splitlines(), 1):
        line = re.sub(r"(^|\s)#.*", "", raw).strip()  # a comment; "f#4" is a note

        def fail(message, number=number):
            raise ScoreError(where, number, message)

        if not line:
            continue
        word, _, rest = line.partition(" ")
        rest = rest.strip()
        if section is not None and word != "end":
            _section_line(score, section, patterns, word, rest, fail)
        elif word == "tempo":
            score.tempo = _number(rest, fail, "tempo")
        elif word == "meter":
            score.meter = _number(rest, fail, "meter")
        elif word == "instrument":
            _instrument(score, rest, fail)
        elif word == "pattern":
            name, _, body = rest.partition(":")
            head = name.split()
            if len(head) != 3 or head[1] != "octave":
                fail("a pattern reads: pattern NAME octave N: notes")
            _need(score.meter, "meter", fail)
            patterns[head[0]] = (int(_number(head[2], fail, "octave")), body, number)
        elif word == "section":
            head = rest.split()
            if not head or (len(head) > 1 and (len(head) != 3 or head[1] != "like")):
                fail("a section reads: section NAME [like OTHER]")
            section = _Section(head[0])
            if len(head) == 3:
                if head[2] not in sections:
                    fail(f"section {head[2]!r} is not defined above")
                base = sections[head[2]]
                section.chords, section.parts = base.chords, dict(base.parts)
        elif word == "end":
            if section is None:
                fail("end without a section")
            _check_section(section, score, fail)
            sections[section.name] = section
            section = None
        elif word == "form":
            form = rest.split()
            for name in form:
                if name not in sections:
                    fail(f"the form names section {name!r}, which is not defined")
        else:
            fail(f"unknown word {word!r}")
    last = len(text.splitlines())
    if section is not None:
        raise ScoreError(where, last, f"section {section.name!r} has no end")
    if not form:
        raise ScoreError(where, last, "the score has no form")
    for name in ("tempo", "meter"):
        if getattr(score, name) is None:
            raise ScoreError(where, last, f"the score has no {name}")
    for name in form:
        _place(score, sections[name], patterns, where)
    return score


def _need(value, name, fail):
    if value is None:
        fail(f"give the {name} before this line")


def _instrument(score, rest, fail):
    words = rest.split()
    if not words:
        fail("an instrument needs a name")
    name, settings = words[0], {"program": 0, "volume": 100, "pan": 64, "gate": 0.92, "reverb": 40,
                              "drums": False}
    i = 1
    while i < len(words):
        key = words[i]
        if key == "drums":
            settings["drums"] = True
            i += 1
            continue
        if key not in settings or i + 1 >= len(words):
            fail(f"instrument {name}: unknown or incomplete setting {key!r}")
        settings[key] = _number(words[i + 1], fail, key)
        i += 2
    for key, top in (("program", 127), ("volume", 127), ("pan", 127), ("reverb", 127)):
        if not 0 <= settings[key] <= top:
            fail(f"instrument {name}: {key} must be 0 to {top}")
        settings[key] = int(settings[key])
    if not 0 < settings["gate"] <= 2:
        fail(f"instrument {name}: gate must be above 0 and at most 2")
    score.instruments[name] = Instrument(name, **settings)


def _bars_of(rest):
    return [b.strip() for b in rest.split("|")]


def _section_line(score, section, patterns, word, rest, fail):
    _need(score.meter, "meter", fail)
    if word == "chords":
        bars = []
        for bar in _bars_of(rest):
            symbols = bar.split()
            if bar == "%" and bars:
                bars.append(bars[-1])
                continue
            if not symbols:
                fail("an empty bar of chords")
            step = score.meter / len(symbols)
            bars.append([(k * step, _chord(s, fail)) for k, s in enumerate(symbols)])
        section.chords = bars
        return
    if word not in score.instruments:
        fail(f"unknown instrument or word {word!r}")
    drums = score.instruments[word].drums
    if rest.startswith("@"):
        name = rest[1:].strip()
        if name not in patterns:
            fail(f"unknown pattern {name!r}")
        section.parts[word] = ("pattern", name)
        return
    bars = []
    for bar in _bars_of(rest):
        if bar == "%":
            if not bars:
                fail("% repeats the bar before, and there is none")
            bars.append(bars[-1])
        else:
            bars.append(_bar(bar, fail, drums, score.meter))
    for events in bars:
        if any(kind == "tone" for e in events for kind, _ in e.parts) and section.chords is None:
            fail("chord tones need the section's chords first")
    section.parts[word] = bars


def _check_section(section, score, fail):
    lengths = {name: len(p) for name, p in section.parts.items() if not isinstance(p, tuple)}
    if section.chords is not None:
        lengths["chords"] = len(section.chords)
    if not lengths:
        fail(f"section {section.name!r} has no bars")
    if len(set(lengths.values())) > 1:
        fail(f"section {section.name!r}: its parts differ in bars ({', '.join(f'{k} {v}' for k, v in lengths.items())})")
    for name, part in section.parts.items():
        if isinstance(part, tuple) and section.chords is None:
            fail(f"section {section.name!r}: {name} plays a pattern but the section has no chords")


def _chord_at(bar_chords, beat):
    current = bar_chords[0]
    for start, chord in bar_chords:
        if start <= beat + 1e-9:
            current = (start, chord)
    return current


def _place(score, section, patterns, where):
    bars = len(section.chords) if section.chords is not None else len(next(iter(section.parts.values())))
    first = score.bars
    for name, part in section.parts.items():
        inst = score.instruments[name]
        for b in range(bars):
            # Drums play their patterns over the whole bar, whatever its chords.
            chords = section.chords[b] if section.chords is not None and not inst.drums else [(0.0, None)]
            if isinstance(part, tuple):
                octave, body, line = patterns[part[1]]
                events = _pattern_events(score, body, chords, octave, inst.drums, where, line)
                octave_of_tones = octave
            else:
                events, octave_of_tones = part[b], 4
            for e in events:
                for kind, value in e.parts:
                    if kind == "tone":
                        _, chord = _chord_at(chords, e.start)
                        key = _chord_tone(chord, octave_of_tones, value)
                    else:
                        key = value
                    start = (first + b) * score.meter + e.start
                    score.notes.append(Note(name, key, start, e.length * inst.gate, e.velocity))
    score.bars += bars


def _pattern_events(score, body, chords, octave, drums, where, line):
    """A pattern over one bar: it starts again at each chord of the bar and is
    cut where the next chord begins."""

    def fail(message):
        raise ScoreError(where, line, message)

    pattern = _bar(body, fail, drums, score.meter, whole=False)
    out = []
    spans = [(start, (chords[k + 1][0] if k + 1 < len(chords) else score.meter)) for k, (start, _) in enumerate(chords)]
    for start, stop in spans:
        for e in pattern:
            if start + e.start >= stop - 1e-9:
                break
            length = min(e.length, stop - start - e.start)
            out.append(_Event(e.parts, start + e.start, length, e.velocity))
    return out
