"""How loud each kind of clip is made, as the mean square of its loudest tenth of a second (dBFS), and the
highest peak any clip may reach. Effects sit a little under the music's loudest moments, so a merge or a coin
is heard over the tune without jumping out of it."""

LEVELS = {
    "music": -17.0,
    "effect": -19.0,
    "peak": -1.0,
    "quality": 5,  # Vorbis quality, 0 to 10
}
