#!/usr/bin/env python3
"""Kills the game at points of its first start, its resource update and its settings writes, and lets its disk refuse
writes; then starts it again and checks that the start is sound and that nothing saved was lost.

Each scenario plays its script once to number its points (the library of KillPoints.c counts writes, renames and
connections), chooses points from each phase, and for each one kills the game there, checks its folder, starts it
again and checks once more. --sample takes a few points of the scenario, otherwise all of them are played."""

import argparse
import ctypes
import ctypes.util
import hashlib
import json
import os
import re
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import zipfile
import zlib
from pathlib import Path

LOGIN = "limit 60\nlogin death\n"
VETERAN = "# options: --preset veteran\n"
# A veteran buys a handful of diamonds on the top-up page; the stand-in for the platform pays at once.
PURCHASE = (VETERAN + LOGIN + "tap btn_add_diamond\nscene store\ntap btn_buyshop@2\ntap pnl_endreward/btn_continue\n"
            "scene store\ntap btn_back\nscene main\n")
# The lobby posts what waits as it is entered; the rewards are shown before the script ends.
AFTER_PURCHASE = VETERAN + LOGIN + "wait 2000\ntry pnl_endreward/btn_continue\nscene main\n"
RECEIPTS = "receipts"
REDEEM = "pay_server/order_reward"
SWITCHES = LOGIN + "tap btn_setup\ntap node_bgmusic\ntap node_performance\ntap pnl_setup/btn_close\nscene main\n"
SWITCH_KEYS = ("switch_bgm", "switch_proformance")
RECEIPT = "receipent"
SEALED = re.compile(r"^[0-9a-f]{82,}$")
SANITIZER_REPORT = re.compile(r"ERROR: (Address|Leak)Sanitizer|runtime error:|SUMMARY: \w+Sanitizer")
KILLED = -9
# A write and a rename for each of the two ids that the platform keeps for the device.
PLATFORM_POINTS = 4
# How many of the manifest's files an old installation has in an earlier version, for the update.
STALE_FILES = 24
# Where a run could write beside its data folder: a home, a temporary folder and a working folder of its own.
SURROUNDINGS = ("home", "tmp", "work")
# Each points into the home, as the XDG convention has it when they are not set.
HOME_FOLDERS = {"XDG_CONFIG_HOME": ".config", "XDG_DATA_HOME": ".local/share", "XDG_CACHE_HOME": ".cache",
                "XDG_STATE_HOME": ".local/state"}


class Fault(Exception):
    pass


def md5(data):
    return hashlib.md5(data).hexdigest()


def written_outside(sandbox):
    """Every file and link, and every folder that is not empty, in a run's own home, temporary and working folders.
    An empty folder is left out, for a run may make one of its own."""
    written = []
    for folder in SURROUNDINGS:
        for path in sorted((sandbox / folder).rglob("*")):
            if path.is_symlink() or not path.is_dir() or any(path.iterdir()):
                written.append(str(path.relative_to(sandbox)))
    return written


class Sealer:
    """Opens what the game sealed, as the game does, to see that a kept token still opens."""

    def __init__(self):
        name = ctypes.util.find_library("sodium")
        self.lib = ctypes.CDLL(name) if name else None
        if self.lib and self.lib.sodium_init() < 0:
            self.lib = None

    def open(self, sealed_hex, key):
        if not self.lib:
            raise Fault("libsodium cannot be loaded")
        box = bytes.fromhex(sealed_hex)
        nonce, cipher = box[:24], box[24:]
        message = ctypes.create_string_buffer(max(len(cipher) - 16, 1))
        if self.lib.crypto_secretbox_open_easy(message, cipher, ctypes.c_ulonglong(len(cipher)), nonce, key) != 0:
            return None
        return message.raw[: len(cipher) - 16].decode("utf-8", "replace")


