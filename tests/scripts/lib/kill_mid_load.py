# SPDX-License-Identifier: GPL-3.0-or-later
"""Kills lantern-lane-server with SIGKILL while players write through it, starts it again, and
checks that the SQLite file and its copy are whole and that every write that it acknowledged is
there. A kill lands at a random moment, in the middle of a checkpoint (seen in the log's index:
pages of the log that a checkpoint began to move into the file and has not yet finished), in the
middle of the copy that each start makes in the background, in the middle of the copy of a clean
end, or as a start looks the file over. With --power-cut, each kill is played as a power cut too:
of the writes that the server had not synced, only those up to a moment chosen at random are kept,
or any of them, as a disk whose cache writes back in an order of its own may keep.
With --disk, the folder is a small file system that fills up while the players write and then has
room again."""

import argparse
import glob
import http.client
import json
import mmap
import os
import random
import re
import select
import shutil
import signal
import sqlite3
import struct
import subprocess
import sys
import tempfile
import threading
import time

# Where the write-ahead log's index keeps how far a checkpoint has come: the pages that it has
# moved into the file, and those that it has begun to move.
BACKFILLED = 96
BACKFILL_BEGUN = 128
SERVER_OPTIONS = ["--accounts-per-address", "0", "--call-burst", "0", "--calls-per-minute", "0",
                  "--log-level", "debug", "--seed", "1"]
DISK_FULL = 1124
# What a server that has begun its clean end answers a call, which it does not make.
STOPPING = "HTTP 503"
PAD_KEYS = 14
PAD_BYTES = 60 * 1024


class Trouble(Exception):
    """What the run found broken."""


class Client:
    """A kept-open connection to the server, made again when it drops."""

    def __init__(self, port):
        self.port = port
        self.connection = None

    def call(self, name, params, ticket=""):
        """The answer and 0, or None and the error code, or None and -1 when nothing answered."""
        body = json.dumps(params).encode()
        headers = {"Content-Type": "application/json", "X-Session-Ticket": ticket}
        try:
            if self.connection is None:
                self.connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=30)
            self.connection.request("POST", f"/api/{name}", body, headers)
            answer = self.connection.getresponse()
            text = answer.read()
            if answer.getheader("connection", "").lower() == "close":
                self.close()
        except (OSError, http.client.HTTPException):
            self.close()
            return None, -1
        if answer.status == 200:
            return json.loads(text), 0
        try:
            return None, json.loads(text)["code"]
        except (ValueError, KeyError):
            return None, f"HTTP {answer.status}"

    def close(self):
        if self.connection is not None:
            self.connection.close()
        self.connection = None


class Server:
    """One lantern-lane-server process on the folder, started again after each kill."""

    def __init__(self, build, folder, log):
        self.build = build
        self.folder = folder
        self.log = log
        self.process = None
        self.port = None
        self.power_cut = None

    @property
    def database(self):
        return os.path.join(self.folder, "server.db")

    def spawn(self):
        """Starts the process, which then looks over the file and makes it ready."""
        environment = dict(os.environ)
        if self.power_cut:
            # A sanitized server finds the library before its own runtime, which is no fault.
            sanitizer = os.environ.get("ASAN_OPTIONS", "") + ":verify_asan_link_order=0"
            environment.update(LD_PRELOAD=self.power_cut, POWER_CUT_FOLDER=self.folder,
                               ASAN_OPTIONS=sanitizer)
        with open(self.log, "a") as log:
            self.process = subprocess.Popen(
                [os.path.join(self.build, "lantern-lane-server"), "--data-dir", self.folder,
                 "--listen", "127.0.0.1:0", *SERVER_OPTIONS],
                stdout=subprocess.PIPE, stderr=log, text=True, env=environment)

    def start(self):
        self.spawn()
        greeting = self.process.stdout.readline()
        if not greeting:
            raise Trouble(f"the server did not start: {tail(self.log)}")
        self.port = int(greeting.rsplit(":", 1)[1])

    def kill(self):
        self.process.send_signal(signal.SIGKILL)
        self.process.wait()

    def stop(self):
        self.process.send_signal(signal.SIGTERM)
        if self.process.wait(timeout=60) != 0:
            raise Trouble(f"a clean end failed: {tail(self.log)}")

    def drafts(self):
        return glob.glob(os.path.join(self.folder, "server.db.*new*"))


