"""A short run of the bench: every figure comes out once, as a finite number, and the bench ends well.

The figures of so few frames are rough, and nothing here compares them with their goals: a timed test would fail on a
busy machine."""

import math
import subprocess
import sys
import unittest

FIGURES = [
    "battle_frame",
    "crowd_frame",
    "crowd_frame_p99",
    "crowd_cpu",
    "crowd_draw_calls",
    "crowd_growth",
    "dispatch",
    "scene_switch",
    "start",
    "memory",
]


class ReportTest(unittest.TestCase):
    def test_every_figure_comes_out_once(self):
        run = subprocess.run([BENCH, "--report", "--frames", "10"], capture_output=True, text=True, timeout=900)
        self.assertEqual(run.returncode, 0, run.stderr)
        printed = {}
        for line in run.stdout.splitlines():
            name, _, value = line.partition(" ")
            self.assertNotIn(name, printed, f"{name} came out twice")
            printed[name] = float(value)
        for name in FIGURES:
            self.assertIn(name, printed)
            self.assertTrue(math.isfinite(printed[name]) and printed[name] > 0, f"{name} {printed[name]}")
        self.assertEqual(printed["crowd_draw_calls"], int(printed["crowd_draw_calls"]))


if __name__ == "__main__":
    BENCH = sys.argv.pop(1)
    unittest.main()
