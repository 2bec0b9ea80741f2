#!/usr/bin/env python3
"""A game server that takes every connection and never answers: prints its port, then holds each socket open."""
import socket
import sys
import threading

listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
listener.bind(("127.0.0.1", 0))
listener.listen(64)
print(listener.getsockname()[1], flush=True)
held = []


def swallow(connection):
    while connection.recv(65536):
        pass


while True:
    connection, _ = listener.accept()
    held.append(connection)
    threading.Thread(target=swallow, args=(connection,), daemon=True).start()