class LoadTool:
    """lantern-lane-load's clients playing their whole session beside the writers, so that every
    kind of write that the game makes meets the kills; they are not counted."""

    PLAYERS = 100

    def __init__(self, build, clients):
        self.program = os.path.join(build, "lantern-lane-load")
        self.clients = clients
        self.process = None

    def register(self, server):
        subprocess.run([self.program, "--server", f"http://127.0.0.1:{server.port}", "--players",
                        str(self.PLAYERS), "--clients", "1", "--seconds", "1"],
                       check=True, capture_output=True)

    def begin(self, server):
        if self.clients:
            self.process = subprocess.Popen(
                [self.program, "--server", f"http://127.0.0.1:{server.port}", "--registered",
                 "--players", str(self.PLAYERS), "--clients", str(self.clients), "--seconds",
                 "600", "--pause", "0"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def end(self):
        if self.process:
            self.process.kill()
            self.process.wait()
        self.process = None


def tail(path, lines=8):
    with open(path, errors="replace") as text:
        return "".join(text.readlines()[-lines:])


class Players:
    """Players who each write, one call after another, a count that goes up and the coins that
    grow with it, and remember the last of each that the server acknowledged."""

    def __init__(self, server, count):
        self.server = server
        self.players = []
        self.going = threading.Event()
        self.threads = []
        client = Client(server.port)
        for number in range(count):
            session, code = client.call("sign_in", {"device_id": f"writer {number}",
                                                    "create_account": True})
            if code:
                raise Trouble(f"sign-in refused with {code}")
            self.players.append({"ticket": session["ticket"], "refused": 0,
                                 "count": {"acknowledged": 0, "unanswered": 0},
                                 "coins": {"acknowledged": 0, "unanswered": 0}})
        client.close()

    def write(self, player, client, dice):
        """One write of each; false once the server is gone."""
        pad = {f"pad{dice.randrange(PAD_KEYS)}": "x" * dice.randrange(PAD_BYTES // 2, PAD_BYTES)}
        count = player["count"]["acknowledged"] + 1
        calls = (("count", "write_user_data", {"data": {"count": str(count), **pad}}),
                 ("coins", "change_currency", {"currency": "CO", "change": 1}))
        for name, call, params in calls:
            _, code = client.call(call, params, player["ticket"])
            if code == -1:
                player[name]["unanswered"] += 1
                return False
            if code == 0:
                player[name]["acknowledged"] = count if name == "count" else (
                    player[name]["acknowledged"] + 1)
            elif code == DISK_FULL:
                player["refused"] += 1
            elif code == STOPPING:
                return False
            else:
                raise Trouble(f"{call} was refused with {code}")
        return self.read(player, client)

    def read(self, player, client):
        """A read, beside the writes of the others, sees the player's own acknowledged write."""
        record, code = client.call("read_user_data", {"keys": ["count"]}, player["ticket"])
        if code in (-1, STOPPING):
            return False
        if code:
            raise Trouble(f"read_user_data was refused with {code}")
        if int(record.get("count", "0")) < player["count"]["acknowledged"]:
            raise Trouble(f"a read saw {record.get('count')} after "
                          f"{player['count']['acknowledged']} was acknowledged")
        return True

    def play(self, player, seed):
        dice = random.Random(seed)
        client = Client(self.server.port)
        try:
            while self.going.is_set() and self.write(player, client, dice):
                pass
        except Trouble as trouble:
            player["trouble"] = str(trouble)
        client.close()

    def begin(self, seed):
        self.going.set()
        self.threads = [threading.Thread(target=self.play, args=(player, seed * 1000 + number),
                                         daemon=True)
                        for number, player in enumerate(self.players)]
        for thread in self.threads:
            thread.start()

    def end(self):
        self.going.clear()
        for thread in self.threads:
            thread.join()
        for player in self.players:
            if "trouble" in player:
                raise Trouble(player.pop("trouble"))

    def check(self):
        """That the server holds every write that it acknowledged, and no more than those and
        the ones left unanswered at a kill; what it holds is what the player goes on from."""
        client = Client(self.server.port)
        for number, player in enumerate(self.players):
            record, code = client.call("read_user_data", {"keys": ["count"]}, player["ticket"])
            inventory, code2 = client.call("read_inventory", {}, player["ticket"])
            if code or code2:
                raise Trouble(f"player {number} cannot be read: {code} {code2}")
            kept = {"count": int(record.get("count", "0")),
                    "coins": inventory["currencies"].get("CO", 0)}
            for name, writes in player.items():
                if name not in kept:
                    continue
                least = writes["acknowledged"]
                if not least <= kept[name] <= least + writes["unanswered"]:
                    raise Trouble(f"player {number}: {name} acknowledged {least}, "
                                  f"{writes['unanswered']} unanswered, kept {kept[name]}")
                player[name] = {"acknowledged": kept[name], "unanswered": 0}
        client.close()

    def refused(self):
        return sum(player["refused"] for player in self.players)

    def writes(self):
        return sum(p["count"]["acknowledged"] + p["coins"]["acknowledged"] for p in self.players)


def integrity(files, label):
    """PRAGMA integrity_check of a database as the kill left it, on a copy of its files, so that
    the server still meets the kill's files when it starts again."""
    scratch = tempfile.mkdtemp()
    try:
        copy = os.path.join(scratch, "check.db")
        for suffix in ("", "-wal"):
            if os.path.exists(files + suffix):
                shutil.copyfile(files + suffix, copy + suffix)
        database = sqlite3.connect(copy)
        result = database.execute("PRAGMA integrity_check").fetchall()
        database.close()
    finally:
        shutil.rmtree(scratch)
    if result != [("ok",)]:
        raise Trouble(f"{label} is damaged: {str(result)[:400]}")


def checkpoint_begun(database):
    """Whether a checkpoint has begun to move pages of the log into the file and not finished."""
    try:
        with open(database + "-shm", "rb") as index:
            view = mmap.mmap(index.fileno(), 136, access=mmap.ACCESS_READ)
    except (OSError, ValueError):
        return False
    backfilled = struct.unpack_from("=I", view, BACKFILLED)[0]
    begun = struct.unpack_from("=I", view, BACKFILL_BEGUN)[0]
    view.close()
    return begun > backfilled


def cut_power(database, dice):
    """Leaves the files as a power cut at the kill would: of the writes since each file was last
    synced, which the server's own notes hold, only some; gives how many of how many went. The index of the log is memory that the next start makes again."""
    lost = noted = 0
    for path in (database, database + "-wal"):
        if not os.path.exists(path + ".unsynced"):
            continue
        with open(path + ".unsynced", "rb") as notes:
            records = list(unsynced_writes(notes.read()))
        os.remove(path + ".unsynced")
        # A log that the last connection moved into the file and then removed is gone for good.
        if not os.path.exists(path):
            continue
        # A disk keeps what it was given in order, up to the cut, or, with a cache that writes
        # back in an order of its own, any of it.
        if dice.random() < 0.5:
            kept = records[:dice.randint(0, len(records))]
        else:
            share = dice.random()
            kept = [record for record in records if dice.random() < share]
        with open(path, "r+b") as file:
            for kind, at, old_size, old, new in reversed(records):
                file.seek(at)
                file.write(old)
                file.truncate(old_size)
            for kind, at, old_size, old, new in kept:
                if kind == b"W":
                    file.seek(at)
                    file.write(new)
                else:
                    file.truncate(at)
        lost += len(records) - len(kept)
        noted += len(records)
    if os.path.exists(database + "-shm"):
        os.remove(database + "-shm")
    return lost, noted


def unsynced_writes(notes):
    """The writes in the notes, each whole; one that the kill cut short was not made."""
    at = 0
    while at + 33 <= len(notes):
        kind = notes[at:at + 1]
        offset, old_size, old_count, count = struct.unpack_from("=qqqq", notes, at + 1)
        end = at + 33 + old_count + count
        if notes[end:end + 4] != b"END.":
            return
        yield kind, offset, old_size, notes[at + 33:at + 33 + old_count], \
            notes[at + 33 + old_count:end]
        at = end + 4


class SmallDisk:
    """A file system of its own for the server's folder, which a filler file fills up."""

    def __init__(self, folder, megabytes):
        self.folder = folder
        os.makedirs(folder)
        mounted = subprocess.run(["mount", "-t", "tmpfs", "-o", f"size={megabytes}m", "tmpfs",
                                  folder], capture_output=True)
        if mounted.returncode != 0:
            raise Skipped("no small file system can be mounted here")
        self.filler = os.path.join(folder, "filler")

    def fill(self, leave):
        """Fills it up, then leaves the bytes given free."""
        for block in (1 << 20, 4096):
            with open(self.filler, "ab", buffering=0) as filler:
                try:
                    while filler.write(b"\0" * block) == block:
                        pass
                except OSError:
                    pass
        size = os.path.getsize(self.filler)
        os.truncate(self.filler, max(0, size - leave))

    def make_room(self):
        if os.path.exists(self.filler):
            os.remove(self.filler)

    def unmount(self):
        if subprocess.run(["umount", self.folder]).returncode != 0:
            subprocess.run(["umount", "--lazy", self.folder], check=True)


class Skipped(Exception):
    """What this machine cannot do for the run."""


def shown(told):
    """How a full disk met the writes."""
    return "(writes refused)" if told else "(writes fit)"


def wait_for(condition, seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if condition():
            return True
    return False


class Run:
    def __init__(self, options, folder):
        self.options = options
        self.dice = random.Random(options.seed)
        data = os.path.join(folder, "data")
        self.disk = SmallDisk(data, options.disk) if options.disk else None
        self.server = Server(options.build, data, os.path.join(folder, "server.log"))
        self.server.power_cut = options.power_cut and os.path.abspath(options.power_cut)
        self.load = LoadTool(options.build, options.load_clients)
        self.tally = {}
        self.cuts = [0, 0]  # the writes that power cuts lost, of those left unsynced

    def note(self, moment):
        self.tally[moment] = self.tally.get(moment, 0) + 1
        if self.options.verbose:
            print(moment, flush=True)

    def kill(self, kind):
        """Kills the server at a moment of the kind; gives the moment where it landed."""
        server = self.server
        if kind == "random":
            time.sleep(self.dice.uniform(0.05, 1.5))
        elif kind == "checkpoint":
            if not wait_for(lambda: checkpoint_begun(server.database), 20):
                raise Trouble("no checkpoint began within 20 s")
        elif kind in ("copy", "end copy"):
            if kind == "end copy":
                server.process.send_signal(signal.SIGTERM)
            if not wait_for(server.drafts, 20):
                raise Trouble(f"no {kind} began within 20 s")
            time.sleep(self.dice.uniform(0, 0.05))
        server.kill()
        moments = [name for name, found in (("mid-checkpoint", checkpoint_begun(server.database)),
                                            ("mid-copy", server.drafts())) if found]
        moment = " and ".join(moments) or "elsewhere"
        if self.options.power_cut:
            lost, noted = cut_power(server.database, self.dice)
            self.cuts = [self.cuts[0] + lost, self.cuts[1] + noted]
            moment += ", then a power cut" if lost else ", then a power cut that lost no write"
        return moment

    def round(self, players, kind, number):
        if kind == "start":
            return self.start_round(number)
        self.server.start()
        players.server = self.server
        # The copy of the start runs as the players come back, and is killed under them.
        if kind != "copy":
            players.check()
        players.begin(number)
        self.load.begin(self.server)
        moment = self.kill(kind)
        players.end()
        self.load.end()
        self.note(f"{kind} kill, landed {moment}")
        integrity(self.server.database, f"the database after kill {number} ({kind})")
        copy = self.server.database + ".last-good"
        if os.path.exists(copy):
            integrity(copy, f"the copy after kill {number} ({kind})")

    def start_round(self, number):
        """A kill as the start looks the file over, reads its log back and checks it."""
        self.server.spawn()
        time.sleep(self.dice.uniform(0, 0.06))
        greeted = select.select([self.server.process.stdout], [], [], 0)[0]
        moment = self.kill("now")
        self.note(f"start kill, landed {'after the greeting' if greeted else 'before'}, {moment}")
        integrity(self.server.database, f"the database after kill {number} (start)")

    def full_disk_round(self, players, number):
        """The disk fills while the players write, so that commits and checkpoints meet it; the
        server is killed on the full disk and started on it, or given room as it runs, and then
        killed."""
        self.server.start()
        players.server = self.server
        players.check()
        players.begin(number)
        time.sleep(self.dice.uniform(0.1, 0.5))
        refused = players.refused()
        self.disk.fill(self.dice.choice([0, 16 << 10, 256 << 10, 1 << 20]))
        # The files may hold room enough for the writes of a while: pages that the file has
        # freed, and a log that a checkpoint has started again from its beginning.
        told = wait_for(lambda: players.refused() > refused, 5)
        time.sleep(self.dice.uniform(0, 0.5))
        if self.dice.random() < 0.5:
            moment = self.kill("random")
            players.end()
            integrity(self.server.database, f"the database after kill {number} on a full disk")
            started = self.start_on_full_disk()
            self.note(f"kill on a full disk {shown(told)}, landed {moment}, {started}")
        else:
            self.disk.make_room()
            answered = players.writes()
            if not wait_for(lambda: players.writes() > answered + len(players.players), 20):
                raise Trouble("the writes did not go on once there was room")
            moment = self.kill("random")
            players.end()
            self.note(f"kill once the full disk {shown(told)} had room again, landed {moment}")
        self.disk.make_room()
        integrity(self.server.database, f"the database after kill {number} (full disk)")

    def start_on_full_disk(self):
        """Starts the server on the full disk, and tells how that went."""
        try:
            self.server.start()
        except Trouble:
            said = tail(self.server.log, 1).strip()
            if "full" not in said:
                raise Trouble(f"a start on a full disk was refused unclearly: {said}")
            return "then a start on it refused with a word of the full disk"
        # Its copy finds no room, and takes its draft away.
        if not wait_for(lambda: not self.server.drafts(), 10):
            raise Trouble(f"a copy on the full disk left its draft: {self.server.drafts()}")
        self.server.kill()
        return "then started on it"

    def main(self):
        kinds = (["random"] * self.options.random + ["checkpoint"] * self.options.checkpoints +
                 ["copy"] * self.options.copies + ["end copy"] * self.options.end_copies +
                 ["start"] * self.options.starts)
        self.dice.shuffle(kinds)
        self.server.start()
        players = Players(self.server, self.options.players)
        if self.options.load_clients:
            self.load.register(self.server)
        self.fill(players)
        self.server.kill()
        for number, kind in enumerate(kinds, 1):
            self.round(players, kind, number)
        for number in range(len(kinds) + 1, len(kinds) + 1 + self.options.full_disks):
            self.full_disk_round(players, number)
        self.server.start()
        players.check()
        left = [draft for draft in self.server.drafts()
                if not re.search(rf"\.{self.server.process.pid}\.new", draft)]
        if left:
            raise Trouble(f"drafts of killed processes were left: {left}")
        self.server.stop()
        integrity(self.server.database, "the database at the end")
        integrity(self.server.database + ".last-good", "the copy at the end")
        kills = sum(self.tally.values())
        print(f"{kills} kills, {players.writes()} acknowledged writes, none lost:")
        for moment, count in sorted(self.tally.items()):
            print(f"  {count:3} {moment}")
        if self.options.power_cut:
            print(f"the power cuts lost {self.cuts[0]} of {self.cuts[1]} unsynced writes")

    def fill(self, players):
        """Makes the file large enough that its copy and its checkpoints take a while."""
        players.begin(0)
        wait_for(lambda: os.path.getsize(self.server.database) > self.options.megabytes << 20,
                 120)
        players.end()


def parse():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("build")
    parser.add_argument("--players", type=int, default=96)
    parser.add_argument("--random", type=int, default=10)
    parser.add_argument("--checkpoints", type=int, default=10)
    parser.add_argument("--copies", type=int, default=6)
    parser.add_argument("--end-copies", type=int, default=4)
    parser.add_argument("--starts", type=int, default=4, help="kills as a start looks it over")
    parser.add_argument("--megabytes", type=int, default=48, help="the file's size before kills")
    parser.add_argument("--load-clients", type=int, default=0,
                        help="clients of the load tool that play beside the writers")
    parser.add_argument("--power-cut", help="a library that notes the unsynced writes, so that "
                        "each kill is played as a power cut")
    parser.add_argument("--disk", type=int, help="a small file system of this many MB")
    parser.add_argument("--full-disks", type=int, default=0,
                        help="kills around a full disk, with --disk")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--verbose", action="store_true", help="tells each kill as it lands")
    parser.add_argument("--keep", help="a folder to run in and leave behind")
    return parser.parse_args()


def main():
    options = parse()
    folder = options.keep or tempfile.mkdtemp()
    os.makedirs(folder, exist_ok=True)
    run = None
    try:
        run = Run(options, folder)
        run.main()
    except Skipped as skipped:
        print(f"skipped: {skipped}")
    except Trouble as trouble:
        print(f"broken: {trouble}\n(the run is in {folder})", file=sys.stderr)
        options.keep = folder
        sys.exit(1)
    finally:
        if run:
            run.load.end()
        if run and run.server.process and run.server.process.poll() is None:
            run.server.kill()
        if run and run.disk:
            if options.keep:
                subprocess.run(["cp", "-a", run.disk.folder, run.disk.folder + ".kept"])
            run.disk.unmount()
    if not options.keep:
        shutil.rmtree(folder)


if __name__ == "__main__":
    main()
