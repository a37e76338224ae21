#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The include check of scripts/check-layers.py on small trees of its own:
which includes it resolves, and which it names as failures."""
import importlib.util
import pathlib
import sys
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "check-layers.py"
found = importlib.util.spec_from_file_location("check_layers", SCRIPT)
check_layers = importlib.util.module_from_spec(found)
found.loader.exec_module(check_layers)

# A tree with one file in each layer; writers/rule.cpp and app/table.cpp are
# in the core library.
TREE = {
    "platform/file.h": "",
    "writers/CMakeLists.txt": "target_sources(zephrane_core PRIVATE rule.cpp rule.h)\n"
    "target_sources(zephrane_gui PRIVATE window.cpp)\n",
    "writers/rule.h": "",
    "writers/rule.cpp": "",
    "writers/window.cpp": "",
    "ui/shared.h": "",
    "app/CMakeLists.txt": "target_sources(zephrane_core PRIVATE table.cpp)\n",
    "app/tform1.h": "",
    "app/start.cpp": "",
    "app/table.cpp": "",
    "cli/tool.cpp": "",
    "help/version.cpp": "",
}


class IncludeCheck(unittest.TestCase):
    def problems(self, file, include):
        with tempfile.TemporaryDirectory() as folder:
            src = pathlib.Path(folder) / "src"
            for name, text in TREE.items():
                (src / name).parent.mkdir(parents=True, exist_ok=True)
                (src / name).write_text(text)
            (src / file).write_text(f'#include "{include}"\n')
            (pathlib.Path(folder) / "outside.h").write_text("")
            return check_layers.problems_in(src)

    def test_resolved_includes_pass(self):
        for file, include in [
            ("writers/rule.cpp", "platform/file.h"),  # from src/, downwards
            ("writers/rule.cpp", "rule.h"),  # beside it
            ("writers/window.cpp", "../ui/shared.h"),  # a relative path within src/
            ("writers/window.cpp", "app/tform1.h"),  # a window reaching the main window
            ("writers/window.cpp", "window.moc"),  # its own moc file
            ("help/version.cpp", "programversionnumber.h"),  # generated for it
            ("cli/tool.cpp", "writers/rule.h"),
            ("app/start.cpp", "app/table.cpp"),
        ]:
            with self.subTest(file=file, include=include):
                self.assertEqual(self.problems(file, include), [])

    def test_unresolved_includes_fail(self):
        for file, include in [
            ("writers/rule.cpp", "missing.h"),
            ("writers/rule.cpp", "file.h"),  # platform's, not beside it
            ("writers/rule.cpp", "window.moc"),  # another file's moc file
            ("writers/rule.cpp", "programversionnumber.h"),  # generated for another file
            ("writers/rule.cpp", "../../outside.h"),  # a file, but outside src/
        ]:
            with self.subTest(file=file, include=include):
                self.assertEqual(
                    self.problems(file, include),
                    [f'src/{file} includes "{include}", which is no file of src/, '
                     "none beside it, and no file the build makes for it"])

    def test_includes_reaching_upwards_fail(self):
        for file, include, problem in [
            ("writers/rule.cpp", "ui/shared.h",
             "src/writers/rule.cpp (rules) includes ui/shared.h (ui)"),
            ("writers/rule.cpp", "../app/tform1.h",
             "src/writers/rule.cpp (rules) includes app/tform1.h (app)"),
            ("platform/file.h", "writers/rule.h",
             "src/platform/file.h (platform) includes writers/rule.h (rules)"),
            ("cli/tool.cpp", "ui/shared.h", "src/cli/tool.cpp (cli) includes ui/shared.h (ui)"),
            # a file of app/ in the core library is one of the rules
            ("app/table.cpp", "ui/shared.h", "src/app/table.cpp (rules) includes ui/shared.h (ui)"),
        ]:
            with self.subTest(file=file, include=include):
                self.assertEqual(self.problems(file, include), [problem])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=1)
