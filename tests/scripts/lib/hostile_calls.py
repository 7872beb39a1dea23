# SPDX-License-Identifier: GPL-3.0-or-later
"""What an outsider sends a server beyond what the game sends, each refused or held: purchases and
battle ends that race or come again, forged and stale tickets, one player's calls on another's
things, paths out of the served folders, deep JSON, huge bodies and heads, and bad UTF-8. After
each, the server still answers a plain call. Given the addresses of several servers on one
database, the calls that race are spread over them, and each must still pay once.

usage: hostile_calls.py ADDRESS...
"""

import concurrent.futures
import json
import socket
import sys
import urllib.parse

from outsider import FIGHTER, INVALID_REQUEST, NOT_AUTHENTICATED, TOO_LARGE, Server

SERVERS = [Server(address) for address in sys.argv[1:]]
SERVER = SERVERS[0]
HOST, PORT = urllib.parse.urlsplit(SERVER.base).hostname, urllib.parse.urlsplit(SERVER.base).port
BATTLE_NOT_FOUND = 1001
SESSIONS_KEPT = 32
AT_ONCE = 10


def at_once(count, work):
    """The results of the work, run by that many threads at the same moment, each given the
    server that it goes through, in turn."""
    with concurrent.futures.ThreadPoolExecutor(count) as pool:
        return list(pool.map(lambda i: work(SERVERS[i % len(SERVERS)]), range(count)))


def still_answers():
    ticket, code = SERVER.sign_up("plain caller")
    assert code == 0, f"a plain sign-in answered {code}"
    _, code = SERVER.call("read_server_time", {}, ticket)
    assert code == 0, f"a plain call answered {code}"


def racing_purchases():
    """Ten purchases at once of what the player can pay for once."""
    ticket = SERVER.registered("buyer")
    _, code = SERVER.call("change_currency", {"currency": "CO", "change": 300}, ticket)
    assert code == 0, code
    purchase = {"catalog": "item", "item_id": "2", "price": 300, "currency": "CO"}
    codes = at_once(AT_ONCE, lambda server: server.call("purchase_item", purchase, ticket)[1])
    assert codes.count(0) == 1, f"the purchases answered {codes}"
    inventory, _ = SERVER.call("read_inventory", {}, ticket)
    assert inventory["currencies"]["CO"] == 0, inventory
    assert [item["count"] for item in inventory["items"]] == [1], inventory


def stage_start(ticket):
    start, code = SERVER.function("stage_battle_start",
                                  {"stage_id": 1, "player_team": 1, "difficulty": 1}, ticket)
    assert code == 0, f"the stage's start answered {code}"
    return start["field"][0]["battle_log"][0]["battle_token"]


def stage_end(ticket, token, server=SERVER):
    return server.function("stage_battle_end",
                           {"battle_result": 1, "battle_token": token, "use_item_list": []}, ticket)


def replayed_battle_ends():
    """A won battle's end sent ten times at once, then again: it pays once, and every answer is
    the first one's."""
    ticket = SERVER.registered("fighter", record=FIGHTER)
    token = stage_start(ticket)
    before = SERVER.record(ticket)
    answers = at_once(AT_ONCE, lambda server: stage_end(ticket, token, server))
    assert all(code == 0 for _, code in answers), [code for _, code in answers]
    assert all(answer == answers[0][0] for answer, _ in answers), "the ends answered differently"
    paid = SERVER.record(ticket)
    coins = sum(row["coin_free"] for row in answers[0][0]["field"][0]["reward"])
    assert coins > 0, "the win paid no coins"
    assert int(paid["coin_free"]) == int(before.get("coin_free", "0")) + coins, \
        f"{before.get('coin_free')} coins became {paid['coin_free']} for a win of {coins}"
    assert stage_end(ticket, token, SERVERS[-1])[0] == answers[0][0], "a replay answered otherwise"
    assert SERVER.record(ticket) == paid, "a replay changed the record"


def forged_and_stale_tickets():
    """A ticket that the server never gave, or one that it gave and has since let go, reaches no
    player; the newest still does."""
    first, _ = SERVER.sign_up("ticket holder")
    SERVER.call("write_user_data", {"data": {"nickname": "ほたる"}}, first)
    player = SERVER.player_id("ticket holder")
    forged = ["", "0" * len(first), first.upper() if first != first.upper() else first.lower(),
              first[:-1], first + "0", player, "' OR '1'='1", "%00"]
    for ticket in forged:
        _, code = SERVER.call("read_user_data", {"keys": []}, ticket)
        assert code == NOT_AUTHENTICATED, f"a forged ticket {ticket!r} answered {code}"
        _, code = SERVER.old_road("infinity_score_all", {"score_type": 2}, ticket)
        assert code != 0, f"the form road took the forged ticket {ticket!r}"
    newest = first
    for _ in range(SESSIONS_KEPT):
        newest, code = SERVER.sign_up("ticket holder")
        assert code == 0, code
    _, code = SERVER.call("read_user_data", {"keys": []}, first)
    assert code == NOT_AUTHENTICATED, f"a stale ticket answered {code}"
    assert SERVER.record(newest, "nickname") == {"nickname": "ほたる"}


