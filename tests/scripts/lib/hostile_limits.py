# SPDX-License-Identifier: GPL-3.0-or-later
"""An outsider's floods and bad records against a server with its limits as they come, each
refused or held: a record that the shared lists cannot read, accounts from one address, a burst of
calls, event logs, a box of gifts, and a friend battle's wait reset through the friends' tags.

usage: hostile_limits.py CASE ADDRESS STORE [LOG | DEVICE_ID]
STORE is the server's SQLite file or its PostgreSQL address, for what no call shows; LOG, the file
of what the server writes on standard error, for the bad record; DEVICE_ID, that of the player who
has won a friend battle, for the rematch.
"""

import datetime
import json
import sys

from outsider import BUSY, INVALID_REQUEST, PERMISSION_DENIED, TOO_LARGE, Server, Store, quoted

CASE, SERVER, STORE = sys.argv[1], Server(sys.argv[2]), Store(sys.argv[3])
GLOBAL_RANKING, FRIENDS_RANKING = 2, 1
EVENT_LOG_BYTES = 100_000


def shared_lists(ticket):
    """The ids in the helper list and the global endless ranking that the player is shown, once
    every shared list that he asks for has answered him."""
    helpers, code = SERVER.function("helper", {}, ticket)
    assert code == 0, f"helper answered {code}"
    _, code = SERVER.function("friend_all", {}, ticket)
    assert code == 0, f"friend_all answered {code}"
    _, code = SERVER.old_road("infinity_score_all", {"score_type": FRIENDS_RANKING}, ticket)
    assert code == 0, f"the friends' ranking answered {code}"
    ranking, code = SERVER.old_road("infinity_score_all", {"score_type": GLOBAL_RANKING}, ticket)
    assert code == 0, f"the global ranking answered {code}"
    ids = lambda answer: {row["player_id"] for row in answer["field"]}
    return ids(helpers), ids(ranking)


def bad_record():
    """One player's level of "abc" once broke the helper list and the global ranking for everyone.
    It is refused now; and one that an earlier version took, still in the tables, is passed over
    by the lists, which log it."""
    good, bad, asker = "good phone", "bad phone", "asking phone"
    for device in (good, bad):
        SERVER.registered(device, record={"level": "7", "profile_unit_id": "11"})
    asking = SERVER.registered(asker)
    ticket, _ = SERVER.sign_up(bad)
    for value in ("abc", "1e3", "-1", " 7", "2147483648"):
        _, code = SERVER.call("write_user_data", {"data": {"level": value, "coin": "5"}}, ticket)
        assert code == INVALID_REQUEST, f"a level of {value!r} answered {code}"
    assert SERVER.record(ticket, "level", "coin") == {"level": "7"}, "a refused write changed"
    good_id, bad_id = SERVER.player_id(good), SERVER.player_id(bad)
    helpers, _ = shared_lists(asking)
    assert {good_id, bad_id} <= helpers, f"the helpers were {helpers}"

    for player, score in ((good_id, 900), (bad_id, 950)):
        STORE.run(f"INSERT INTO endless_best (player, score, number) "
                  f"VALUES ({quoted(player)}, {score}, {score})")
    STORE.run(f"UPDATE user_data SET value = 'abc' "
              f"WHERE player = {quoted(bad_id)} AND key = 'level'")
    STORE.run(f"UPDATE profiles SET level = 'abc' WHERE player = {quoted(bad_id)}")
    helpers, ranking = shared_lists(asking)
    assert good_id in helpers and bad_id not in helpers, f"the helpers were {helpers}"
    assert good_id in ranking and bad_id not in ranking, f"the ranking was {ranking}"
    with open(sys.argv[4], encoding="utf-8") as log:
        assert f"player {bad_id}" in log.read(), "the unreadable record was not logged"


def accounts():
    """24,000 accounts from one address once took 20 seconds; an untrusted X-Forwarded-For is no
    way around the count."""
    made, refused = 0, []
    for i in range(300):
        spoof = {"X-Forwarded-For": f"198.51.100.{i % 250}"} if i % 2 else {}
        ticket, code = SERVER.sign_up(f"flood-{i}", spoof)
        made += ticket is not None
        refused += [code] if ticket is None else []
    assert made == 10, f"{made} accounts made"
    assert set(refused) == {BUSY}, f"refused with {set(refused)}"


