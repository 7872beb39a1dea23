# SPDX-License-Identifier: GPL-3.0-or-later
"""An outsider's floods against a server on loopback with its limits as they come, each refused or
held: accounts from one address, a burst of calls, event logs, a box of gifts, and a friend
battle's wait reset through the friends' tags.

usage: hostile_limits.py CASE PORT DATA_FOLDER [DEVICE_ID]
"""

import base64
import datetime
import json
import os
import sys
import urllib.error
import urllib.parse
import urllib.request

CASE, PORT, FOLDER = sys.argv[1], int(sys.argv[2]), sys.argv[3]
BASE = f"http://127.0.0.1:{PORT}"
BUSY = 1123  # what the game answers by offering to try again
TOO_LARGE = 1002
PERMISSION_DENIED = 1102


def call(name, params, ticket="", headers=None):
    """The answer of a call, and its error code or 0."""
    request = urllib.request.Request(
        f"{BASE}/api/{name}", json.dumps(params).encode(), method="POST",
        headers={"Content-Type": "application/json", "X-Session-Ticket": ticket, **(headers or {})})
    try:
        with urllib.request.urlopen(request, timeout=10) as answer:
            return json.load(answer), 0
    except urllib.error.HTTPError as error:
        return None, json.load(error).get("code")


def sign_up(device, headers=None):
    session, code = call("sign_in", {"device_id": device, "create_account": True}, headers=headers)
    return session["ticket"] if session else None, code


def registered(device):
    ticket, code = sign_up(device)
    assert code == 0, f"sign-up refused with {code}"
    call("write_user_data", {"data": {"nickname": "ほたる"}}, ticket)
    return ticket


def old_road(command, fields, ticket):
    """The result code of a form-post command."""
    encode = lambda text: base64.b64encode(str(text).encode()).decode()
    form = urllib.parse.urlencode({encode(k): encode(v) for k, v in {**fields, "token": ticket}.items()})
    request = urllib.request.Request(f"{BASE}/app/{command}/", form.encode(), method="POST")
    with urllib.request.urlopen(request, timeout=10) as answer:
        return json.loads(base64.b64decode(answer.read()))["result"]


def database_bytes():
    files = ["server.db", "server.db-wal"]
    return sum(os.path.getsize(os.path.join(FOLDER, f)) for f in files if os.path.exists(f"{FOLDER}/{f}"))


def accounts():
    """24,000 accounts from one address once took 20 seconds; an untrusted X-Forwarded-For is no
    way around the count."""
    made, refused = 0, []
    for i in range(300):
        spoof = {"X-Forwarded-For": f"198.51.100.{i % 250}"} if i % 2 else {}
        ticket, code = sign_up(f"flood-{i}", spoof)
        made += ticket is not None
        refused += [code] if ticket is None else []
    assert made == 10, f"{made} accounts made"
    assert set(refused) == {BUSY}, f"refused with {set(refused)}"


def burst():
    """A burst well above a whole tutorial's calls, then a steady rate, whatever the calls are."""
    ticket = registered("burst")
    codes = [call("read_server_time" if i % 2 else "no_such_call", {}, ticket)[1] for i in range(2500)]
    taken = sum(code != BUSY for code in codes)
    assert 1500 <= taken < 1700, f"{taken} calls taken"
    assert codes[-1] == BUSY


def event_logs():
    """Event logs once grew the database by 241 MB in 21 seconds."""
    ticket = registered("logger")
    before = database_bytes()
    entry = "x" * 4000
    for _ in range(400):
        params = {"event_name": "movie_log", "content_body": [], "content_body_log": [entry] * 60}
        answer, code = call("execute_function", {"function_name": "update_event_log_list",
                                                 "parameter_json": json.dumps(params)}, ticket)
        assert code == 0 and json.loads(answer["json"])["result"] == 0, code
    grown = database_bytes() - before
    assert grown < 8 << 20, f"the database grew by {grown} bytes for 96 MB of logs"


def gifts():
    """A box of thousands of gifts once filled the record and stopped every write of its player."""
    ticket = registered("gifts")
    gift = lambda i: {"type": "COIN", "title": "x", "id": i, "count": 1,
                      "created_at": "2026-12-30T00:00:00Z"}
    _, code = call("write_user_data", {"data": {"gift": json.dumps({"field": [gift(i) for i in range(5000)]})}}, ticket)
    assert code == TOO_LARGE, f"a request of 5,000 gifts answered {code}"
    for first in range(0, 5000, 1000):
        box = json.dumps({"field": [gift(i) for i in range(first, first + 1000)]})
        _, code = call("write_user_data", {"data": {"gift": box}}, ticket)
        assert code == 0, code
    box = json.loads(call("read_user_data", {"keys": ["gift"]}, ticket)[0]["gift"])["field"]
    assert len(box) == 500 and box[-1]["id"] == 4999, len(box)
    for i in range(15):
        _, code = call("write_user_data", {"data": {f"filler{i}": "x" * 60000}}, ticket)
        assert code == 0, f"write {i} of the player's own answered {code}"


def rematch():
    """A won friend battle once paid again at once, after a reset of the friend's tags."""
    ticket, code = sign_up(sys.argv[4])
    assert code == 0, code
    friends, _ = call("read_friends", {}, ticket)
    now = datetime.datetime.now(datetime.timezone.utc).strftime("%Y-%m-%d %H:%M:%S")
    waiting = [f for f in friends if json.loads(f["tags"][0]).get("pvp_expiry_at", "") > now]
    for friend in friends:
        tags = json.loads(friend["tags"][0])
        tags["pvp_expiry_at"] = "2000-01-01 00:00:00"
        _, code = call("set_friend_tags", {"friend_id": friend["friend_id"], "tags": [json.dumps(tags)]}, ticket)
        assert code == 0, code
    beaten = [f["friend_id"] for f in friends if f in waiting]
    assert beaten, "no friend was beaten"
    for friend_id in beaten:
        code = old_road("pvp_battle_start", {"player_team": 1, "target_id": friend_id, "select_friend_id": ""}, ticket)
        assert code == PERMISSION_DENIED, f"a rematch against {friend_id} answered {code}"


{"accounts": accounts, "burst": burst, "event_logs": event_logs, "gifts": gifts, "rematch": rematch}[CASE]()
