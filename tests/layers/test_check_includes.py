"""The include check flags climbing and room-to-room includes, and nothing else."""

import pathlib
import tempfile
import unittest

import check_includes


class IncludeCheck(unittest.TestCase):
    def faults(self, files):
        with tempfile.TemporaryDirectory() as root:
            for name, text in files.items():
                path = pathlib.Path(root, name)
                path.parent.mkdir(parents=True, exist_ok=True)
                path.write_text(text)
            return list(check_includes.faults(root))

    def test_allowed_includes_pass(self):
        self.assertEqual(self.faults({
            "rooms/cooking/Room_Cooking.cpp": '#include "rooms/cooking/Room_Cooking.h"\n#include "framework/X.h"\n',
            "rooms/RoomFactory.cpp": '#include "rooms/cooking/Room_Cooking.h"\n#include "rooms/PlainRoom.h"\n',
            "shell/GameScene.cpp": '#include "rooms/RoomFactory.h"\n#include <vector>\n',
        }), [])

    def test_faults_name_file_line_and_include(self):
        cases = {
            "rooms/cooking/A.cpp": ('\n#include "rooms/arranging/Room_Arranging.h"\n', "rooms/cooking/A.cpp:2:", "another room"),
            "toolkit/B.cpp": ('#include "../shell/GameScene.h"\n', "toolkit/B.cpp:1:", "climbs out"),
            "rooms/yard/C.h": ('  #  include "./x/../../../shell/S.h"\n', "rooms/yard/C.h:1:", "climbs out"),
        }
        for name, (text, where, why) in cases.items():
            with self.subTest(name):
                found = self.faults({name: text})
                self.assertEqual(len(found), 1, found)
                self.assertTrue(found[0].startswith(where), found)
                self.assertIn(why, found[0])


if __name__ == "__main__":
    unittest.main()
