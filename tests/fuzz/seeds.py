#!/usr/bin/env python3
"""Writes the fuzzers' seed corpus: a few small real resources from the build, and inputs made here.

usage: tests/fuzz/seeds.py [BUILD_FOLDER]   (build by default)
"""
import io
import json
import pathlib
import struct
import sys
import zipfile

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent
RES = (ROOT / (sys.argv[1] if len(sys.argv) > 1 else "build")) / "res"
CORPUS = HERE / "corpus"

# The order of the table fuzzer's files: an input's first byte chooses one.
TABLES = ["role", "skin", "shop", "chip", "task", "treasure", "bullet", "slot", "sign", "active", "account", "rank",
          "freetreasure", "map", "ingame_level", "refresh_rule", "skill_view", "skill", "buff", "resources",
          "player_name", "launcher", "rookie_reward", "novice", "novice_ingame", "tank", "prop", "plot", "boss_mode",
          "guard", "gamematch", "expedition", "random_chip", "chapter", "head_board", "tips"]


def write(kind, name, data):
    folder = CORPUS / kind
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(data if isinstance(data, bytes) else data.encode())


def varint(number):
    out = bytearray()
    while True:
        byte, number = number & 0x7F, number >> 7
        out.append(byte | (0x80 if number else 0))
        if not number:
            return bytes(out)


def field(number, value):
    if isinstance(value, int):
        return varint(number << 3) + varint(value)
    value = value if isinstance(value, bytes) else value.encode()
    return varint(number << 3 | 2) + varint(len(value)) + value


def frame(message_id, body=b""):
    return struct.pack("<Ih", len(body) + 6, message_id) + body


def frames():
    gate = field(1, 0) + field(2, field(1, "127.0.0.1") + field(2, 9000))
    # The first byte chooses the size of each read.
    write("frames", "gate_then_login", b"\x00" + frame(1, gate) + frame(2, field(1, 0)))
    write("frames", "split_reads", b"\x01" + frame(5, field(1, 1234) + field(2, 99)) + frame(6) + frame(5)[:3])
    write("frames", "battle_pushes", b"\x07" + frame(10020, field(1, 7) + field(2, 3)) + frame(10064) +
          frame(10005, field(1, '[{"id":1}]')) + frame(30007, field(1, 5)))
    write("frames", "short_length", b"\x08" + frame(2) + struct.pack("<Ih", 5, 1))


def layouts():
    for name in ["minimap", "skilltip", "war_wifi", "teach"]:
        write("layouts", name, (RES / "normal" / f"{name}.csb").read_bytes())


def skeletons():
    for name in ["effect/buff_haste", "effect/buff_rage", "ui/loading"]:
        data = (RES / "spine" / f"{name}.json").read_bytes() + b"\0" + (RES / "spine" / f"{name}.atlas").read_bytes()
        write("skeletons", name.replace("/", "_"), data)


def tile_maps():
    cells = ",".join(["1", "2", "0", "3"] * 3)
    write("tilemaps", "small.tmx", f"""<?xml version="1.0" encoding="UTF-8"?>
<map version="1.0" orientation="orthogonal" width="4" height="3" tilewidth="32" tileheight="32">
 <properties><property name="repeatedBorder" value="1"/></properties>
 <tileset firstgid="1" name="tiles" tilewidth="32" tileheight="32" spacing="2" margin="1" tilecount="4" columns="2">
  <image source="tiles.png" width="68" height="68"/>
 </tileset>
 <layer name="walkinglayer" width="4" height="3"><data encoding="csv">{cells}</data></layer>
 <layer name="shadow" width="4" height="3" visible="0"><data encoding="csv">{cells}</data></layer>
</map>
""")
    write("tilemaps", "3.tmx", (RES / "map" / "3.tmx").read_bytes())


def particles():
    for path in sorted((RES / "particle").glob("*.plist")):
        write("particles", path.stem, path.read_bytes())


def tables():
    for name in ["role", "buff", "skill", "tank", "slot", "novice", "plot", "tips"]:
        write("tables", name, bytes([TABLES.index(name)]) + (RES / "config" / f"{name}.xml").read_bytes())


def manifest():
    version = {"host": "http://127.0.0.1:8000", "ver": "1.0.0", "mainsite": "http://127.0.0.1:8000/store",
               "server": [{"name": "Practice", "ip": "127.0.0.1", "port": "9000"}]}
    write("manifest", "version.json", b"\x00" + json.dumps(version).encode())
    digests = json.loads((RES / "md5file.json").read_text())
    digests["md5"] = dict(list(digests["md5"].items())[:12])
    write("manifest", "md5file.json", b"\x01" + json.dumps(digests).encode())


def archives():
    def zipped(entries, method=zipfile.ZIP_DEFLATED):
        out = io.BytesIO()
        with zipfile.ZipFile(out, "w", method) as archive:
            for name, data in entries:
                archive.writestr(zipfile.ZipInfo(name, (2020, 1, 1, 0, 0, 0)), data, compress_type=method)
        return out.getvalue()

    files = [("res/", b""), ("res/config/", b""), ("res/config/tips.xml", (RES / "config" / "tips.xml").read_bytes()),
             ("res/md5file.json", b'{"version": "1", "md5": {}}')]
    write("archive", "folders.zip", zipped(files))
    write("archive", "stored.zip", zipped([("a.txt", b"stored " * 40), ("b/c.txt", b"deep")], zipfile.ZIP_STORED))
    write("archive", "climbs.zip", zipped([("../outside.txt", b"no")]))


for make in [frames, layouts, skeletons, tile_maps, particles, tables, manifest, archives]:
    make()
