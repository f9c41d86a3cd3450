# SPDX-FileCopyrightText: 2026 The Quellinor developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads a 16-bit WAV recording of the sound server's monitor.

  audio.py onsets FILE        the times (s) at which a sound starts after silence
  audio.py silence FILE A B   the longest stretch of silence (ms) between A and B s

A sound starts where a 5 ms window rises above a clear level after at least
40 ms of quiet, however it climbs in between: a new effect that cuts one still playing is not told apart, so
the recordings space their effects beyond the longest effect's length. Silence
is what a player leaves when it stops feeding the server: samples within a few
steps of zero, far below anything the music holds.
"""
import array
import sys
import wave

WINDOW = 0.005
LOUD = 0.05 * 32768
QUIET = 0.005 * 32768
QUIET_BEFORE = 0.040
SILENT = 8  # steps of 1 / 32768


def samples(path):
    with wave.open(path, "rb") as f:
        if f.getsampwidth() != 2:
            sys.exit(f"{path}: not 16-bit")
        rate, channels = f.getframerate(), f.getnchannels()
        data = array.array("h", f.readframes(f.getnframes()))
    if sys.byteorder != "little":
        data.byteswap()
    return data, rate, channels


def onsets(path):
    data, rate, channels = samples(path)
    step = int(WINDOW * rate) * channels
    needed = int(QUIET_BEFORE / WINDOW)
    quiet_run, armed, found = 0, False, []
    for start in range(0, len(data) - step + 1, step):
        peak = max(abs(v) for v in data[start:start + step])
        quiet_run = quiet_run + 1 if peak < QUIET else 0
        armed = armed or quiet_run >= needed
        if armed and peak >= LOUD:
            found.append(start / channels / rate)
            armed = False
    return found


def longest_silence(path, begin, end):
    data, rate, channels = samples(path)
    first = int(begin * rate) * channels
    last = min(len(data), int(end * rate) * channels)
    longest = run = 0
    for i in range(first, last, channels):
        if all(abs(data[i + c]) <= SILENT for c in range(channels)):
            run += 1
            longest = max(longest, run)
        else:
            run = 0
    return 1000.0 * longest / rate


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "onsets":
        for t in onsets(sys.argv[2]):
            print(f"{t:.3f}")
    elif len(sys.argv) == 5 and sys.argv[1] == "silence":
        print(f"{longest_silence(sys.argv[2], float(sys.argv[3]), float(sys.argv[4])):.1f}")
    else:
        sys.exit(__doc__)
