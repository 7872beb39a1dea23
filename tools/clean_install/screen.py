# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the screen of an Xvfb started with -fbdir, a dump in the X window dump format, as a PNG:
screen.py DUMP PNG. Only the standard library, as the computer that tries the package may have no
picture tools."""

import struct
import sys
import zlib


def main() -> None:
    dump = open(sys.argv[1], "rb").read()
    header = struct.unpack_from(">25I", dump)
    size, width, height, line, colours = header[0], header[4], header[5], header[12], header[19]
    start = size + 12 * colours
    rows = b"".join(b"\0" + bytes(row_of(dump, start + y * line, width)) for y in range(height))
    chunk = lambda kind, data: (struct.pack(">I", len(data)) + kind + data
                                + struct.pack(">I", zlib.crc32(kind + data)))
    with open(sys.argv[2], "wb") as png:
        png.write(b"\x89PNG\r\n\x1a\n")
        png.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        png.write(chunk(b"IDAT", zlib.compress(rows, 6)))
        png.write(chunk(b"IEND", b""))


def row_of(dump: bytes, at: int, width: int) -> bytearray:
    """One row as red, green and blue, from pixels of four bytes, blue first."""
    pixels = dump[at:at + 4 * width]
    row = bytearray(3 * width)
    row[0::3], row[1::3], row[2::3] = pixels[2::4], pixels[1::4], pixels[0::4]
    return row


if __name__ == "__main__":
    main()
