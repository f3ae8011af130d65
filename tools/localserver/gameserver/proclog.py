"""The process log on stderr: one line per call, written whole. print() writes the text and
its newline apart, so lines from concurrent requests could run together."""
import sys
import threading

_lock = threading.Lock()


def line(text: str):
    with _lock:
        sys.stderr.write(text.replace("\n", " ") + "\n")
        sys.stderr.flush()
