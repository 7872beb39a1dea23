# SPDX-License-Identifier: GPL-3.0-or-later
"""The scripted players: what they do between battles, and how they get past a stage."""

from .game import Game, Tables, journey_step, rows, step
from .report import Battle, Log

NORMAL, HARD, VERY_HARD = 1, 2, 3
BUTTONS = {NORMAL: "Normal", HARD: "Hard", VERY_HARD: "VeryHard"}
STAGES_PER_AREA = 5
TEAM_SIZE = 5
# Every battle takes a point of stamina, and a point comes back in this time, up to the full five.
HEART_SECONDS = 1200
FULL_HEART = 5
# A stage that takes more battles than this, replays included, is given up.
MOST_BATTLES = 40
ELEVEN_DRAW_STONES = 300
# The result screen opens on its headline, or on the extra bonus of a first win.
WIN_MARKS = ("しょうり！", "おまけボーナス！")
UPGRADE_BUTTONS = {"sigen_speed": "SigenSpeed", "sigen_max": "SigenMax", "tower_hp": "TowerHp"}


class Player:
    """A new player who fights with the team that the game starts it with and spends nothing."""

    def __init__(self, game: Game, tables: Tables, log: Log, tries: int):
        self.game, self.tables, self.log, self.tries = game, tables, log, tries
        self.game.play([journey_step("home")], entered=False)
        self.fill_team()

    def clear_up_to(self, last: int) -> None:
        for stage in range(1, last + 1):
            if not self.clear(stage, NORMAL):
                return

    def clear(self, stage: int, difficulty: int) -> bool:
        """Fights the stage until it is won. A player who grows replays the stage before it after
        each run of losses, and while its level is below what the difficulty asks. False when the
        stage is given up."""
        battles, losses = 0, 0
        while battles < MOST_BATTLES:
            self.between_battles()
            if self.level() < self.tables.player_level_for(stage, difficulty):
                if not self.grows:
                    break
                battles += self.replay(stage, 1)
                continue
            battles += 1
            if self.fight(stage, difficulty):
                return True
            losses += 1
            if losses % self.tries == 0:
                if not self.grows or stage == 1:
                    break
                battles += self.replay(stage, self.tries)
        self.log.given_up.append((stage, difficulty))
        return False

    def replay(self, stage: int, times: int) -> int:
        """Fights the Normal stage before this one again, for what it pays."""
        for _ in range(times):
            self.between_battles()
            self.fight(stage - 1, NORMAL, replay=True)
        return times

    def level(self) -> int:
        return int(self.game.record().get("level", 1))

    grows = False

    def between_battles(self) -> None:
        pass

    def fight(self, stage: int, difficulty: int, replay: bool = False) -> bool:
        self.wait_for_stamina()
        before = self.game.record()
        area = (stage - 1) // STAGES_PER_AREA + 1
        ok, printed = self.game.play([step("fight", area, stage, BUTTONS[difficulty])])
        clocks = self.game.clocks(printed)
        seconds = (clocks[1] - clocks[0]).total_seconds() if len(clocks) >= 2 else 0
        won = any(mark in line for line in printed for mark in WIN_MARKS)
        battle = Battle(stage, difficulty, won, seconds, replay, ok, self.team_levels(before),
                        self.upgrade_levels(before), int(before.get("level", 1)), self.game.now)
        self.log.battles.append(battle)
        print(f"{self.log.name}: {battle.describe()}", flush=True)
        return won

    def wait_for_stamina(self, needed: int = 1) -> None:
        """Leaves the game until a point of stamina has come back, when none is left."""
        record = self.game.record()
        stored = int(record.get("heart", 0))
        start = int(record.get("heart_recharge_time", 0) or 0)
        now = int(self.game.now.timestamp())
        if stored >= FULL_HEART or stored + (now - start) // HEART_SECONDS >= needed:
            return
        due = start + (needed - stored) * HEART_SECONDS + 1
        self.log.waited += due - now
        self.game.wait(due - now)

    # The team and what the player sees of it.

    def team(self, record: dict) -> list[int]:
        return rows(record.get("team"))[0]["slot"]

    def units(self, record: dict) -> dict[int, dict]:
        return {unit["id"]: unit for unit in rows(record.get("unit"))}

    def team_levels(self, record: dict) -> list[tuple[int, int]]:
        units = self.units(record)
        return [(units[uid]["unit_id"], units[uid]["level"]) for uid in self.team(record) if uid]

    def upgrade_levels(self, record: dict) -> dict[str, int]:
        return {row["type"]: row["level"] for row in rows(record.get("upgrade"))}

    def strip_order(self, record: dict) -> list[int]:
        """The owned units as the team screen lists them: rarest first, then oldest."""
        units = self.units(record)
        return sorted(units, key=lambda uid: (-self.tables.rarity(units[uid]["unit_id"]), uid))

    def fill_team(self) -> None:
        """Puts the rarest units in the first team, as its screen lists them."""
        record = self.game.record()
        order = self.strip_order(record)
        wanted = order[:TEAM_SIZE]
        slots = list(self.team(record))
        lines = []
        for uid in wanted:
            if uid in slots:
                continue
            cell = order.index(uid)
            target = f"team_edit_inventory_{cell // 2 + 1}_{cell % 2 + 1}"
            if 0 in slots:
                slots[slots.index(0)] = uid
                lines += [f"tap {target}", "wait 1.1"]
            else:
                slot = next(i for i, held in enumerate(slots) if held not in wanted)
                slots[slot] = uid
                lines += [f"drag {target} team_edit_slot_{slot}", "wait 1.1"]
        if lines:
            self.game.play([step("team_open"), *lines, step("team_close")])