def burst():
    """A burst well above a whole tutorial's calls, then a steady rate, whatever the calls are."""
    ticket = SERVER.registered("burst")
    codes = [SERVER.call("read_server_time" if i % 2 else "no_such_call", {}, ticket)[1]
             for i in range(2500)]
    taken = sum(code != BUSY for code in codes)
    assert 1500 <= taken < 1700, f"{taken} calls taken"
    assert codes[-1] == BUSY


def event_logs():
    """Event logs once grew the database by 241 MB in 21 seconds. The server is given a day's
    quota of EVENT_LOG_BYTES, below what the entries that a player keeps would hold."""
    ticket = SERVER.registered("logger")
    before = STORE.size()
    entry = "x" * 4000
    for _ in range(400):
        params = {"event_name": "movie_log", "content_body": [], "content_body_log": [entry] * 60}
        _, code = SERVER.function("update_event_log_list", params, ticket)
        assert code == 0, code
    grown = STORE.size() - before
    assert grown < 8 << 20, f"the database grew by {grown} bytes for 96 MB of logs"
    kept = STORE.rows("SELECT count(*) FROM shared_records WHERE collection = 'event_log'")
    most = EVENT_LOG_BYTES // (len(entry) + len("movie_log"))
    assert int(kept[0][0]) <= most, f"{kept[0][0]} entries were kept, beyond the day's {most}"


def gifts():
    """A box of thousands of gifts once filled the record and stopped every write of its player."""
    ticket = SERVER.registered("gifts")
    gift = lambda i: {"type": "COIN", "title": "x", "id": i, "count": 1,
                      "created_at": "2026-12-30T00:00:00Z"}
    box = lambda first, count: json.dumps({"field": [gift(i) for i in range(first, first + count)]})
    _, code = SERVER.call("write_user_data", {"data": {"gift": box(0, 5000)}}, ticket)
    assert code == TOO_LARGE, f"a request of 5,000 gifts answered {code}"
    for first in range(0, 5000, 1000):
        _, code = SERVER.call("write_user_data", {"data": {"gift": box(first, 1000)}}, ticket)
        assert code == 0, code
    kept = json.loads(SERVER.record(ticket, "gift")["gift"])["field"]
    assert len(kept) == 500 and kept[-1]["id"] == 4999, len(kept)
    # The game's listing of the box reads it whole and writes back what has not waited too long.
    listing = {"data": {"gift": json.dumps({"field": kept})}}
    _, code = SERVER.call("write_user_data", listing, ticket)
    assert code == 0, f"the listed box was refused with {code}"
    listed = json.loads(SERVER.record(ticket, "gift")["gift"])["field"]
    assert listed == kept, f"the box listed {len(listed)} of {len(kept)} gifts"
    for i in range(15):
        _, code = SERVER.call("write_user_data", {"data": {f"filler{i}": "x" * 60000}}, ticket)
        assert code == 0, f"write {i} of the player's own answered {code}"


def reset_waits(ticket):
    """Resets the wait of every friend in the tags, as a client may; gives the friends that were
    waited for."""
    friends, _ = SERVER.call("read_friends", {}, ticket)
    now = datetime.datetime.now(datetime.timezone.utc).strftime("%Y-%m-%d %H:%M:%S")
    waiting = [f["friend_id"] for f in friends
               if json.loads(f["tags"][0]).get("pvp_expiry_at", "") > now]
    for friend in friends:
        tags = json.loads(friend["tags"][0])
        tags["pvp_expiry_at"] = "2000-01-01 00:00:00"
        reset = {"friend_id": friend["friend_id"], "tags": [json.dumps(tags)]}
        _, code = SERVER.call("set_friend_tags", reset, ticket)
        assert code == 0, code
    return waiting


def rematch():
    """A won friend battle once paid again at once, after a reset of the friend's tags."""
    ticket, code = SERVER.sign_up(sys.argv[4])
    assert code == 0, code
    beaten = reset_waits(ticket)
    assert beaten, "no friend was beaten"
    for friend_id in beaten:
        _, code = SERVER.old_road("pvp_battle_start", {"player_team": 1, "target_id": friend_id,
                                                       "select_friend_id": ""}, ticket)
        assert code == PERMISSION_DENIED, f"a rematch against {friend_id} answered {code}"


{"bad_record": bad_record, "accounts": accounts, "burst": burst, "event_logs": event_logs,
 "gifts": gifts, "rematch": rematch}[CASE]()
