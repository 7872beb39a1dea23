# SPDX-License-Identifier: GPL-3.0-or-later
"""A kill -9 of one of two servers on one database while players write, buy and end battles
through both: nothing that either acknowledged is lost, and nothing is paid twice. The writers go
through the server that is killed; the purchases and the battle ends race through both, so some
of them are cut in the middle. What is left is read through the other server.

usage: kill_one_of_two.py VICTIM_ADDRESS VICTIM_PID SURVIVOR_ADDRESS
"""

import concurrent.futures
import os
import signal
import sys
import threading
import time

from outsider import FIGHTER, Server

VICTIM, SURVIVOR = Server(sys.argv[1]), Server(sys.argv[3])
VICTIM_PID = int(sys.argv[2])
WRITERS = 4
PRICE = 300
ITEMS_PAID_FOR = 100_000  # more than the buyers can buy before the kill
BATTLES = 4
AT_ONCE = 10
SECONDS_BEFORE_KILL = 1.5
PAD = "0" * 500

killed = threading.Event()
failures = []


def check(held, what):
    if not held:
        failures.append(what)


def writer(ticket):
    """Writes a counter through the victim until it dies; the last value that it acknowledged."""
    acknowledged = 0
    for count in range(1, 100_000):
        try:
            _, code = VICTIM.call("write_user_data", {"data": {"count": str(count), "pad": PAD}},
                                  ticket)
        except OSError:
            return acknowledged
        if code:
            return acknowledged
        acknowledged = count


def buyer(ticket, server):
    """Buys through one server until the victim has died, and once more after that; the purchases
    that it acknowledged."""
    bought = 0
    purchase = {"catalog": "item", "item_id": "2", "price": PRICE, "currency": "CO"}
    while True:
        done = killed.is_set()
        try:
            _, code = server.call("purchase_item", purchase, ticket)
        except OSError:
            return bought
        bought += code == 0
        if done:
            return bought


def battle_end(ticket, token, server):
    """The answer of one end, or None when it was cut."""
    try:
        answer, code = server.function(
            "stage_battle_end", {"battle_result": 1, "battle_token": token, "use_item_list": []},
            ticket)
    except OSError:
        return None
    return answer if code == 0 else None


def stage_start(ticket):
    start, code = SURVIVOR.function("stage_battle_start",
                                    {"stage_id": 1, "player_team": 1, "difficulty": 1}, ticket)
    assert code == 0, f"the stage's start answered {code}"
    return start["field"][0]["battle_log"][0]["battle_token"]


def replays(battles):
    """Each fighter's battle's end, sent ten times at once through both servers, one fighter after
    another while the victim dies; the answers that came, by fighter."""
    answers = {}
    with concurrent.futures.ThreadPoolExecutor(AT_ONCE) as pool:
        for ticket, token in battles.items():
            servers = [(VICTIM, SURVIVOR)[i % 2] for i in range(AT_ONCE)]
            got = pool.map(lambda server: battle_end(ticket, token, server), servers)
            answers[ticket] = [answer for answer in got if answer]
            time.sleep(SECONDS_BEFORE_KILL / len(battles))
    return answers


def coins_of(answer):
    return sum(row["coin_free"] for row in answer["field"][0]["reward"])


def main():
    writers = [SURVIVOR.registered(f"writer {n} of {VICTIM_PID}") for n in range(WRITERS)]
    buyer_ticket = SURVIVOR.registered(f"buyer of {VICTIM_PID}")
    _, code = SURVIVOR.call("change_currency",
                            {"currency": "CO", "change": PRICE * ITEMS_PAID_FOR}, buyer_ticket)
    assert code == 0, code
    fighters = [SURVIVOR.registered(f"fighter {n} of {VICTIM_PID}", record=FIGHTER)
                for n in range(BATTLES)]
    battles = {fighter: stage_start(fighter) for fighter in fighters}
    coins_before = {fighter: int(SURVIVOR.record(fighter).get("coin_free", "0"))
                    for fighter in fighters}

    with concurrent.futures.ThreadPoolExecutor(WRITERS + 3) as pool:
        written = [pool.submit(writer, ticket) for ticket in writers]
        bought = [pool.submit(buyer, buyer_ticket, server) for server in (VICTIM, SURVIVOR)]
        ended = pool.submit(replays, battles)
        time.sleep(SECONDS_BEFORE_KILL)
        os.kill(VICTIM_PID, signal.SIGKILL)
        killed.set()
        acknowledged = [each.result() for each in written]
        purchases = sum(each.result() for each in bought)
        answers = ended.result()

    for ticket, count in zip(writers, acknowledged):
        kept = int(SURVIVOR.record(ticket, "count").get("count", "0"))
        check(count > 10, f"only {count} writes before the kill")
        # One more may have been committed whose answer the kill cut.
        check(kept in (count, count + 1), f"acknowledged {count} writes, kept {kept}")

    inventory, code = SURVIVOR.call("read_inventory", {}, buyer_ticket)
    assert code == 0, code
    items = sum(item["count"] for item in inventory["items"])
    check(purchases > 0, "no purchase went through")
    check(purchases <= items <= purchases + 1, f"{purchases} purchases acknowledged, {items} kept")
    check(inventory["currencies"]["CO"] + PRICE * items == PRICE * ITEMS_PAID_FOR,
          f"{items} items left {inventory['currencies']['CO']} coins")

    for fighter, token in battles.items():
        last = battle_end(fighter, token, SURVIVOR)
        check(last is not None, "a battle's end sent again was refused")
        if last is None:
            continue
        check(all(answer == last for answer in answers[fighter]), "a battle's ends answered apart")
        coins = int(SURVIVOR.record(fighter)["coin_free"])
        check(coins_of(last) > 0 and coins == coins_before[fighter] + coins_of(last),
              f"{coins_before[fighter]} coins became {coins} for a win of {coins_of(last)}")

    if failures:
        sys.exit("\n".join(failures))
    print(f"killed after {min(acknowledged)} writes and {purchases} purchases: nothing acknowledged "
          "was lost, nothing paid twice")


main()
