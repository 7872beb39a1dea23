# SPDX-License-Identifier: GPL-3.0-or-later
"""What an outsider's scripts against a server on loopback share: its calls as any HTTP client
would make them, and a look into the store behind it, a SQLite file or a PostgreSQL database, for
what no call shows."""

import base64
import json
import os
import sqlite3
import subprocess
import urllib.error
import urllib.parse
import urllib.request

INVALID_REQUEST = 1000
TOO_LARGE = 1002
UNKNOWN_CALL = 1004
NOT_AUTHENTICATED = 1074
BUSY = 1123  # what the game answers by offering to try again
PERMISSION_DENIED = 1102


def code_of(error):
    """The error code of a refused call, or its HTTP status where the server could not tell it."""
    body = error.read()
    try:
        return json.loads(body)["code"]
    except (ValueError, KeyError):
        return f"HTTP {error.code}"


class Server:
    """One server process, by its address."""

    def __init__(self, address):
        self.base = address.rstrip("/")

    def call(self, name, params, ticket="", headers=None):
        """The answer of a call, and its error code or 0."""
        body = params if isinstance(params, bytes) else json.dumps(params).encode()
        request = urllib.request.Request(
            f"{self.base}/api/{name}", body, method="POST",
            headers={"Content-Type": "application/json", "X-Session-Ticket": ticket,
                     **(headers or {})})
        try:
            with urllib.request.urlopen(request, timeout=30) as answer:
                return json.load(answer), 0
        except urllib.error.HTTPError as error:
            return None, code_of(error)

    def function(self, name, params, ticket):
        """The answer of a cloud function, and its result code or the call's error code."""
        answer, code = self.call("execute_function",
                                 {"function_name": name, "parameter_json": json.dumps(params)},
                                 ticket)
        if code:
            return None, code
        answer = json.loads(answer["json"])
        return answer, answer["result"]

    def old_road(self, command, fields, ticket):
        """The answer of a form-post command, and its result code."""
        encode = lambda text: base64.b64encode(str(text).encode()).decode()
        form = urllib.parse.urlencode(
            {encode(k): encode(v) for k, v in {**fields, "token": ticket}.items()})
        request = urllib.request.Request(f"{self.base}/app/{command}/", form.encode(),
                                         method="POST")
        try:
            with urllib.request.urlopen(request, timeout=30) as answer:
                answer = json.loads(base64.b64decode(answer.read()))
                return answer, answer["result"]
        except urllib.error.HTTPError as error:
            return None, code_of(error)

    def sign_up(self, device, headers=None):
        """The device's ticket, made with its account the first time, and the error code or 0."""
        session, code = self.call("sign_in", {"device_id": device, "create_account": True},
                                  headers=headers)
        return (session["ticket"], 0) if session else (None, code)

    def player_id(self, device):
        session, code = self.call("sign_in", {"device_id": device})
        assert code == 0, f"{device} cannot sign in: {code}"
        return session["player_id"]

    def registered(self, device, nickname="ほたる", record=None):
        """The ticket of a player who has named himself, with the record given."""
        ticket, code = self.sign_up(device)
        assert code == 0, f"sign-up refused with {code}"
        _, code = self.call("write_user_data", {"data": {"nickname": nickname, **(record or {})}},
                            ticket)
        assert code == 0, f"the record was refused with {code}"
        return ticket

    def record(self, ticket, *keys):
        answer, code = self.call("read_user_data", {"keys": list(keys)}, ticket)
        assert code == 0, code
        return answer


# A player past the tutorial with one strong unit in his first team, who may fight the first stage
# and friend battles.
FIGHTER = {
    "tutorial_step": "85", "level": "20", "stage_id": "2", "heart": "5",
    "unit": json.dumps({"field": [{"unit_id": 1, "level": 20, "exp": 0, "sc_count": 0, "id": 1}]}),
    "team": json.dumps({"field": [{"team_id": 1, "leader_slot": 1, "slot": [1, 0, 0, 0, 0]}]}),
}


class Store:
    """The server's database, for what an operator could see in it or change from outside: a
    SQLite file, or a PostgreSQL address, which psql reaches."""

    def __init__(self, where):
        self.where = where
        self.postgresql = where.startswith("postgresql://")

    def rows(self, sql):
        if self.postgresql:
            out = subprocess.run(["psql", "-qAtX", "-F", "\t", "-v", "ON_ERROR_STOP=1",
                                  self.where, "-c", sql],
                                 check=True, capture_output=True, text=True).stdout
            return [line.split("\t") for line in out.splitlines()]
        with sqlite3.connect(self.where) as database:
            return [[str(value) for value in row] for row in database.execute(sql)]

    def run(self, sql):
        if self.postgresql:
            self.rows(sql)
            return
        database = sqlite3.connect(self.where)
        database.executescript(sql)
        database.commit()
        database.close()

    def size(self):
        """The bytes that the database takes on disk."""
        if self.postgresql:
            return int(self.rows("SELECT pg_database_size(current_database())")[0][0])
        files = [self.where, self.where + "-wal"]
        return sum(os.path.getsize(file) for file in files if os.path.exists(file))


def quoted(text):
    """A literal for SQL, of a text that a script made."""
    return "'" + text.replace("'", "''") + "'"
