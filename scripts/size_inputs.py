#!/usr/bin/env python3
"""Writes the large inputs of the size test and, next to each, the exact
output file the program must produce (Linux line ends). The expected bytes
follow from how each input is built, so they do not depend on the program.

usage: size_inputs.py DIR  -> DIR/<case>.in and DIR/<case>.expected
"""
import os
import random
import sys

POSITIVE = bytes([0x66, 0xFC, 0x67, 0x67, 0xF5, 0x73, 0xE9, 0x67, 0xF6, 0x72, 0x7A, 0xF5])
NEGATIVE = bytes([0x6E, 0x65, 0x6D, 0x20, 0x66, 0xFC, 0x67, 0x67, 0xF5, 0x73, 0xE9, 0x67, 0xF5, 0x72,
                  0x7A, 0xF5])


def output(dekomp_lines, fugg_lines, verdict):
    """The output file: each echoed line with LF, an empty line after each
    section, the verdict without a line end."""
    parts = [line + b"\n" for line in dekomp_lines]
    parts.append(b"\n")
    parts.extend(line + b"\n" for line in fugg_lines)
    parts.append(b"\n")
    parts.append(verdict)
    return b"".join(parts)


def write(directory, name, data_in, data_expected):
    with open(os.path.join(directory, name + ".in"), "wb") as f:
        f.write(data_in)
    with open(os.path.join(directory, name + ".expected"), "wb") as f:
        f.write(data_expected)


def one_line_100mb(directory):
    # One decomposition line of two huge names, larger one first, no line
    # feed at the end: the echo puts them in order; nothing to check.
    half = 50 * 1024 * 1024
    big_b = b"B" * half
    big_a = b"A" * (half - 1)
    line = big_b + b"," + big_a
    write(directory, "one_line_100mb", line, output([big_a + b"," + big_b], [], POSITIVE))


def million_lines(directory):
    # 499,999 sub-schemas n(i+1),n(i) (echoed sorted), an empty line and
    # 500,000 dependencies: n(i)->n(i+1) for each link of the chain, the last
    # one n0->n(last), which holds only through every sub-schema in turn.
    # CR LF line ends on input.
    k = 499_999
    name = [b"n%07d" % i for i in range(k + 1)]
    dek_in = [name[i + 1] + b"," + name[i] for i in range(k)]
    dek_out = [name[i] + b"," + name[i + 1] for i in range(k)]
    fugg = [name[i] + b"->" + name[i + 1] for i in range(k)]
    fugg.append(name[0] + b"->" + name[k])
    data_in = b"\r\n".join(dek_in) + b"\r\n\r\n" + b"\r\n".join(fugg) + b"\r\n"
    write(directory, "million_lines", data_in, output(dek_out, fugg, POSITIVE))


def wide_dependency(directory):
    # 100,000 sub-schemas l(i),r(i) with l(i)->r(i) each, then one dependency
    # with all 100,000 l names on the left and all r names, backwards, on the
    # right: it holds by combining every sub-schema.
    k = 100_000
    left = [b"l%06d" % i for i in range(k)]
    right = [b"r%06d" % i for i in range(k)]
    dek = [left[i] + b"," + right[i] for i in range(k)]
    fugg = [left[i] + b"->" + right[i] for i in range(k)]
    fugg.append(b",".join(left) + b"->" + b",".join(reversed(right)))
    data_in = b"\n".join(dek) + b"\n\n" + b"\n".join(fugg) + b"\n"
    write(directory, "wide_dependency", data_in, output(dek, fugg, POSITIVE))


def wide_subschema(directory):
    # One sub-schema of 100,000 names in shuffled order, and the small ones
    # x,n99999 and z,x. The chain n(i)->n(i+1) lies inside the big one and
    # n99999->x inside the second; n0->x holds through both. z->n0 does not:
    # inside z,x it gives x, and from x nothing follows.
    k = 100_000
    name = [b"n%05d" % i for i in range(k)]
    shuffled = name[:]
    random.Random(4).shuffle(shuffled)
    dek_in = [b",".join(shuffled), b"x," + name[-1], b"z,x"]
    dek_out = [b",".join(name), name[-1] + b",x", b"x,z"]
    fugg = [name[i] + b"->" + name[i + 1] for i in range(k - 1)]
    fugg += [name[-1] + b"->x", name[0] + b"->x", b"z->" + name[0]]
    data_in = b"\n".join(dek_in) + b"\n\n" + b"\n".join(fugg)
    write(directory, "wide_subschema", data_in, output(dek_out, fugg, NEGATIVE))


def main():
    directory = sys.argv[1]
    os.makedirs(directory, exist_ok=True)
    one_line_100mb(directory)
    million_lines(directory)
    wide_dependency(directory)
    wide_subschema(directory)


if __name__ == "__main__":
    main()
