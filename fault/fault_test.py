#!/usr/bin/env python3
"""Fault tests of the built game: processes killed while they save, two games on one settings
file, malformed settings, language and script files, and a seeded monkey under the sanitizer
build. Each part prints its figures; the exit status is 1 when any part found a fault.

    fault/fault_test.py --program build/homeward --sanitized build-asan/homeward [--full]

The default is the bounded form CI runs; --full runs the long one.
"""

import argparse
import json
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from concurrent.futures import FIRST_COMPLETED, ThreadPoolExecutor, wait
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
PROFILE_SUFFIXES = ("_ProfileImage", "_ProfileName", "_IsBot")
# A hung run is a fault too; no single run of these needs more than this.
RUN_LIMIT_SECONDS = 120
# Events a single monkey process is asked for; most games quit before.
MONKEY_SHARE = 20000


def game_environment(assets=None):
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    env["HOMEWARD_ASSETS"] = str(assets or ROOT / "assets")
    return env


def start_monkey(program, settings, seed, events):
    return subprocess.Popen(
        [program, "--headless", "--monkey", str(events), "--seed", str(seed),
         "--settings", str(settings)],
        stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=game_environment())


def crashed(status, errors=""):
    """A run ended by a signal (other than our own kill), an abort or a sanitizer report."""
    return status < 0 or status >= 128 or "Sanitizer" in errors or "runtime error:" in errors


class SettingsCheck:
    """What a settings file must hold after any run: a whole document with every profile key."""

    def __init__(self, settings):
        self.settings = settings
        self.profile_keys = set()
        self.emptied = 0
        self.profiles_lost = 0
        self.unreadable = 0

    def remember_profiles(self):
        document = json.loads(self.settings.read_text())
        self.profile_keys = {key for key in document if key.endswith(PROFILE_SUFFIXES)}
        if not self.profile_keys:
            raise SystemExit("fault test: the first run saved no profiles; nothing to check")

    def check(self):
        if not self.settings.exists() or self.settings.stat().st_size == 0:
            self.emptied += 1
            return
        try:
            document = json.loads(self.settings.read_text())
        except ValueError:
            self.unreadable += 1
            return
        lost = {key.rsplit("_", 1)[0] for key in self.profile_keys if key not in document}
        self.profiles_lost += len(lost)

    def moved_aside(self):
        return len(list(self.settings.parent.glob(self.settings.name + ".unreadable-*")))

    def faults(self):
        return self.emptied + self.profiles_lost + self.unreadable + self.moved_aside()


def prepare_settings(program, folder):
    settings = folder / "settings.json"
    run = start_monkey(program, settings, 1, 400)
    run.communicate(timeout=RUN_LIMIT_SECONDS)
    check = SettingsCheck(settings)
    check.remember_profiles()
    return check


def kill_rounds(program, rounds, games, rng):
    """`games` games at a time on one settings file, each killed at a random moment."""
    with tempfile.TemporaryDirectory(prefix="homeward-kills-") as folder:
        check = prepare_settings(program, Path(folder))
        kills = crashes = 0
        for _ in range(rounds):
            runs = [start_monkey(program, check.settings, rng.randrange(1 << 31),
                                 rng.randrange(50, 3000)) for _ in range(games)]
            time.sleep(rng.uniform(0.0, 0.06))
            for run in runs:
                if rng.random() < 0.8 and run.poll() is None:
                    run.send_signal(signal.SIGKILL)
                    kills += 1
            for run in runs:
                _, errors = run.communicate(timeout=RUN_LIMIT_SECONDS)
                if run.returncode != -signal.SIGKILL and crashed(run.returncode,
                                                                 errors.decode(errors="replace")):
                    crashes += 1
            check.check()
        leftovers = len(list(Path(folder).glob("settings.json.tmp-*")))
        name = "settings race" if games > 1 else "kill loop"
        print(f"{name}: {rounds} rounds of {games} game(s), {kills} kills, {crashes} crashes, "
              f"{check.emptied} files emptied, {check.unreadable} files unreadable, "
              f"{check.moved_aside()} moved aside, {check.profiles_lost} profiles lost (summed over rounds), "
              f"{leftovers} temporary files left (at most {games} from the last kills)")
        return crashes + check.faults() + max(0, leftovers - games)


