"""The protocol generator refuses declarations that would put wrong bytes on the wire."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

GENERATOR = pathlib.Path(__file__).parents[2] / "protocol" / "generate.py"

REFUSED = {
    "1 C2S_A\n1 S2C_B": "test.wire:2: number 1 is taken by C2S_A",
    "1 C2S_A\n2 C2S_A": "test.wire:2: C2S_A is declared twice",
    "record R 9\n  a:int\n  b:string(3)": "test.wire:1: the fields of R take 10 bytes, not 9",
    "record R 2\n  a:string": "test.wire:2: a needs a fixed length",
    "1 C2S_A a:Missing[]": "test.wire:1: unknown type Missing",
    "1 C2S_A a int": "test.wire:1: unexpected 'a'",
}


class GeneratorTest(unittest.TestCase):
    def test_refusals_name_the_line(self):
        for declarations, complaint in REFUSED.items():
            with self.subTest(declarations), tempfile.TemporaryDirectory() as folder:
                pathlib.Path(folder, "test.wire").write_text(declarations, encoding="utf-8")
                run = subprocess.run([sys.executable, GENERATOR, folder, f"{folder}/out"], capture_output=True, text=True)
                self.assertEqual((run.returncode, run.stderr.strip()), (1, complaint))


if __name__ == "__main__":
    unittest.main()
