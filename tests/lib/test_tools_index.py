#!/usr/bin/env python3
"""tools/ explains itself: every script run as a command answers --help with
its usage and exit code 0 (without taking "--help" for a file name), and
every entry of tools/ has its line in tools/README.md, which names nothing
that is not there.

Run: python3 tests/lib/test_tools_index.py
"""

import concurrent.futures
import os
import re
import subprocess
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
TOOLS = os.path.join(ROOT, "tools")
MAIN_BLOCK = re.compile(r'^if __name__ == ["\']__main__["\']:', re.M)


def command_scripts():
    """The Python scripts of tools/ and its folders that run as commands."""
    found = []
    for folder, dirs, files in os.walk(TOOLS):
        dirs[:] = [d for d in dirs if not d.startswith((".", "__"))]
        for name in sorted(files):
            if name.endswith(".py"):
                path = os.path.join(folder, name)
                with open(path, encoding="utf-8") as f:
                    if MAIN_BLOCK.search(f.read()):
                        found.append(path)
    return sorted(found)


def run_help(path):
    run = subprocess.run([sys.executable, path, "--help"], cwd=ROOT, stdout=subprocess.PIPE,
                         stderr=subprocess.STDOUT, universal_newlines=True, timeout=120)
    return path, run.returncode, run.stdout


class Help(unittest.TestCase):
    def test_every_command_prints_its_usage(self):
        scripts = command_scripts()
        # the known commands are among them, so the search itself cannot go blind
        names = {os.path.relpath(p, TOOLS) for p in scripts}
        for known in ("run_chain.py", "validate.py", "heatsum_nasa7.py", "gen_gav.py", "benchmark.py",
                      os.path.join("fuzz", "make_seeds.py")):
            self.assertIn(known, names)
        with concurrent.futures.ThreadPoolExecutor(3) as pool:
            results = list(pool.map(run_help, scripts))
        for path, code, out in results:
            name = os.path.relpath(path, TOOLS)
            with self.subTest(script=name):
                self.assertEqual(code, 0, out[-2000:])
                self.assertRegex(out, r"^usage: %s" % re.escape(os.path.basename(path)), out[-2000:])
                self.assertNotIn("Traceback", out)


class Index(unittest.TestCase):
    def readme(self):
        with open(os.path.join(TOOLS, "README.md"), encoding="utf-8") as f:
            return f.read()

    def test_every_entry_of_tools_is_named(self):
        text = self.readme()
        entries = [e for e in sorted(os.listdir(TOOLS))
                   if e != "README.md" and not e.startswith((".", "__"))]
        for entry in entries:
            shown = entry + "/" if os.path.isdir(os.path.join(TOOLS, entry)) else entry
            with self.subTest(entry=shown):
                self.assertTrue(re.search(r"(?m)^\| %s \|" % re.escape(shown), text),
                                "no line for %s in tools/README.md" % shown)

    def test_every_named_entry_exists(self):
        for named in re.findall(r"(?m)^\| ([\w.]+/?) \|", self.readme()):
            if named == "entry":  # a table's heading
                continue
            with self.subTest(entry=named):
                self.assertTrue(os.path.exists(os.path.join(TOOLS, named.rstrip("/"))), named)


if __name__ == "__main__":
    unittest.main()
