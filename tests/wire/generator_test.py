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
    "1 S2C_A a:float{0..1}": "test.wire:1: a is a float, which carries no range",
    "1 S2C_A a:byte{0..300}": "test.wire:1: 0..300 is not a range of byte values",
    "1 S2C_A a:int{5..1}": "test.wire:1: 5..1 is not a range of int values",
    "1 S2C_A a:int{1..x}": "test.wire:1: expected a range low..high or values a,b,c, not '1..x'",
    "1 S2C_A a:int{1..2..3}": "test.wire:1: expected a range low..high or values a,b,c, not '1..2..3'",
    "1 S2C_A a:int{player}": "test.wire:1: only a string can be player text",
    "record R 6\n  a:string(3){player}": "test.wire:2: player text is read in messages only",
    "1 C2S_A a:long{secret}": "test.wire:1: only a string can be a secret",
    "record R 6\n  a:string(3){secret}": "test.wire:2: a secret is carried in messages only",
}

ACCEPTED = """
record Slot 2
    index:short{-1..30}
record Pair 4
    first:Slot
    second:Slot
1 S2C_A kind:byte{0,2,5..7} slots:Slot[] pair:Pair text:string{player} ids:int[]{1..9}
2 C2S_B name:string key:string{secret}
3 C2S_C name:string
"""

# What the reader of S2C_A and the records check, in the generated sources.
CHECKS = {
    "SocialMessages.cpp": [
        "static constexpr WireRange k_kind[] = {{0, 0}, {2, 2}, {5, 7}};",
        'RequireAllowed("S2C_A", "kind", kind, k_kind);',
        'KeepSound("S2C_A", "slots", slots);',
        'RequireSound("S2C_A", "pair", pair);',
        'KeepAllowed("S2C_A", "ids", ids, k_ids);',
    ],
    "SocialMessages.h": ["PlayerText& text", "const PlayerText& text"],
    "Records.cpp": [
        'if (!Allows(k_index, value)) return Outside("index", value, k_index);',
        'if (std::string fault = value.Fault(); !fault.empty()) return "second: " + fault;',
    ],
    "Pair.h": ["std::string Fault() const;"],
    # Only the request that carries a secret says so.
    "AllMessages.cpp": ["PacketHelper::C2S_B_Send); }, true},", "PacketHelper::C2S_C_Send); }, false},"],
}


class GeneratorTest(unittest.TestCase):
    def test_refusals_name_the_line(self):
        for declarations, complaint in REFUSED.items():
            with self.subTest(declarations), tempfile.TemporaryDirectory() as folder:
                pathlib.Path(folder, "test.wire").write_text(declarations, encoding="utf-8")
                run = subprocess.run([sys.executable, GENERATOR, folder, f"{folder}/out"], capture_output=True, text=True)
                self.assertEqual((run.returncode, run.stderr.strip()), (1, complaint))

    def test_ranges_and_player_text_become_checks(self):
        with tempfile.TemporaryDirectory() as folder:
            pathlib.Path(folder, "social.wire").write_text(ACCEPTED, encoding="utf-8")
            run = subprocess.run([sys.executable, GENERATOR, folder, f"{folder}/out"], capture_output=True, text=True)
            self.assertEqual((run.returncode, run.stderr), (0, ""))
            for name, snippets in CHECKS.items():
                text = pathlib.Path(folder, "out", name).read_text(encoding="utf-8")
                for snippet in snippets:
                    self.assertIn(snippet, text, name)


if __name__ == "__main__":
    unittest.main()
