# SPDX-License-Identifier: GPL-3.0-or-later
"""Holds 200 slow or idle connections open against a server on loopback while timing plain calls.

Passes when no plain call takes more than a second, and when the server has closed every slow
connection by the end: those that send nothing once they have idled too long, those that trickle
their head or body once their request's time is up.
usage: slow_clients.py PORT
"""

import json
import socket
import sys
import threading
import time

HOST = "127.0.0.1"
PORT = int(sys.argv[1])
SILENT, SLOW_HEAD, SLOW_BODY = 70, 70, 60
TRICKLE_SECONDS = 2.0
RUN_SECONDS = 20.0
CALL_TIMEOUT_SECONDS = 5.0
MOST_SECONDS_A_CALL_MAY_TAKE = 1.0
LEAST_CALLS = 20


def post(path, body, ticket=""):
    """One plain call on a connection of its own: the answer's body and the seconds it took."""
    head = f"POST {path} HTTP/1.1\r\nHost: {HOST}\r\nConnection: close\r\n"
    head += f"X-Session-Ticket: {ticket}\r\n" if ticket else ""
    head += f"Content-Type: application/json\r\nContent-Length: {len(body)}\r\n\r\n"
    started = time.monotonic()
    answer = b""
    try:
        with socket.create_connection((HOST, PORT), timeout=CALL_TIMEOUT_SECONDS) as connection:
            connection.sendall(head.encode() + body)
            while piece := connection.recv(65536):
                answer += piece
    except OSError:
        pass
    return answer.partition(b"\r\n\r\n")[2], time.monotonic() - started


class SlowClient:
    """A connection that sends its pieces one every TRICKLE_SECONDS, the first at once."""

    def __init__(self, pieces):
        self.pieces = list(pieces)
        self.connection = socket.socket()
        self.connection.setblocking(False)
        self.connection.connect_ex((HOST, PORT))
        self.due = time.monotonic()

    def send_when_due(self, now):
        if not self.pieces or now < self.due:
            return
        try:
            self.connection.send(self.pieces[0])
            self.pieces.pop(0)
            self.due = now + TRICKLE_SECONDS
        except (BlockingIOError, InterruptedError):
            pass  # still connecting; tried again later
        except OSError:
            self.pieces = []  # closed by the server

    def closed_by_server(self):
        try:
            while self.connection.recv(65536):
                pass
            return True
        except (BlockingIOError, InterruptedError):
            return False
        except OSError:
            return True


def slow_clients():
    pieces = int(RUN_SECONDS / TRICKLE_SECONDS) + 1
    head = [b"POST /api/read_server_time HTTP/1.1\r\n"]
    head += [b"X-Line-%d: waiting\r\n" % line for line in range(pieces)]
    body = [b"POST /api/read_server_time HTTP/1.1\r\nContent-Length: 100\r\n\r\n"] + [b" "] * pieces
    return (
        [SlowClient([]) for _ in range(SILENT)]
        + [SlowClient(head) for _ in range(SLOW_HEAD)]
        + [SlowClient(body) for _ in range(SLOW_BODY)]
    )


def trickle(clients, until):
    while (now := time.monotonic()) < until:
        for client in clients:
            client.send_when_due(now)
        time.sleep(0.1)


def main():
    session, _ = post("/api/sign_in", b'{"device_id":"plain-caller"}')
    ticket = json.loads(session)["ticket"]
    until = time.monotonic() + RUN_SECONDS
    clients = slow_clients()
    trickler = threading.Thread(target=trickle, args=(clients, until))
    trickler.start()
    durations, unanswered = [], 0
    while time.monotonic() < until:
        answer, seconds = post("/api/read_server_time", b"{}", ticket)
        durations.append(seconds)
        unanswered += b'"utc_ticks"' not in answer
        time.sleep(0.1)
    trickler.join()
    still_open = sum(not client.closed_by_server() for client in clients)

    slowest = max(durations)
    print(f"{len(durations)} plain calls beside {len(clients)} slow connections, "
          f"{unanswered} unanswered; the slowest took {slowest:.3f} s; "
          f"{still_open} slow connections were still open at the end")
    failed = slowest > MOST_SECONDS_A_CALL_MAY_TAKE or len(durations) < LEAST_CALLS
    sys.exit(1 if failed or unanswered or still_open else 0)


main()
