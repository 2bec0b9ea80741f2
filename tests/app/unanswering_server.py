#!/usr/bin/env python3
"""A game server that takes every connection and never answers.

    unanswering_server.py OPEN_FILE

Prints its port, then holds each connection open until the client lets it go, and keeps in OPEN_FILE the number
of connections it holds, so that a test can wait for a request to be in flight.
"""
import os
import socket
import sys
import threading

count_file = sys.argv[1]
lock = threading.Lock()
held = 0


def note(change):
    global held
    with lock:
        held += change
        with open(count_file + ".new", "w") as out:
            out.write(f"{held}\n")
        os.replace(count_file + ".new", count_file)


def swallow(connection):
    with connection:
        while connection.recv(65536):
            pass
    note(-1)


listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
listener.bind(("127.0.0.1", 0))
listener.listen(64)
note(0)
print(listener.getsockname()[1], flush=True)
while True:
    connection, _ = listener.accept()
    note(1)
    threading.Thread(target=swallow, args=(connection,), daemon=True).start()