class GrowingPlayer(Player):
    """A player who takes every reward, draws, raises its team and buys upgrades between battles."""

    grows = True

    def __init__(self, game: Game, tables: Tables, log: Log, tries: int):
        self.beginner = True
        super().__init__(game, tables, log, tries)

    def win_very_hard(self, stage: int) -> None:
        for difficulty in (HARD, VERY_HARD):
            if not self.clear(stage, difficulty):
                return

    def between_battles(self) -> None:
        self.game.play([step("tidy")])
        if self.beginner:
            # Its button goes once all are received, and the script then stops.
            self.beginner, _ = self.game.play([step("beginner")], may_stop=True)
        while int(self.game.record().get("android_seal_free", 0)) >= ELEVEN_DRAW_STONES:
            if not self.game.play([step("draw", "rare_gacha_button_1")])[0]:
                break
            self.log.draws += 1
        self.fill_team()
        self.buy_upgrades()
        self.raise_team()

    def coins(self, record: dict) -> int:
        return int(record.get("coin_free", 0)) + int(record.get("coin", 0))

    def buy_upgrades(self) -> None:
        """Buys each upgrade that the player's level allows and the coins pay for, cheapest first."""
        while True:
            record = self.game.record()
            level = int(record.get("level", 1))
            open_ones = [(self.tables.upgrades[held]["cost"], kind)
                         for kind, held in self.upgrade_levels(record).items()
                         if held < level and held in self.tables.upgrades]
            if not open_ones or min(open_ones)[0] > self.coins(record):
                return
            if not self.game.play([step("upgrade", UPGRADE_BUTTONS[min(open_ones)[1]])])[0]:
                return

    def raise_team(self) -> None:
        """Spends the coins on levels, a level at a time to the team's lowest unit; then pays for
        each unit's levels at once. A coin buys a point of experience."""
        record = self.game.record()
        units, budget = self.units(record), self.coins(record)
        slots = self.team(record)
        wanted = {uid: units[uid]["level"] for uid in slots if uid}

        def spent() -> int:
            return sum(max(0, self.tables.exp_to_reach(level) - units[uid]["exp"])
                       for uid, level in wanted.items())

        while growing := [uid for uid, level in wanted.items() if level < self.cap(units[uid])]:
            uid = min(growing, key=lambda held: (wanted[held], held))
            wanted[uid] += 1
            if spent() > budget:
                wanted[uid] -= 1
                break
        for uid, level in wanted.items():
            if level > units[uid]["level"]:
                ups = ["tap Up"] * (level - units[uid]["level"] - 1)
                self.game.play([step("power_up", slots.index(uid)), *ups, step("power_up_end")])

    def cap(self, unit: dict) -> int:
        return self.tables.units[unit["unit_id"]]["max_level"] + unit.get("sc_count", 0)
