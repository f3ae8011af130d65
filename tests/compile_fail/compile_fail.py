#!/usr/bin/env python3
"""Compiles each case of a source file that must not compile, with the very command the
build uses for the file's well-formed form (from compile_commands.json), and checks that
every case fails with its expected error. A case is a block

    #if defined(QEL_CASE_NAME)  // expect: <regular expression on the compiler's output>

The well-formed form compiles in the normal build, so a case fails for its own reason
rather than for a missing include or flag."""
import argparse
import concurrent.futures
import json
import os
import re
import shlex
import subprocess
import sys

CASE = re.compile(r"^#if defined\((QEL_CASE_\w+)\)\s*//\s*expect:\s*(.+?)\s*$")


def command_for(compile_commands, source):
    with open(compile_commands, encoding="utf-8") as f:
        entries = json.load(f)
    for e in entries:
        if os.path.realpath(os.path.join(e["directory"], e["file"])) == os.path.realpath(source):
            args = e.get("arguments") or shlex.split(e["command"])
            return e["directory"], args
    raise SystemExit(f"{source}: not in {compile_commands}")


def syntax_only(args):
    """The compiler and its flags without the launcher, the output or the dependency file."""
    if os.path.basename(args[0]) == "ccache":
        args = args[1:]
    out, skip = [], False
    for a in args:
        if skip:
            skip = False
            continue
        if a in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
            continue
        if a in ("-c", "-MD", "-MMD"):
            continue
        out.append(a)
    return out + ["-fsyntax-only"]


def run_case(directory, args, name, expect):
    proc = subprocess.run(args + [f"-D{name}"], cwd=directory, capture_output=True, text=True)
    output = proc.stdout + proc.stderr
    if proc.returncode == 0:
        return f"{name}: compiled, but must not"
    if not re.search(expect, output):
        return f"{name}: failed without matching /{expect}/:\n{output[-3000:]}"
    return None


def main():
    p = argparse.ArgumentParser()
    p.add_argument("compile_commands")
    p.add_argument("source")
    a = p.parse_args()
    directory, args = command_for(a.compile_commands, a.source)
    args = syntax_only(args)
    with open(a.source, encoding="utf-8") as f:
        cases = [m.groups() for m in map(CASE.match, f) if m]
    if not cases:
        raise SystemExit(f"{a.source}: no cases")
    with concurrent.futures.ThreadPoolExecutor(max_workers=2) as pool:
        failures = [r for r in pool.map(lambda c: run_case(directory, args, *c), cases) if r]
    for name, _ in cases:
        print(f"case {name}")
    for f in failures:
        print(f, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
