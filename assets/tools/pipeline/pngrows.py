"""PNGs rewritten with every row stored as it is.

A PNG encoder may store each row as its difference from the row above or the pixel to the left, or from a guess made
of both. The guesses cost the game's decoder most of its time, and our flat pictures pack smaller without them. So
each row is restored here and stored plainly, and the whole is compressed again.
"""

import struct
import zlib

_SIGNATURE = b"\x89PNG\r\n\x1a\n"
# Bytes in a pixel for each colour type that is rewritten: 8-bit RGB and RGBA, not interlaced. Others stay as they are.
_PIXEL_BYTES = {2: 3, 6: 4}
_NONE, _SUB, _UP, _AVERAGE, _PAETH = range(5)


def _chunks(data):
    at = len(_SIGNATURE)
    while at < len(data):
        if at + 12 > len(data):
            raise ValueError("the PNG ends inside a chunk")
        (length,) = struct.unpack(">I", data[at : at + 4])
        kind, body = data[at + 4 : at + 8], data[at + 8 : at + 8 + length]
        if at + 12 + length > len(data):
            raise ValueError("the PNG ends inside a chunk")
        if struct.unpack(">I", data[at + 8 + length : at + 12 + length])[0] != zlib.crc32(kind + body):
            raise ValueError(f"the PNG's {kind.decode(errors='replace')} chunk does not match its checksum")
        yield kind, body
        at += 12 + length


def _chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


class _Bytewise:
    """Adds rows byte by byte, each sum kept to 8 bits, as one large number: far faster than a loop over the bytes."""

    def __init__(self, length):
        self.length = length
        self._high = int.from_bytes(b"\x80" * length, "big")
        self._low = int.from_bytes(b"\x7f" * length, "big")

    def add(self, a, b):
        return ((a & self._low) + (b & self._low)) ^ ((a ^ b) & self._high)

    def up(self, row, above):
        return self.add(int.from_bytes(row, "big"), int.from_bytes(above, "big")).to_bytes(self.length, "big")

    def sub(self, row, pixel):
        """Each pixel plus all those to its left: the running sum doubles its reach with each step."""
        value = int.from_bytes(row, "big")
        reach = pixel * 8
        while reach < self.length * 8:
            value = self.add(value, value >> reach)
            reach *= 2
        return value.to_bytes(self.length, "big")


def _average(row, above, pixel):
    restored = bytearray(row)
    for x in range(pixel):
        restored[x] = (restored[x] + (above[x] >> 1)) & 0xFF
    for x in range(pixel, len(restored)):
        restored[x] = (restored[x] + ((restored[x - pixel] + above[x]) >> 1)) & 0xFF
    return bytes(restored)


def _paeth(row, above, pixel):
    """Of the pixel to the left, the one above and the one above the left one, the guess is the nearest to
    left + up - corner."""
    restored = bytearray(row)
    for x in range(pixel):
        restored[x] = (restored[x] + above[x]) & 0xFF
    for x in range(pixel, len(restored)):
        left = restored[x - pixel]
        up = above[x]
        corner = above[x - pixel]
        # The distances of the three from left + up - corner.
        from_left = up - corner
        from_up = left - corner
        from_corner = from_left + from_up
        if from_left < 0:
            from_left = -from_left
        if from_up < 0:
            from_up = -from_up
        if from_corner < 0:
            from_corner = -from_corner
        if from_left <= from_up and from_left <= from_corner:
            guess = left
        elif from_up <= from_corner:
            guess = up
        else:
            guess = corner
        restored[x] = (restored[x] + guess) & 0xFF
    return bytes(restored)


def _restored_rows(stored, width, height, pixel):
    stride = width * pixel
    if len(stored) != height * (stride + 1):
        raise ValueError("the rows are not as long as the header says")
    bytewise = _Bytewise(stride)
    above = bytes(stride)
    for at in range(0, len(stored), stride + 1):
        kind, row = stored[at], stored[at + 1 : at + 1 + stride]
        if kind == _NONE:
            restored = row
        elif kind == _SUB:
            restored = bytewise.sub(row, pixel)
        elif kind == _UP:
            restored = bytewise.up(row, above)
        elif kind == _AVERAGE:
            restored = _average(row, above, pixel)
        elif kind == _PAETH:
            restored = _paeth(row, above, pixel)
        else:
            raise ValueError(f"a row has the unknown filter {kind}")
        yield restored
        above = restored


def unfiltered(data):
    """The same picture with its rows stored as they are, or the bytes unchanged if they are of a kind not rewritten."""
    if not data.startswith(_SIGNATURE):
        raise ValueError("this is not a PNG")
    chunks = list(_chunks(data))
    header = chunks[0][1] if chunks and chunks[0][0] == b"IHDR" else b""
    if len(header) != 13:
        raise ValueError("the PNG has no header")
    width, height, depth, colour, _, _, interlaced = struct.unpack(">IIBBBBB", header)
    if depth != 8 or interlaced or colour not in _PIXEL_BYTES:
        return data
    stored = zlib.decompress(b"".join(body for kind, body in chunks if kind == b"IDAT"))
    rows = b"".join(b"\0" + row for row in _restored_rows(stored, width, height, _PIXEL_BYTES[colour]))
    rewritten = [_SIGNATURE]
    placed = False
    for kind, body in chunks:
        if kind != b"IDAT":
            rewritten.append(_chunk(kind, body))
        elif not placed:
            # The data of all the picture's IDAT chunks goes into one, where the first stood.
            rewritten.append(_chunk(b"IDAT", zlib.compress(rows, 9)))
            placed = True
    return b"".join(rewritten)
