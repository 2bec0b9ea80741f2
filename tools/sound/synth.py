"""The instruments of the game's sound: plucked strings, bells, wood blocks, coins and a few noises.

Every voice is additive: a sum of decaying sine partials plus, for the struck ones, a short filtered noise burst.
That keeps the pitch exact and lets plain Python render a minute of music in a few seconds, because the inner
loops are list comprehensions and map() calls that run in C. Noise is drawn from a generator seeded by the note,
so a clip renders to the same samples every time.
"""
import cmath
import math
import operator
import random
import zlib
from array import array
from functools import lru_cache

RATE = 44100
SILENT = 1e-4  # a partial below this amplitude is no longer rendered
NOTE_STEPS = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def freq(pitch) -> float:
    """The frequency of a note name ("A4", "F#5", "Bb3") or of a number given in hertz."""
    if isinstance(pitch, (int, float)):
        return float(pitch)
    name, rest = pitch[0].upper(), pitch[1:]
    if name not in NOTE_STEPS or not rest:
        raise ValueError(f"bad pitch {pitch!r}")
    step = NOTE_STEPS[name]
    while rest and rest[0] in "#b":
        step += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    try:
        octave = int(rest)
    except ValueError:
        raise ValueError(f"bad pitch {pitch!r}") from None
    return 440.0 * 2.0 ** ((step + 12 * (octave - 4)) / 12.0)


def zeros(n: int) -> array:
    return array("f", bytes(4 * n))


def add_into(target: array, signal, offset: int = 0) -> None:
    """Adds signal into target from offset on; what would fall past the end is dropped."""
    end = min(len(target), offset + len(signal))
    if end <= offset:
        return
    count = end - offset
    target[offset:end] = array("f", map(operator.add, target[offset:end], signal[:count]))


def scaled(signal, gain: float) -> array:
    return array("f", map(gain.__mul__, signal))


def partial(n: int, hz: float, amp: float, tau: float, phase: float = 0.0) -> array:
    """A sine that decays exponentially with time constant tau (s), cut where it falls silent."""
    if hz >= RATE * 0.45 or amp <= 0:
        return array("f")
    if tau > 0:
        n = min(n, int(tau * math.log(amp / SILENT) * RATE) + 1)
    if n <= 0:
        return array("f")
    # one complex multiply a sample: the rotation by the pitch and the shrink by the decay together
    step = cmath.exp(complex(-1.0 / (tau * RATE) if tau > 0 else 0.0, 2.0 * math.pi * hz / RATE))
    z = amp * cmath.exp(1j * phase) / step
    return array("f", [(z := z * step).imag for _ in range(n)])


def sum_partials(n: int, parts) -> array:
    out = zeros(n)
    for part in parts:
        add_into(out, part)
    return out


def fade(signal: array, attack: float, release: float) -> array:
    """Linear ramps at both ends, in seconds, so no voice starts or stops with a step."""
    n = len(signal)
    a = min(n, max(1, int(attack * RATE)))
    r = min(n - a, max(1, int(release * RATE)))
    out = array("f", signal)
    out[:a] = array("f", [s * (i / a) for i, s in enumerate(signal[:a])])
    if r > 0:
        out[n - r :] = array("f", [s * ((r - 1 - i) / r) for i, s in enumerate(signal[n - r :])])
    return out


def noise_burst(n: int, seed: int, smooth: float, highpass: float = 0.0, tau: float = 0.0) -> array:
    """White noise through a one-pole low-pass (smooth 0..1, higher is darker) and an optional one-pole
    high-pass, with an exponential decay."""
    rng = random.Random(seed)
    out = array("f", bytes(4 * n))
    low = 0.0
    prev_low = 0.0
    high = 0.0
    keep = 1.0 - smooth
    d = math.exp(-1.0 / (tau * RATE)) if tau > 0 else 1.0
    env = 1.0
    for i in range(n):
        low += keep * (rng.uniform(-1.0, 1.0) - low)
        if highpass > 0:
            high = highpass * (high + low - prev_low)
            prev_low = low
            out[i] = high * env
        else:
            out[i] = low * env
        env *= d
    return out


def seed_of(*values) -> int:
    """A seed that stays the same from run to run (str hashes do not)."""
    return zlib.crc32(repr(tuple(round(v, 4) if isinstance(v, float) else v for v in values)).encode())


# Instruments. Each takes a frequency, a length in seconds and a few shaping options, and returns mono samples
# at unit scale (peaks near 1). Results are cached, since a score plays the same note many times.


