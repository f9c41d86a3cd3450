#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Quellinor developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""A stranger at a hosted game's door, for network_match.sh.

  stranger.py HOST PORT garbage   sends lines that are no protocol
  stranger.py HOST PORT wrong     answers the challenge with a wrong proof
  stranger.py HOST PORT huge      sends a megabyte without a line feed
  stranger.py HOST PORT flood N   opens N connections and says nothing

Each prints one line, what the host did, and exits 0 when the host stood
firm: garbage and the huge line end the connection, a wrong code is
refused after a delay of at least a second, and the silent connections are
closed by the host within 30 s, none of them ever let in.
"""

import socket
import sys
import time


def connect(host, port):
    s = socket.create_connection((host, port), timeout=30)
    s.settimeout(30)
    return s


def read_line(s):
    data = b""
    while not data.endswith(b"\n"):
        chunk = s.recv(1)
        if not chunk:
            break
        data += chunk
    return data.decode("ascii", "replace").strip()


def closed_by_host(s):
    """Whether the host ends the connection (within the socket's timeout)."""
    try:
        while True:
            if not s.recv(4096):
                return True
    except (ConnectionResetError, BrokenPipeError):
        return True
    except socket.timeout:
        return False


def main(host, port, what, count=0):
    if what == "garbage":
        s = connect(host, port)
        read_line(s)
        s.sendall(b"GET / HTTP/1.0\r\n\x00\xff\xfe rm -rf /\n../../etc/passwd\n")
        ok = closed_by_host(s)
        print("garbage: connection closed" if ok else "garbage: connection left open")
        return 0 if ok else 1
    if what == "wrong":
        s = connect(host, port)
        challenge = read_line(s)
        s.sendall(("quellinor 1 join " + "0" * 32 + " " + "1" * 64 + "\n").encode())
        started = time.monotonic()
        answer = read_line(s)
        waited = time.monotonic() - started
        print(f"wrong code: {challenge.split()[2] if challenge else '?'} then '{answer}' after {waited:.1f} s")
        return 0 if answer == "refused code" and waited >= 1.0 else 1
    if what == "huge":
        s = connect(host, port)
        read_line(s)
        try:
            s.sendall(b"m" * 1_000_000)
        except (ConnectionResetError, BrokenPipeError):
            pass
        ok = closed_by_host(s)
        print("huge line: connection closed" if ok else "huge line: connection left open")
        return 0 if ok else 1
    if what == "flood":
        sockets = []
        for _ in range(count):
            try:
                sockets.append(connect(host, port))
            except OSError:
                pass
        closed = sum(closed_by_host(s) for s in sockets)
        print(f"flood: {len(sockets)} connections made, {closed} closed by the host")
        return 0 if closed == len(sockets) else 1
    return 2


if __name__ == "__main__":
    args = sys.argv[1:]
    sys.exit(main(args[0], int(args[1]), args[2], int(args[3]) if len(args) > 3 else 0))