# ---- Malformed files -------------------------------------------------------------------------

def deep(opening, closing, depth):
    return opening * depth + closing * depth


MALFORMED_SETTINGS = {
    "empty": b"",
    "half written": b'{"HumanProfile1_ProfileName": "Ad',
    "a list": b"[1, 2, 3]",
    "null": b"null",
    "binary": bytes(range(256)) * 8,
    "byte-order mark": b'\xef\xbb\xbf{"HumanProfile1_IsBot": 1}',
    "broken UTF-8 text": b'{"HumanProfile1_ProfileName": "\xc3\x28"}',
    "out of range": b'{"HumanProfile1_IsBot": 1099511627777, "IsSoundEnabled": -1e400}',
    "wrong types": b'{"HumanProfile1_IsBot": "1", "HumanProfile1_ProfileName": 7}',
    "deep nesting": deep(b"[", b"]", 100000),
    "2 MB": b'{"k": "' + b"x" * (2 << 20) + b'"}',
}

MALFORMED_LANGUAGES = {
    "empty": b"",
    "not closed": b'<strings><string name="Play">Spielen</strings>',
    "entry without name": b"<strings><string>Spielen</string></strings>",
    "deep nesting": b'<strings><string name="Play">' + deep(b"<i>", b"</i>", 70000) +
                    b"</string></strings>",
    "binary": bytes(range(256)) * 8,
    "byte-order mark": b'\xef\xbb\xbf<strings><string name="Play">Spielen</string></strings>',
    "broken UTF-8": b'<strings><string name="Play">\xc3\x28</string></strings>',
    "many entries": b"<strings>" + b"".join(
        b'<string name="k%d">v</string>' % i for i in range(100000)) + b"</strings>",
}

MALFORMED_SCRIPTS = {
    "long wait": "wait 1e10\n",
    "huge wait": "wait 1e300\n",
    "huge timeout": "timeout 1e300\nwait-until Nothing\n",
    "byte-order mark then nonsense": "\ufeffjump\n",
    "unknown command": "jump 1 2\n",
    "tap far away": "tap 1e30 -1e30\nquit\n",
    "binary": bytes(range(1, 256)).decode("latin-1") * 4,
    "endless line": "type " + "x" * 200000 + "\n",
}


class Outcome:
    def __init__(self, status=None, output="", errors="", hung=False):
        self.status, self.output, self.errors, self.hung = status, output, errors, hung

    def failed(self):
        return self.hung or crashed(self.status, self.errors)


def run_game(arguments, env, timeout=RUN_LIMIT_SECONDS):
    try:
        run = subprocess.run(arguments, env=env, capture_output=True, timeout=timeout)
        return Outcome(run.returncode, run.stdout.decode(errors="replace"),
                       run.stderr.decode(errors="replace"))
    except subprocess.TimeoutExpired:
        return Outcome(hung=True)


