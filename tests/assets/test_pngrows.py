"""Rewriting a PNG's rows as they are: the pixels come out the same, whichever way each row was stored."""

import random
import struct
import sys
import unittest
import zlib
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "assets"))

from tools.pipeline import pngrows  # noqa: E402

SIGNATURE = b"\x89PNG\r\n\x1a\n"


def paeth_guess(left, up, corner):
    estimate = left + up - corner
    return min((left, up, corner), key=lambda value: abs(estimate - value))


def stored_as(row, above, pixel, kind):
    """The row as an encoder stores it under the filter `kind`."""
    left = [0] * pixel + list(row[:-pixel])
    corner = [0] * pixel + list(above[:-pixel])
    guesses = {
        0: [0] * len(row),
        1: left,
        2: list(above),
        3: [(a + b) // 2 for a, b in zip(left, above)],
        4: [paeth_guess(a, b, c) for a, b, c in zip(left, above, corner)],
    }[kind]
    return bytes([kind]) + bytes((value - guess) & 0xFF for value, guess in zip(row, guesses))


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def png(width, rows, colour, before=b"", after=b"", split=2):
    """A PNG whose row number y is stored under filter y % 5, with its data in `split` IDAT chunks."""
    pixel = {2: 3, 6: 4}.get(colour, 1)
    stored, above = b"", bytes(width * pixel)
    for y, row in enumerate(rows):
        stored += stored_as(row, above, pixel, y % 5)
        above = row
    data = zlib.compress(stored)
    cut = len(data) // split
    parts = [data[i * cut : (i + 1) * cut if i < split - 1 else len(data)] for i in range(split)]
    header = struct.pack(">IIBBBBB", width, len(rows), 8, colour, 0, 0, 0)
    idat = b"".join(chunk(b"IDAT", part) for part in parts)
    return SIGNATURE + chunk(b"IHDR", header) + before + idat + after + chunk(b"IEND", b"")


def chunks(data):
    at, found = len(SIGNATURE), []
    while at < len(data):
        (length,) = struct.unpack(">I", data[at : at + 4])
        kind, body = data[at + 4 : at + 8], data[at + 8 : at + 8 + length]
        assert struct.unpack(">I", data[at + 8 + length : at + 12 + length])[0] == zlib.crc32(kind + body)
        found.append((kind, body))
        at += 12 + length
    return found


class PngRowsTest(unittest.TestCase):
    def test_every_filter_gives_back_the_same_pixels(self):
        generator = random.Random(7)
        width = 37
        for colour, pixel in ((6, 4), (2, 3)):
            # Random bytes reach every carry, and small ones the ties between guesses; smooth rows are those of real art.
            rows = [bytes(generator.randrange(256) for _ in range(width * pixel)) for _ in range(10)]
            rows += [bytes(generator.randrange(5) for _ in range(width * pixel)) for _ in range(10)]
            rows += [bytes((x * 3 + y) & 0xFF for x in range(width * pixel)) for y in range(10)]
            background, note = chunk(b"bKGD", b"\0\1\0\2\0\3"), chunk(b"tEXt", b"Title\0tank")
            rewritten = chunks(pngrows.unfiltered(png(width, rows, colour, background, note)))
            with self.subTest(colour=colour):
                self.assertEqual([kind for kind, _ in rewritten], [b"IHDR", b"bKGD", b"IDAT", b"tEXt", b"IEND"])
                stored = zlib.decompress(rewritten[2][1])
                stride = width * pixel + 1
                self.assertEqual([stored[at] for at in range(0, len(stored), stride)], [0] * len(rows))
                self.assertEqual([stored[at + 1 : at + stride] for at in range(0, len(stored), stride)], rows)

    def test_other_kinds_stay_as_they_are_and_broken_ones_are_refused(self):
        grey = png(4, [bytes(4)] * 3, colour=0)
        self.assertEqual(pngrows.unfiltered(grey), grey)
        good = png(4, [bytes(16)] * 3, colour=6)
        header_end = len(SIGNATURE) + 12 + 13
        taller = good[: len(SIGNATURE)] + chunk(b"IHDR", struct.pack(">IIBBBBB", 4, 4, 8, 6, 0, 0, 0))
        changed = bytearray(good)
        changed[header_end + 8] ^= 1  # the first byte of the first IDAT's data
        cases = {
            "cut short": good[:-3],
            "cut inside the data": good[: header_end + 14],
            "more rows in the header than stored": taller + good[header_end:],
            "a checksum that does not match": bytes(changed),
            "not a PNG": b"GIF89a",
        }
        for fault, data in cases.items():
            with self.subTest(fault), self.assertRaises(ValueError):
                pngrows.unfiltered(data)


if __name__ == "__main__":
    unittest.main()
