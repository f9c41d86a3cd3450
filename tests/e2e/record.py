# SPDX-FileCopyrightText: 2026 The Quellinor developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Records the sound server's null sink into a WAV file, with its clock.

  record.py FILE [LATENCY_MS]     record until SIGINT or SIGTERM
  record.py place FILE T...       where wall-clock times T fall in FILE (s)

Recording runs parec (16-bit stereo at 44.1 kHz, with --latency-msec
LATENCY_MS when given) and writes what it hands over into FILE as it comes,
and FILE.started once the first samples are in. Each time samples arrive it
notes in FILE.clock the wall-clock time (seconds since the epoch, as bash's
EPOCHREALTIME has it) and how many frames have come so far.

A time T maps to a place in the recording through the arrivals just after
it: each arrival bounds from above when its last frame was taken (it came
no sooner), so T less the lowest of these bounds is where T falls, at most
the time samples wait in the server and in parec (a few ms at 20 ms of
latency) too early. Taken from the arrivals after T alone, the place follows
a recording that lost samples on the way (PipeWire's server dropped about
a tenth of a second at a time on a busy machine, 130 ms in 50 s), where a
single clock for the whole recording drifted by that much.
"""
import bisect
import os
import signal
import subprocess
import sys
import time
import wave

RATE = 44100
CHANNELS = 2
FRAME = 2 * CHANNELS
# How long after T the arrivals that place it come.
WINDOW = 0.25


def record(path, latency):
    command = ["parec", "-d", "null.monitor", "--raw", "--format=s16le",
               f"--rate={RATE}", f"--channels={CHANNELS}"]
    if latency:
        command.append(f"--latency-msec={latency}")
    recorder = subprocess.Popen(command, stdout=subprocess.PIPE)

    def stop(signum, frame):
        recorder.send_signal(signal.SIGINT)

    signal.signal(signal.SIGINT, stop)
    signal.signal(signal.SIGTERM, stop)

    frames = 0
    pending = b""
    with wave.open(path, "wb") as out, open(path + ".clock", "w") as clock:
        out.setnchannels(CHANNELS)
        out.setsampwidth(2)
        out.setframerate(RATE)
        while True:
            data = os.read(recorder.stdout.fileno(), 1 << 16)
            now = time.time()
            if not data:
                break
            pending += data
            whole = len(pending) - len(pending) % FRAME
            if not whole:
                continue
            out.writeframes(pending[:whole])
            pending = pending[whole:]
            if not frames:
                open(path + ".started", "w").close()
            frames += whole // FRAME
            clock.write(f"{now:.6f} {frames}\n")
            clock.flush()
    # parec ends with 0 when stopped; anything else (no server, no sink) is
    # passed on, so that the caller sees the recording failed.
    return max(recorder.wait(), 0)


def load_clock(path):
    """The arrivals noted while recording path: (wall-clock time, frames so far)."""
    with open(path + ".clock") as f:
        return [(float(t), int(n)) for t, n in (line.split() for line in f)]


def place(arrivals, t):
    """Where wall-clock time t falls in the recording, in seconds."""
    times = [a for a, _ in arrivals]
    first = bisect.bisect_left(times, t)
    if first == len(arrivals):  # after the last arrival: the last ones
        chosen = [(a, n) for a, n in arrivals if a >= times[-1] - WINDOW]
    else:
        chosen = [(a, n) for a, n in arrivals[first:] if a <= times[first] + WINDOW]
    return t - min(a - n / RATE for a, n in chosen)


def main():
    if len(sys.argv) >= 3 and sys.argv[1] == "place":
        arrivals = load_clock(sys.argv[2])
        for t in sys.argv[3:]:
            print(f"{place(arrivals, float(t)):.4f}")
    elif len(sys.argv) in (2, 3):
        sys.exit(record(sys.argv[1], sys.argv[2] if len(sys.argv) == 3 else ""))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