@lru_cache(maxsize=None)
def pluck(hz: float, dur: float = 1.5, bright: float = 0.5, decay: float = 1.0) -> array:
    """A plucked silk string: harmonics whose decay shortens with their number, and a soft finger noise."""
    n = int(dur * RATE)
    parts = []
    for k in range(1, 13):
        amp = (1.0 / k**1.6) * (bright ** ((k - 1) * 0.35)) * (1.0 + 0.3 * math.sin(k * 1.7))
        tau = decay * 0.9 / (1.0 + 0.55 * (k - 1) * (1.2 - bright)) * (220.0 / max(hz, 110.0)) ** 0.3
        parts.append(partial(n, hz * k * (1.0 + 0.0004 * k * k), amp, tau, phase=0.3 * k))
    body = sum_partials(n, parts)
    click = noise_burst(min(n, int(0.012 * RATE)), seed_of("pluck", hz), 0.5, 0.0, 0.003)
    add_into(body, scaled(click, 0.15 * bright))
    return fade(body, 0.002, min(0.08, dur * 0.2))


@lru_cache(maxsize=None)
def bell(hz: float, dur: float = 2.5, bright: float = 0.5) -> array:
    """A small bronze bell: a hum below the strike note and inharmonic upper partials that fade first."""
    n = int(dur * RATE)
    modes = ((0.5, 0.25, 1.6), (1.0, 1.0, 1.2), (1.003, 0.5, 1.1), (2.0, 0.45, 0.7), (2.76, 0.35 * bright + 0.1, 0.45),
             (4.07, 0.2 * bright, 0.3), (5.4, 0.14 * bright, 0.2), (6.9, 0.06 * bright, 0.12))
    parts = [partial(n, hz * r, a, tau * (dur / 2.5), phase=i) for i, (r, a, tau) in enumerate(modes)]
    body = sum_partials(n, parts)
    return fade(scaled(body, 0.55), 0.001, min(0.1, dur * 0.2))


@lru_cache(maxsize=None)
def wood(hz: float, dur: float = 0.3, bright: float = 0.5) -> array:
    """A hollow wood block: two or three short modes and a knock of darkened noise."""
    n = int(dur * RATE)
    modes = ((1.0, 1.0, 0.045), (2.31, 0.35 * bright + 0.1, 0.022), (3.93, 0.15 * bright, 0.012))
    body = sum_partials(n, [partial(n, hz * r, a, tau) for r, a, tau in modes])
    knock = noise_burst(min(n, int(0.03 * RATE)), seed_of("wood", hz), 0.75, 0.0, 0.004)
    add_into(body, scaled(knock, 0.5))
    return fade(body, 0.0008, min(0.03, dur * 0.2))


@lru_cache(maxsize=None)
def coin(hz: float, dur: float = 0.5, seed: int = 0) -> array:
    """A small coin struck on another: a bright cluster of inharmonic partials that rings briefly."""
    n = int(dur * RATE)
    rng = random.Random(seed_of("coin", hz, seed))
    modes = ((1.0, 1.0, 0.16), (1.47, 0.6, 0.12), (2.09, 0.5, 0.09), (2.56, 0.35, 0.07), (3.41, 0.2, 0.05))
    parts = [partial(n, hz * r * (1 + rng.uniform(-0.01, 0.01)), a, tau * (dur / 0.5), rng.uniform(0, 6.28))
             for r, a, tau in modes]
    body = sum_partials(n, parts)
    tick = noise_burst(min(n, int(0.006 * RATE)), seed_of("tick", hz, seed), 0.2, 0.6, 0.0015)
    add_into(body, scaled(tick, 0.4))
    return fade(scaled(body, 0.45), 0.0005, min(0.05, dur * 0.2))


@lru_cache(maxsize=None)
def thud(hz: float = 90.0, dur: float = 0.35, bright: float = 0.3) -> array:
    """A muted knock on cloth-covered wood: a low sine that sinks in pitch and a dull noise."""
    n = int(dur * RATE)
    drop = 0.35
    tau = 0.07
    w = 2.0 * math.pi * hz / RATE
    d = 1.0 / (tau * RATE)
    # phase of a sine whose frequency falls from hz*(1+drop) to hz with time constant 0.03 s
    k = 0.03 * RATE
    body = array("f", [math.exp(-d * i) * math.sin(w * (i + drop * k * (1.0 - math.exp(-i / k)))) for i in range(n)])
    muff = noise_burst(min(n, int(0.05 * RATE)), seed_of("thud", hz), 0.92, 0.0, 0.012)
    add_into(body, scaled(muff, 0.6 + bright))
    return fade(body, 0.002, min(0.05, dur * 0.25))