def cross_player_calls():
    """One player's ticket reaches his own record and no other's: not another's running battle,
    not another's secrets through his profile, not another's friends' tags."""
    owner = SERVER.registered("owner", "あかり", {**FIGHTER, "support_pwd": "hush-hush-41"})
    stranger = SERVER.registered("stranger", "よるのねこ", FIGHTER)
    owner_id = SERVER.player_id("owner")
    token = stage_start(owner)
    _, code = stage_end(stranger, token)
    assert code == BATTLE_NOT_FOUND, f"another's battle end answered {code}"
    _, code = stage_end(owner, token)
    assert code == 0, f"the owner's own end answered {code} after another's try"

    profile, code = SERVER.call("read_profile", {"player_id": owner_id}, stranger)
    assert code == 0, code
    assert "hush-hush-41" not in json.dumps(profile), "another's profile told his password"
    _, code = SERVER.call("set_friend_tags", {"friend_id": owner_id, "tags": ["{}"]}, stranger)
    assert code != 0, "tags were set for a stranger"
    _, code = SERVER.call("write_user_data", {"data": {"player": owner_id, "coin": "9"}}, stranger)
    record = SERVER.record(owner)
    assert record.get("coin") != "9" and record["support_pwd"] == "hush-hush-41", record


def raw(data, read_seconds=10):
    """The status line and the body of what the server answers to the bytes, as sent."""
    with socket.create_connection((HOST, PORT), timeout=read_seconds) as connection:
        try:
            connection.sendall(data)
        except OSError:
            pass  # refused before it was all sent; the answer may still be there
        answer = b""
        try:
            while piece := connection.recv(65536):
                answer += piece
        except OSError:
            pass
    head, _, body = answer.partition(b"\r\n\r\n")
    return head.split(b"\r\n")[0].decode(errors="replace"), body


def get(path):
    return raw(f"GET {path} HTTP/1.1\r\nHost: {HOST}\r\nConnection: close\r\n\r\n".encode())


def post(path, body, headers=""):
    head = f"POST {path} HTTP/1.1\r\nHost: {HOST}\r\nConnection: close\r\n{headers}"
    return raw(f"{head}Content-Length: {len(body)}\r\n\r\n".encode() + body)


def traversal():
    """No path reaches a file outside the served folders: the build's own files lie two folders up
    from the archives."""
    assert get("/web/none")[0].endswith("404 Not Found")
    paths = ["/web/../../CMakeCache.txt", "/web/%2e%2e/%2e%2e/CMakeCache.txt",
             "/archives/..%2f..%2fCMakeCache.txt", "/web/..\\..\\CMakeCache.txt",
             "/web//etc/passwd", "//etc/passwd", "/web/%2fetc%2fpasswd", "/../../etc/passwd",
             "/web/notice/%00../../../CMakeCache.txt"]
    for path in paths:
        status, body = get(path)
        assert " 200 " not in status + " ", f"{path} answered {status}"
        assert b"CMAKE" not in body and b"root:" not in body, f"{path} answered a file"


def bad_requests():
    """Deep JSON, huge bodies, huge heads and bad UTF-8 are refused, and change nothing."""
    ticket = SERVER.registered("careless", "ほたる")
    ticket_head = f"X-Session-Ticket: {ticket}\r\n"
    deep = [b"[" * 100_000, b'{"data":' * 25_000,
            b'{"data":{"a":' + b"[" * 5000 + b"]" * 5000 + b"}}"]
    for body in deep:
        status, answer = post("/api/write_user_data", body, ticket_head)
        assert json.loads(answer)["code"] == INVALID_REQUEST, f"deep JSON answered {status}"
    for size in (300_000, 8 << 20):
        body = b'{"data":{"a":"' + b"x" * size + b'"}}'
        status, answer = post("/api/write_user_data", body, ticket_head)
        assert not answer or json.loads(answer)["code"] == TOO_LARGE, f"{size} bytes: {status}"
        assert " 200 " not in status + " ", f"a body of {size} bytes answered {status}"
    status, _ = post("/api/read_server_time", b"{}", ticket_head + f"X-Pad: {'a' * 20000}\r\n")
    assert status.endswith("431 Request Header Fields Too Large"), f"a huge head answered {status}"
    status, _ = post("/api/read_server_time", b"{}", "".join(f"X-{i}: a\r\n" for i in range(3000)))
    assert " 200 " not in status + " ", f"3,000 header lines answered {status}"
    bad_texts = [b'{"data":{"a":"\xff"}}', b'{"data":{"\xc3\x28":"1"}}',
                 b'{"data":{"a":"\xed\xa0\x80"}}']
    for body in bad_texts:
        status, answer = post("/api/write_user_data", body, ticket_head)
        assert json.loads(answer)["code"] == INVALID_REQUEST, f"{body!r} answered {status}"
    assert SERVER.record(ticket) == {"nickname": "ほたる"}, "a refused request changed it"


failed = 0
for case in (racing_purchases, replayed_battle_ends, forged_and_stale_tickets, cross_player_calls,
             traversal, bad_requests):
    try:
        case()
        still_answers()
        print(f"held: {case.__name__}")
    except AssertionError as error:
        print(f"FAILED: {case.__name__}: {error}")
        failed += 1
sys.exit(1 if failed else 0)
