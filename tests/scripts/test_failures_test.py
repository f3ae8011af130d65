"""scripts/test-failures on a CTest log of its own: each failed test named with the line that
says why, whatever kind of failure it was, and nothing for the tests that passed."""

import contextlib
import importlib.machinery
import importlib.util
import io
import pathlib
import sys
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "test-failures"
loader = importlib.machinery.SourceFileLoader("test_failures", str(SCRIPT))
spec = importlib.util.spec_from_loader("test_failures", loader)
test_failures = importlib.util.module_from_spec(spec)
loader.exec_module(test_failures)


def entry(n, name, output, passed=False):
    return (f"{n}/4 Testing: {name}\n{n}/4 Test: {name}\nCommand: \"x\"\nDirectory: /b\n"
            f"\"{name}\" start time: Dec 30 17:09 UTC\nOutput:\n"
            "----------------------------------------------------------\n"
            f"{output}\n<end of output>\nTest time =   1.00 sec\n"
            "----------------------------------------------------------\n"
            f"Test {'Passed' if passed else 'Failed'}.\n\"{name}\" end time: Dec 30 17:10 UTC\n"
            f"\"{name}\" time elapsed: 00:00:01\n"
            "----------------------------------------------------------\n\n")


GUI = """E
======================================================================
ERROR: test_walk (__main__.Walk.test_walk)
----------------------------------------------------------------------
Traceback (most recent call last):
  File "/w/tests/gui/walk_gui.py", line 40, in test_walk
    gui.click("Menu/Box")
  File "/w/tools/guitest/guirun.py", line 116, in check
    raise GuiError(self.failure(state or self.state))
guirun.GuiError: timed out waiting for Menu/Box to take a tap: the client drew its frames
inputHolds ['Fade'], modal None, scene MainMenu
--- log ---
[info] a line of the client's log"""
GTEST = """[ RUN      ] Box.Sorts
/w/tests/room/BoxTest.cpp:42: Failure
Expected equality of these values:
  order.size()
    Which is: 3
[  FAILED  ] Box.Sorts (5 ms)"""
ASAN = """==1==ERROR: AddressSanitizer: heap-use-after-free on address 0x6020 at pc 0x55
READ of size 8 at 0x6020 thread T0"""


class TestFailures(unittest.TestCase):
    def run_on(self, log, failed):
        with tempfile.TemporaryDirectory() as build:
            temp = pathlib.Path(build) / "Testing" / "Temporary"
            temp.mkdir(parents=True)
            (temp / "LastTest.log").write_text(log)
            (temp / "LastTestsFailed.log").write_text("".join(f"{n}:{name}\n" for n, name in failed))
            out = io.StringIO()
            sys.argv = ["test-failures", build]
            with contextlib.redirect_stdout(out):
                test_failures.main()
            return out.getvalue().splitlines()

    def test_each_kind_of_failure_says_why_and_where(self):
        log = (entry(1, "gui.walk", GUI) + entry(2, "Box.Sorts", GTEST) + entry(3, "Box.Frees", ASAN)
               + entry(4, "Box.Fine", "all good", passed=True))
        lines = self.run_on(log, [(1, "gui.walk"), (2, "Box.Sorts"), (3, "Box.Frees")])
        self.assertEqual(len(lines), 3, lines)
        self.assertTrue(lines[0].startswith(
            "failed: gui.walk (at tests/gui/walk_gui.py:40 > tools/guitest/guirun.py:116): "
            "timed out waiting for Menu/Box to take a tap"), lines[0])
        self.assertIn("failed: Box.Sorts: /w/tests/room/BoxTest.cpp:42: Failure | "
                      "Expected equality of these values: | order.size()", lines[1])
        self.assertIn("failed: Box.Frees: ERROR: AddressSanitizer: heap-use-after-free", lines[2])
        self.assertTrue(all(len(line) <= test_failures.WIDTH for line in lines))

    def test_a_failure_without_a_known_line_shows_its_last_lines(self):
        lines = self.run_on(entry(1, "odd", "first\nsecond\nthird"), [(1, "odd")])
        self.assertEqual(lines, ["failed: odd: second | third"])

    def test_no_log_says_nothing(self):
        with tempfile.TemporaryDirectory() as build:
            sys.argv = ["test-failures", build]
            out = io.StringIO()
            with contextlib.redirect_stdout(out):
                self.assertEqual(test_failures.main(), 0)
            self.assertEqual(out.getvalue(), "")


if __name__ == "__main__":
    unittest.main()