@lru_cache(maxsize=None)
def pad(hz: float, dur: float = 3.0, bright: float = 0.3) -> array:
    """A soft held reed chord tone: a few slightly detuned harmonics with a slow swell."""
    n = int(dur * RATE)
    parts = [
        partial(n, hz, 0.6, 0.0),
        partial(n, hz * 1.0025, 0.4, 0.0, 1.0),
        partial(n, hz * 2.0, 0.18 * (0.5 + bright), 0.0, 2.0),
        partial(n, hz * 3.0, 0.07 * bright, 0.0, 0.5),
    ]
    return fade(sum_partials(n, parts), min(0.6, dur * 0.35), min(0.9, dur * 0.45))


@lru_cache(maxsize=None)
def blip(hz: float, dur: float = 0.12, glide: float = 0.0) -> array:
    """A pure tone with a pitch glide (in octaves over its length), rounded at both ends."""
    n = int(dur * RATE)
    w0 = 2.0 * math.pi * hz / RATE
    g = glide * math.log(2.0) / n if n else 0.0
    # the phase of an exponential glide, integrated in closed form
    if abs(g) > 1e-12:
        body = array("f", [math.sin(w0 * (math.exp(g * i) - 1.0) / g) for i in range(n)])
    else:
        body = array("f", [math.sin(w0 * i) for i in range(n)])
    add_into(body, array("f", [0.25 * s for s in partial(n, hz * 2.0, 1.0, dur * 0.3)]))
    return fade(scaled(body, 0.7), min(0.006, dur * 0.2), min(0.04, dur * 0.4))


@lru_cache(maxsize=None)
def hiss(hz: float = 0.0, dur: float = 0.5, bright: float = 0.5, seed: int = 0, crackle: float = 0.0) -> array:
    """A breath of noise (a whoosh, a sizzle) with a swell up and down; brighter is higher. With crackle (pops a
    second) the noise comes in tiny bursts, as hot oil spits."""
    n = int(dur * RATE)
    raw = noise_burst(n, seed_of("hiss", dur, seed), 0.9 - 0.85 * bright, 0.5 + 0.45 * bright)
    env = array("f", [math.sin(math.pi * i / n) ** 2 for i in range(n)])
    if crackle > 0:
        rng = random.Random(seed_of("crackle", dur, seed))
        pops = zeros(n)
        pop = array("f", [math.exp(-i / (0.004 * RATE)) for i in range(int(0.02 * RATE))])
        for _ in range(int(crackle * dur)):
            add_into(pops, scaled(pop, rng.uniform(0.3, 1.0)), rng.randrange(n))
        env = array("f", map(lambda e, p: e * (0.25 + 2.5 * p), env, pops))
    return array("f", map(operator.mul, raw, env))


INSTRUMENTS = {
    "pluck": pluck,
    "bell": bell,
    "wood": wood,
    "coin": coin,
    "thud": thud,
    "pad": pad,
    "blip": blip,
    "hiss": hiss,
}


def voice(instrument: str, pitch, options: dict) -> array:
    try:
        make = INSTRUMENTS[instrument]
    except KeyError:
        raise ValueError(f"unknown instrument {instrument!r}") from None
    hz = freq(pitch) if pitch is not None else 0.0
    return make(hz, **options)


class Bus:
    """A mono buffer that the voices of one pan position are added into. A looping bus wraps whatever rings past
    its end back over its start, so the last beat flows into the first one; a one-shot bus grows to hold its
    longest voice. Buses are spread over the two channels later, by sox, which does it far faster."""

    def __init__(self, seconds: float, loop: bool = False):
        self.loop = loop
        self.samples = zeros(int(round(seconds * RATE)))

    def add(self, signal: array, start: float, gain: float = 1.0) -> None:
        length = len(self.samples)
        offset = int(round(start * RATE))
        if self.loop:
            offset %= length
        elif offset + len(signal) > length:
            self.samples.extend(zeros(offset + len(signal) - length))
            length = len(self.samples)
        part = scaled(signal, gain)
        at = offset
        while len(part):
            room = length - at
            add_into(self.samples, part[:room], at)
            part = part[room:]
            at = 0
