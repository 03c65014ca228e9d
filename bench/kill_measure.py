#!/usr/bin/env python3
"""Kills a move of a 10,000-file mod across file systems, and a deletion, at random
moments (SIGKILL, as a task manager does) and says what each kill left where the game
looks, and what the next start recovered. Run by scripts/kill-measure.sh, which builds
bench/kill_probe.cpp against each revision's file operations.

    kill_measure.py PROBE WORK_DIR OTHER_FS_DIR [KILLS] [SEED]
"""
import collections
import os
import random
import shutil
import subprocess
import sys
import time

FOLDERS, FILES = 100, 100


def make_mod(mod):
    for f in range(FOLDERS):
        folder = os.path.join(mod, "lua", f"part{f:03}")
        os.makedirs(folder)
        for n in range(FILES):
            with open(os.path.join(folder, f"file{n:03}.lua"), "w") as out:
                out.write(f"-- part {f} file {n}\n" * 4)
    with open(os.path.join(mod, "mod.txt"), "w") as out:
        out.write('{ "name": "Big" }\n')


def manifest(mod):
    files = {}
    for root, _, names in os.walk(mod):
        for name in names:
            path = os.path.join(root, name)
            with open(path, "rb") as f:
                files[os.path.relpath(path, mod)] = f.read()
    return files


def state(path, whole):
    if not os.path.lexists(path):
        return "absent"
    return "whole" if manifest(path) == whole else "partial"


def payloads(game_places):
    found = []
    for place in game_places:
        work = os.path.join(place, ".corvane-work")
        if os.path.isdir(work):
            for job in os.listdir(work):
                for held in ("partial", "copy", "original"):
                    if os.path.isdir(os.path.join(work, job, held)):
                        found.append(os.path.join(work, job, held))
    return found


def lost_files(whole, places):
    seen = {}
    for place in places:
        if os.path.isdir(place):
            for rel, data in manifest(place).items():
                if whole.get(rel) == data:
                    seen[rel] = True
    return len(whole) - len(seen)


def describe_move(source, target):
    names = {
        ("whole", "absent"): "whole at the source",
        ("absent", "whole"): "whole at the target",
        ("whole", "partial"): "HALF A MOD at the target (partial copy)",
        ("partial", "whole"): "HALF A MOD at the source (half removed) + copy",
        ("whole", "whole"): "IN BOTH places",
        ("absent", "absent"): "in neither place (set aside)",
    }
    return names.get((source, target), f"source {source}, target {target}")


def describe_deletion(mod):
    return {"whole": "whole where it was", "absent": "gone", "partial": "HALF A MOD left"}[mod]


class Game:
    def __init__(self, work, other):
        self.root = os.path.join(work, "game")
        self.far = os.path.join(other, "corvane-kill-far")
        for folder in (self.root, self.far):
            shutil.rmtree(folder, ignore_errors=True)
        os.makedirs(os.path.join(self.root, "mods"))
        os.makedirs(self.far)
        os.symlink(self.far, os.path.join(self.root, "mods_disabled"))
        self.source = os.path.join(self.root, "mods", "Big")
        self.target = os.path.join(self.root, "mods_disabled", "Big")
        self.places = [self.root, os.path.join(self.root, "mods"),
                       os.path.join(self.root, "mods_disabled")]

    def remove(self):
        shutil.rmtree(self.root, ignore_errors=True)
        shutil.rmtree(self.far, ignore_errors=True)


def timed(command):
    start = time.perf_counter()
    subprocess.run(command, check=True)
    return time.perf_counter() - start


def run(probe, work, other, kills, seed, operation):
    rng = random.Random(seed)
    game = Game(work, other)
    make_mod(game.source)
    whole = manifest(game.source)
    command = ([probe, "move", game.source, game.target] if operation == "move"
               else [probe, "delete", game.source])
    duration = timed(command)
    game.remove()
    outcomes = collections.Counter()
    recovered = collections.Counter()
    lost = 0
    for _ in range(kills):
        game = Game(work, other)
        make_mod(game.source)
        process = subprocess.Popen(command)
        time.sleep(rng.uniform(0, duration))
        process.kill()
        finished = process.wait() == 0
        if operation == "move":
            seen = describe_move(state(game.source, whole), state(game.target, whole))
            lost += lost_files(whole, [game.source, game.target] + payloads(game.places))
        else:
            seen = describe_deletion(state(game.source, whole))
        outcomes[("ended before the kill: " if finished else "killed: ") + seen] += 1
        counts = subprocess.run([probe, "recover"] + game.places,
                                capture_output=True, text=True, check=True).stdout.split()
        if operation == "move":
            after = describe_move(state(game.source, whole), state(game.target, whole))
        else:
            after = describe_deletion(state(game.source, whole))
        note = " (finished by the recovery)" if counts[0] != "0" else ""
        note += " (put back by the recovery)" if counts[1] != "0" else ""
        note += f" + {counts[2]} leftover(s) reported" if counts[2] != "0" else ""
        recovered[after + note] += 1
        game.remove()
    print(f"\n{operation}: {kills} kills within {duration * 1000:.0f} ms (one whole run)")
    for outcome, count in sorted(outcomes.items()):
        print(f"  {count:3}  {outcome}")
    if operation == "move":
        print(f"  files found in no place, whole: {lost}")
    print("  after the next start's recovery:")
    for outcome, count in sorted(recovered.items()):
        print(f"  {count:3}  {outcome}")


def main():
    probe, work, other = sys.argv[1:4]
    kills = int(sys.argv[4]) if len(sys.argv) > 4 else 40
    seed = int(sys.argv[5]) if len(sys.argv) > 5 else 13
    run(probe, work, other, kills, seed, "move")
    run(probe, work, other, kills, seed, "delete")


if __name__ == "__main__":
    main()
