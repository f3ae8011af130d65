"""scripts/check-layers on a two-layer tree: clean, and each kind of fault it must catch."""

import importlib.machinery
import importlib.util
import pathlib
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "check-layers"
loader = importlib.machinery.SourceFileLoader("check_layers", str(SCRIPT))
spec = importlib.util.spec_from_loader("check_layers", loader)
check_layers = importlib.util.module_from_spec(spec)
loader.exec_module(check_layers)

CMAKE = """
qel_layer(low  DIRS src/low src/low/group DEPS fmt::fmt)
qel_layer(high DIRS src/high              DEPS low)
add_executable(prog src/main/main.cpp)
"""
TESTS_CMAKE = """
target_link_libraries(qel_testsupport PUBLIC low GTest::gtest)
qel_tests(low lowtoo AS low_all DEPS low)
qel_tests(high DEPS high)
"""
BENCH_CMAKE = """
foreach(src IN LISTS bench_sources)
  target_link_libraries(bench_${name} PRIVATE low benchmark::benchmark)
endforeach()
target_link_libraries(bench_wide PRIVATE high)
"""
FUZZ_CMAKE = """
function(qel_fuzz_target name)
  cmake_parse_arguments(F "" "" "LIBS;SEEDS" ${ARGN})
endfunction()
qel_fuzz_target(small LIBS low SEEDS "${CMAKE_SOURCE_DIR}/content")
"""
CLEAN = {
    "CMakeLists.txt": CMAKE,
    "tests/CMakeLists.txt": TESTS_CMAKE,
    "bench/CMakeLists.txt": BENCH_CMAKE,
    "fuzz/CMakeLists.txt": FUZZ_CMAKE,
    "bench/narrow.cpp": '#include <low/A.h>\n#include "support/Clock.h"\n',
    "bench/wide.cpp": '#include "high/C.h"\n',
    "bench/support/Clock.h": '#include "low/A.h"\n',
    "fuzz/small_fuzz.cpp": '#include "low/A.h"\n',
    "fuzz/FuzzRunner.cpp": "#include <cstdint>\n",
    "src/low/A.h": "#pragma once\n#include <vector>\n",
    "src/main/main.cpp": '#include "high/C.h"\n',  # a program's own file, named by it
    "src/low/group/B.h": '#include "low/A.h"\n',
    "src/high/C.cpp": '#include "low/group/B.h"\n#include "high/C.h"\n',
    "src/high/C.h": '#include "A.h"  // not ours: resolves nowhere\n',
    "tests/low/ATest.cpp": '#include "low/A.h"\n#include "support/Fixture.h"\n',
    "tests/low/support/Fixture.cpp": "",
    "tests/lowtoo/BTest.cpp": '#include "low/A.h"\n',
    "tests/high/C_itest.cpp": '#include "high/C.h"\n',
}


def run(changes):
    with tempfile.TemporaryDirectory() as tmp:
        root = pathlib.Path(tmp)
        for rel, text in {**CLEAN, **changes}.items():
            if text is None:
                continue
            (root / rel).parent.mkdir(parents=True, exist_ok=True)
            (root / rel).write_text(text)
        return check_layers.check(root)


class CheckLayersTest(unittest.TestCase):
    def test_clean_tree_passes(self):
        self.assertEqual(run({}), [])

    def test_faults_are_reported(self):
        cases = [
            ("lower layer includes a higher one", {"src/low/A.h": '#include "high/C.h"\n'},
             "low includes high/C.h of high"),
            ("grouping folder is still the lower layer",
             {"src/low/group/B.h": '#include "high/C.h"\n'}, "low includes high/C.h of high"),
            ("test reaches past its target", {"tests/low/ATest.cpp": '#include "high/C.h"\n'},
             "tests/low includes high/C.h of high"),
            ("header in no listed folder", {"src/other/D.h": "", "src/high/C.h": '#include "other/D.h"\n'},
             "other/D.h belongs to no layer"),
            ("source file in a folder no layer lists", {"src/low/deeper/E.cpp": ""},
             "src/low/deeper/E.cpp: its folder belongs to no layer"),
            ("cycle", {"CMakeLists.txt": CMAKE.replace("DEPS fmt::fmt", "DEPS high")},
             "layer cycle"),
            ("second folder of a shared test program reaches past its target",
             {"tests/lowtoo/BTest.cpp": '#include "high/C.h"\n'},
             "tests/lowtoo includes high/C.h of high"),
            ("test file named another way", {"tests/low/A_test.cpp": ""}, "test files are named"),
            ("angle-bracket include the wrong way", {"src/low/A.h": "#include <high/C.h>\n"},
             "low includes high/C.h of high"),
            ("benchmark reaches past its program's links",
             {"bench/narrow.cpp": '#include "high/C.h"\n'}, "bench/narrow includes high/C.h of high"),
            ("benchmark helper reaches past every program's links",
             {"bench/support/Clock.h": "#include <high/C.h>\n"}, "bench/Clock includes high/C.h"),
            ("fuzz target reaches past its links", {"fuzz/small_fuzz.cpp": "#include <high/C.h>\n"},
             "fuzz/small includes high/C.h of high"),
        ]
        for name, changes, expected in cases:
            with self.subTest(name):
                errors = run(changes)
                self.assertTrue(any(expected in e for e in errors), errors)


if __name__ == "__main__":
    unittest.main()