def malformed_files(program):
    runs = crashes = hangs = 0
    failures = []

    def judge(kind, name, outcome):
        nonlocal runs, crashes, hangs
        runs += 1
        if outcome.hung:
            hangs += 1
            failures.append(f"{kind} '{name}' hung")
        elif outcome.failed():
            crashes += 1
            failures.append(f"{kind} '{name}' crashed ({outcome.status}): "
                            f"{outcome.errors[-300:]}")

    with tempfile.TemporaryDirectory(prefix="homeward-malformed-") as folder:
        folder = Path(folder)
        for name, content in MALFORMED_SETTINGS.items():
            settings = folder / "settings.json"
            settings.write_bytes(content)
            judge("settings", name, run_game(
                [program, "--headless", "--monkey", "300", "--seed", "5", "--settings",
                 str(settings)], game_environment()))
        assets = folder / "assets"
        shutil.copytree(ROOT / "assets", assets)
        for name, content in MALFORMED_LANGUAGES.items():
            (assets / "languages" / "German.xml").write_bytes(content)
            judge("language", name, run_game(
                [program, "--headless", "--lang", "German", "--monkey", "300", "--seed", "5"],
                game_environment(assets)))
        for name, text in MALFORMED_SCRIPTS.items():
            script = folder / "bad.script"
            script.write_text(text, encoding="utf-8", errors="surrogateescape")
            judge("script", name, run_game([program, "--script", str(script)],
                                           game_environment()))
    print(f"malformed files: {len(MALFORMED_SETTINGS)} settings, {len(MALFORMED_LANGUAGES)} "
          f"language and {len(MALFORMED_SCRIPTS)} script files, {runs} runs, {crashes} crashes, "
          f"{hangs} hangs")
    for failure in failures:
        print("  " + failure)
    return crashes + hangs


# ---- Monkey ------------------------------------------------------------------------------------

def monkey_figures(output):
    """Events played and errors logged, from the monkey's first line."""
    line = next(line for line in output.splitlines() if line.startswith("monkey: seed"))
    return (int(re.search(r"\bevents (\d+)", line).group(1)),
            int(re.search(r"\berrors (\d+)", line).group(1)))


def monkey(program, events, first_seed, jobs):
    """Monkey processes, `jobs` at a time, each playing a share of the events or until its game
    quits, until `events` are played. A process starts as soon as another ends, so no core waits
    for the longest game of a batch."""
    played = runs = crashes = errors = 0
    seed = first_seed
    started = time.monotonic()
    with ThreadPoolExecutor(max_workers=jobs) as pool:
        running = {}
        while True:
            while len(running) < jobs and played < events and crashes < 3:
                share = min(MONKEY_SHARE, events - played)
                running[pool.submit(run_game, [
                    program, "--headless", "--monkey", str(share), "--seed", str(seed)],
                    game_environment(), 3600)] = seed
                seed += 1
            if not running:
                break
            ended, _ = wait(running, return_when=FIRST_COMPLETED)
            for future in ended:
                run_seed = running.pop(future)
                outcome = future.result()
                runs += 1
                if outcome.failed():
                    crashes += 1
                    print(f"  monkey seed {run_seed} crashed or hung ({outcome.status}): "
                          f"{outcome.errors[-2000:]}")
                    continue
                played_now, errors_now = monkey_figures(outcome.output)
                played += played_now
                errors += errors_now
    seconds = time.monotonic() - started
    print(f"monkey: {played} events in {runs} runs (seeds {first_seed}-{seed - 1}) of "
          f"{program}, {crashes} crashes, {errors} error lines logged, {seconds:.0f} s")
    return crashes


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--program", default=str(ROOT / "build" / "homeward"))
    parser.add_argument("--sanitized", default=str(ROOT / "build-asan" / "homeward"),
                        help="the sanitizer build the monkey plays")
    parser.add_argument("--full", action="store_true", help="the long form")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=len(os.sched_getaffinity(0)),
                        help="monkey processes at a time")
    options = parser.parse_args()
    rounds, loops, events = (1000, 1000, 10_000_000) if options.full else (150, 100, 1_000_000)
    rng = random.Random(options.seed)
    faults = kill_rounds(options.program, rounds, 2, rng)
    faults += kill_rounds(options.program, loops, 1, rng)
    faults += malformed_files(options.program)
    faults += monkey(options.sanitized, events, options.seed, options.jobs)
    print(f"fault test: {'no faults' if faults == 0 else f'{faults} faults'}")
    return 0 if faults == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