class Harness:
    def __init__(self, build, points_library, work):
        self.build = Path(build).resolve()
        self.drive = self.build / "bin" / "tank-drive"
        self.points_library = str(Path(points_library).resolve())
        self.work = Path(work)
        self.scripts = {}
        self.manifest = json.loads((self.build / "res" / "md5file.json").read_text())["md5"]
        with zipfile.ZipFile(self.build / "res" / "init.zip") as archive:
            self.archive = {i.filename: i.CRC for i in archive.infolist() if not i.filename.endswith("/")}
        self.tokens = set()
        self.sealer = Sealer()
        self.runs = 0

    def script(self, text):
        if text not in self.scripts:
            path = self.work / f"script{len(self.scripts)}.drive"
            path.write_text(text)
            self.scripts[text] = path
        return self.scripts[text]

    def play(self, data, script, kill=0, refuse=None):
        """Runs the game on `data`; answers its exit status, its output and the points it passed."""
        self.runs += 1
        trace = self.work / f"trace{self.runs}"
        sandbox = self.work / f"sandbox{self.runs}"
        for folder in SURROUNDINGS:
            (sandbox / folder).mkdir(parents=True)
        home = sandbox / "home"
        # The graphics driver keeps compiled shaders in the home's cache; that is the platform's file, not the game's.
        env = dict(os.environ, LD_PRELOAD=self.points_library, DEATH_FOLDER=str(data) + "/", DEATH_TRACE=str(trace),
                   TMPDIR=str(sandbox / "tmp"), HOME=str(home), MESA_SHADER_CACHE_DISABLE="true")
        env.update({variable: str(home / below) for variable, below in HOME_FOLDERS.items()})
        env["DEATH_KILL"] = str(kill)
        if refuse:
            env["DEATH_REFUSE"] = f"{refuse[0]}:{refuse[1]}"
        resources = self.resources()
        result = subprocess.run([str(self.drive), "--data", str(data), str(self.script(script))], env=env,
                                cwd=sandbox / "work", stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=300)
        output = result.stdout.decode("utf-8", "replace")
        lines = trace.read_text().splitlines() if trace.exists() else []
        written = written_outside(sandbox) + self.resources_changed(resources)
        shutil.rmtree(sandbox, ignore_errors=True)
        points = []
        for line in lines:
            words = line.split(" ", 2)
            if words[0] == "token":
                self.tokens.add(words[1])
            elif words[0] == "outside":
                written.append(" ".join(words[1:]))
            elif words[0].isdigit():
                points.append((int(words[0]), words[1], words[2] if len(words) > 2 else ""))
        if written:
            raise Fault("written outside the data folder: " + ", ".join(sorted(set(written))))
        if any(token in output for token in self.tokens):
            raise Fault("a token in the game's output")
        if SANITIZER_REPORT.search(output):
            raise Fault("a sanitizer report:\n" + output[-4000:])
        return result.returncode, output, points, lines

    def resources(self):
        """The size and time of each of the build's resources, which the game only reads."""
        stamps = {}
        for path in (self.build / "res").rglob("*"):
            if path.is_file():
                status = path.stat()
                stamps[str(path.relative_to(self.build))] = (status.st_mtime_ns, status.st_size)
        return stamps

    def resources_changed(self, before):
        after = self.resources()
        return [path for path in sorted(before.keys() | after.keys()) if before.get(path) != after.get(path)]

    def play_through(self, data, script, refuse=None):
        status, output, points, lines = self.play(data, script, refuse=refuse)
        if status != 0 or not output.rstrip().endswith("failed checks: 0"):
            raise Fault(f"the start after it did not reach the lobby (status {status}):\n" + output[-3000:])
        return points, lines

    # What a folder must hold.

    def settings(self, data):
        path = data / "settings.json"
        if not path.exists():
            return {}
        try:
            values = json.loads(path.read_text())
        except ValueError as error:
            raise Fault(f"settings.json is broken: {error}")
        if not isinstance(values, dict):
            raise Fault("settings.json is not an object")
        return values

    def check_token(self, data, values):
        if "login_token" not in values:
            return
        sealed = values["login_token"]
        if not SEALED.match(sealed):
            raise Fault("the login token is not sealed")
        key = data / "settings.key"
        if not key.exists() or len(key.read_bytes()) != 32:
            raise Fault("a sealed login token without its key")
        if self.sealer.open(sealed, key.read_bytes()) not in self.tokens:
            raise Fault("the sealed login token does not open to a token that the server gave")

    def check_no_token_in_clear(self, data):
        for path in data.rglob("*"):
            if not path.is_file() or path.is_relative_to(data / "server") or path.suffix in (".zip", ".png", ".mp3"):
                continue
            content = path.read_bytes()
            for token in self.tokens:
                if token.encode() in content:
                    raise Fault(f"a token in the clear in {path.relative_to(data)}")

    def check_files(self, data, stale):
        """Every resource file is whole: of the archive, the update, or (for `stale`) the version before."""
        extracted = self.settings(data).get("resInited") == "true"
        for name, crc in self.archive.items():
            if name == "md5file.json":  # rewritten by every update, and read by `check_manifest`
                continue
            path = data / name
            if not path.exists():
                if extracted:
                    raise Fault(f"resInited is set but {name} is missing")
                continue
            content = path.read_bytes()
            digests = {self.manifest.get("/" + name), stale.get("/" + name, {}).get("digest")}
            if zlib.crc32(content) != crc and md5(content) not in digests:
                raise Fault(f"{name} is damaged")

    def check_manifest(self, data):
        """After a start that went through: the local manifest is the server's, and every file matches it."""
        local = json.loads((data / "md5file.json").read_text())["md5"]
        if local != self.manifest:
            raise Fault("the local manifest is not the server's")
        for name, digest in self.manifest.items():
            path = data / name[1:]
            if not path.exists() or md5(path.read_bytes()) != digest:
                raise Fault(f"{name[1:]} does not match the manifest")

    def check_kept(self, before, after, changing):
        for key, value in before.items():
            if key in changing:
                continue
            if after.get(key) != value:
                raise Fault(f'the setting "{key}" was {value!r} and is {after.get(key)!r}')

    # Folders to begin with.

    def fresh(self, name):
        data = self.work / name
        data.mkdir()
        return data

    def used(self, name, login=LOGIN, template_name="used"):
        """A folder after a whole first start and a login, made once and copied."""
        template = self.work / template_name
        if not template.exists():
            template.mkdir()
            self.play_through(template, login)
        data = self.work / name
        shutil.copytree(template, data, symlinks=True)
        return data

    def outdated(self, name):
        """A used folder whose resources are partly of an earlier version, so that the start updates them."""
        data = self.used(name)
        names = sorted(self.manifest)
        stale = {}
        for file in names[:: max(1, len(names) // STALE_FILES)][:STALE_FILES]:
            content = b"an earlier version of " + file.encode()
            (data / file[1:]).write_bytes(content)
            stale[file] = {"digest": md5(content)}
        local = json.loads((data / "md5file.json").read_text())
        for name, entry in stale.items():
            local["md5"][name] = entry["digest"]
        (data / "md5file.json").write_text(json.dumps(local))
        return data, stale

    def account(self, data, name="death"):
        """The practice server's record of the account, as it keeps it."""
        connection = sqlite3.connect(data / "server" / "accounts.db")
        try:
            for (state,) in connection.execute("SELECT state FROM account"):
                account = json.loads(state)
                if account.get("name") == name:
                    return account
        finally:
            connection.close()
        raise Fault(f"the server has no account {name}")

    def with_receipt(self, data):
        values = self.settings(data)
        values[RECEIPT] = "a receipt that the server has not judged"
        (data / "settings.json").write_text(json.dumps(values))
        return data


class Scenario:
    """A folder, a script, and the phases of its points."""

    def __init__(self, harness, name):
        self.harness = harness
        self.name = name
        self.count = 0

    def prepare(self, label):
        raise NotImplementedError

    def choose(self, points):
        raise NotImplementedError

    def run(self, sample):
        h = self.harness
        data, script, stale, changing = self.prepare(f"{self.name}-numbering")
        points, _ = h.play_through(data, script)
        shutil.rmtree(data)
        chosen = self.choose(points)
        if sample:
            chosen = chosen[:: max(1, len(chosen) // sample)][:sample]
        failures = []
        for label, point in chosen:
            try:
                self.kill_at(label, point)
                print(f"{self.name}: {label}: sound", flush=True)
            except Fault as fault:
                failures.append(f"{self.name}: {label}: {fault}")
                print(failures[-1], flush=True)
        return len(chosen), failures

    def kill_at(self, label, point):
        h = self.harness
        self.count += 1
        data, script, stale, changing = self.prepare(f"{self.name}-kill{self.count}")
        before = h.settings(data)
        status, output, _, _ = h.play(data, script, kill=point[0])
        if status != KILLED:
            raise Fault(f"not killed at {point} (status {status}):\n" + output[-2000:])
        after = h.settings(data)
        h.check_kept(before, after, changing)
        h.check_token(data, after)
        h.check_files(data, stale)
        self.check_killed(before, after)
        h.play_through(data, self.again(script))
        again = h.settings(data)
        h.check_kept({k: v for k, v in after.items() if k not in (RECEIPT, RECEIPTS)}, again, changing)
        if again.get("resInited") != "true" or "account" not in again:
            raise Fault("the start after it did not keep resInited and the account")
        h.check_token(data, again)
        h.check_manifest(data)
        h.check_no_token_in_clear(data)
        self.check_again(data, point, again)
        shutil.rmtree(data)

    def check_killed(self, before, after):
        pass

    def again(self, script):
        """What the start after the kill plays."""
        return script

    def check_again(self, data, point, settings):
        pass


def labelled(points, kind, where, label):
    """The first, a middle and the last point of `kind` whose path ends in `where`."""
    found = [p for p in points if p[1] == kind and re.search(where, p[2])]
    if not found:
        return []
    picks = {"first": found[0], "middle": found[len(found) // 2], "last": found[-1]}
    if len(found) > 8:
        picks.update({"a quarter": found[len(found) // 4], "three quarters": found[len(found) * 3 // 4]})
    unique = {}
    for name, point in picks.items():
        unique.setdefault(point[0], (f"{label} ({name} {kind} of {len(found)})", point))
    return [unique[number] for number in sorted(unique)]


def around(points, kind, where, label):
    """The write and the rename of each time the file that `where` names is written."""
    chosen = []
    for index, point in enumerate(points):
        if point[1] == "write" and re.search(where, point[2]):
            chosen.append((f"{label}, write {len(chosen) // 2 + 1}", point))
            rename = next((p for p in points[index + 1:] if p[1] == "rename"), None)
            if rename:
                chosen.append((f"{label}, rename {len(chosen) // 2 + 1}", rename))
    return chosen


class FirstStart(Scenario):
    def prepare(self, label):
        return self.harness.fresh(label), LOGIN, {}, {"login_token"}

    def choose(self, points):
        connects = [p for p in points if p[1] == "connect"]
        # The first settings that a first start writes are "resInited".
        resinited = next(i for i, p in enumerate(points) if p[1] == "write" and "/settings.json." in p[2])
        chosen = [("the version check", connects[0])]
        chosen += labelled(points, "write", r"/init\.zip\.", "copying the archive")
        chosen += labelled(points, "rename", r"/init\.zip$", "copying the archive")
        chosen += labelled(points, "write", r"/res/.*\.tmp$", "extracting")
        chosen += labelled(points, "rename", r"/res/", "extracting")
        chosen += around(points[resinited:], "write", r"/settings\.json\.", "settings after the extraction")[:2]
        after = [p for p in points[resinited + 2:] if p[1] == "connect"]
        if after:
            chosen.append(("the update's manifest request", after[0]))
        chosen += around(points, "write", r"/md5file\.json\.", "writing the manifest")
        chosen += around(points, "write", r"/settings\.key\.", "making the key")
        chosen += around(points[resinited + 2:], "write", r"/settings\.json\.", "settings of the login")[:6]
        return chosen


class Update(Scenario):
    def prepare(self, label):
        data, stale = self.harness.outdated(label)
        self.stale = stale
        return data, LOGIN, stale, {"login_token"}

    def choose(self, points):
        connects = [p for p in points if p[1] == "connect"]
        chosen = [("the version check", connects[0]), ("the manifest request", connects[1])]
        chosen += labelled(points, "write", r"/res/.*\.tmp$", "downloading")
        chosen += labelled(points, "rename", r"/res/", "between downloads")
        downloads = [p for p in points if p[1] == "rename" and "/res/" in p[2]]
        if len(downloads) > 3:
            chosen.append((f"between downloads (rename 2 of {len(downloads)})", downloads[1]))
            chosen.append((f"between downloads (rename {len(downloads) - 1} of {len(downloads)})", downloads[-2]))
        chosen += around(points, "write", r"/md5file\.json\.", "writing the manifest")
        return chosen


class Settings(Scenario):
    def prepare(self, label):
        data = self.harness.with_receipt(self.harness.used(label))
        return data, SWITCHES, {}, {"login_token", RECEIPT, RECEIPTS} | set(SWITCH_KEYS)

    def choose(self, points):
        return around(points, "write", r"/settings\.json\.", "a settings write")

    def check_killed(self, before, after):
        for key in SWITCH_KEYS:
            if after.get(key, "true") not in ("true", "false"):
                raise Fault(f'the switch "{key}" is {after.get(key)!r}')
        # The earlier version's single receipt joins the list of those that wait, and goes once the server has judged it.
        try:
            waiting = [entry.get("receipt") for entry in json.loads(after.get(RECEIPTS, "[]"))]
        except (ValueError, AttributeError):
            raise Fault(f"the waiting receipts are broken: {after.get(RECEIPTS)!r}")
        if any(receipt != before[RECEIPT] for receipt in waiting + [after.get(RECEIPT, before[RECEIPT])]):
            raise Fault("the receipt was changed")


class Purchase(Scenario):
    """Killed between the steps of a purchase: as the order is asked for, as its receipt is kept (written and renamed),
    as the receipt is posted, as it is dropped after its answer, and after it all."""

    def prepare(self, label):
        data = self.harness.used(label, VETERAN + LOGIN, "used-veteran")
        return data, PURCHASE, {}, {"login_token", RECEIPT, RECEIPTS}

    def choose(self, points):
        # The receipt is the last but one settings write of the purchase, and its dropping the last.
        writes = [i for i, p in enumerate(points) if p[1] == "write" and "/settings.json." in p[2]]
        if len(writes) < 2:
            raise Fault("the purchase wrote no receipt")
        keep, drop = writes[-2], writes[-1]
        self.kept = points[keep + 1][0]
        connects = [i for i, p in enumerate(points) if p[1] == "connect"]
        ordering = max(i for i in connects if i < keep)
        posting = min(i for i in connects if keep < i < drop)
        after = [i for i in connects if i > drop + 1]
        chosen = [("asking for the order", ordering), ("keeping the receipt, write", keep),
                  ("keeping the receipt, rename", keep + 1), ("posting the receipt", posting),
                  ("dropping the receipt, write", drop), ("dropping the receipt, rename", drop + 1)]
        if after:
            chosen.append(("after the purchase", after[0]))
        return [(label, points[index]) for label, index in chosen]

    def again(self, script):
        return AFTER_PURCHASE

    def check_again(self, data, point, settings):
        if settings.get(RECEIPTS) or settings.get(RECEIPT):
            raise Fault(f"a receipt still waits: {settings.get(RECEIPTS) or settings.get(RECEIPT)!r}")
        account = self.harness.account(data)
        paid = dict(account.get("paidOrders", []))
        granted = dict(account.get("changes", [])).get(REDEEM, 0)
        if granted != len(paid) or len(paid) > 1:
            raise Fault(f"{len(paid)} orders paid, and the receipt granted {granted} times")
        # Once kept, the receipt must have paid; before, the platform has yet to hand it over again.
        if point[0] > self.kept and (len(paid) != 1 or account.get("openOrders")):
            raise Fault("the kept receipt has not paid its order")


class RefusedDisk(Scenario):
    """Not killed: the disk refuses every write, or the first few of the update, and accepts them afterwards."""

    def run(self, sample):
        failures = []
        cases = [("a first start", self.first_start), ("an update", self.update), ("a settings write", self.switches)]
        for label, case in cases:
            try:
                case()
                print(f"{self.name}: {label}: sound", flush=True)
            except Fault as fault:
                failures.append(f"{self.name}: {label}: {fault}")
                print(failures[-1], flush=True)
        return len(cases), failures

    def first_start(self):
        h = self.harness
        data = h.fresh("refused-first")
        # Where the platform cannot keep the device's ids, the desktop's stand-in for it gives up with one line.
        status, output, _, _ = h.play(data, LOGIN, refuse=(1, 1 << 30))
        if status != 1 or "cannot write to" not in output:
            raise Fault(f"a disk that refuses the device's ids gave status {status}:\n" + output[-3000:])
        # The first four points are the two ids; the disk fills up after them.
        status, output, points, _ = h.play(data, "limit 30\nsee Disk error!!!\n", refuse=(PLATFORM_POINTS + 1, 1 << 30))
        ids = {Path(p[2]).name for p in points[:PLATFORM_POINTS] if p[1] == "rename"}
        if ids != {"sign_in_code", "advertising_id"}:
            raise Fault(f"the first points are not the device's ids: {points[:PLATFORM_POINTS]}")
        if status != 0:
            raise Fault("no \"Disk error!!!\" when the disk refuses:\n" + output[-3000:])
        if h.settings(data).get("resInited") == "true":
            raise Fault("resInited is set although nothing could be written")
        h.play_through(data, LOGIN)
        h.check_manifest(data)

    def update(self):
        h = self.harness
        data, stale = h.outdated("refused-update")
        before = h.settings(data)
        status, output, _, _ = h.play(data, "limit 30\nsee cannot save, disk error!!!!\n", refuse=(1, 1 << 30))
        if status != 0:
            raise Fault("no \"cannot save\" when the disk refuses the update:\n" + output[-3000:])
        h.check_kept(before, h.settings(data), set())
        h.check_files(data, stale)
        # The disk refuses the first tries and then takes them: the same start goes on to the lobby.
        h.play_through(data, LOGIN, refuse=(1, 3 * STALE_FILES))
        h.check_manifest(data)
        h.check_no_token_in_clear(data)

    def switches(self):
        h = self.harness
        data = h.with_receipt(h.used("refused-settings"))
        before = h.settings(data)
        h.play_through(data, SWITCHES, refuse=(1, 1 << 30))
        h.check_kept(before, h.settings(data), set())
        h.check_token(data, h.settings(data))
        h.play_through(data, SWITCHES)
        after = h.settings(data)
        if any(after.get(key) != "false" for key in SWITCH_KEYS):
            raise Fault("the switches were not saved once the disk took writes again")


SCENARIOS = {"first-start": FirstStart, "update": Update, "settings": Settings, "purchase": Purchase,
             "refused-disk": RefusedDisk}
SAMPLE = {"first-start": 3, "update": 2, "settings": 2, "purchase": 3, "refused-disk": 0}
# Played whole, the scenarios that kill the game do so at no fewer points than this together.
KILLING = ("first-start", "update", "settings", "purchase")
KILL_POINTS = 50


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--build", required=True, help="the build folder, with bin/tank-drive and res/")
    parser.add_argument("--points", required=True, help="the library that numbers the points")
    parser.add_argument("--scenario", action="append", choices=sorted(SCENARIOS), help="all when none is named")
    parser.add_argument("--sample", action="store_true", help="only a few points of each")
    options = parser.parse_args()
    failures = []
    played = {}
    with tempfile.TemporaryDirectory(prefix="sudden-death-") as work:
        harness = Harness(options.build, options.points, work)
        for name in options.scenario or list(SCENARIOS):
            played[name], failed = SCENARIOS[name](harness, name).run(SAMPLE[name] if options.sample else 0)
            print(f"{name}: {played[name]} {'points' if name in KILLING else 'cases'} played", flush=True)
            failures += failed
    kills = sum(played.get(name, 0) for name in KILLING)
    if not options.sample and all(name in played for name in KILLING) and kills < KILL_POINTS:
        failures.append(f"the game was killed at {kills} points, fewer than {KILL_POINTS}")
        print(failures[-1])
    print(f"{kills} kill points and {sum(played.values()) - kills} other cases played, {len(failures)} unsound")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
