"""Which generated bundle folder the server serves when --bundles is not given."""
import os
import pathlib
import tempfile
import unittest
from unittest import mock

from gameserver import config


class DefaultBundles(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.addCleanup(self.tmp.cleanup)
        self.root = pathlib.Path(self.tmp.name)
        release = self.root / "build" / "release" / "generated-content" / "bundles"
        patcher = mock.patch.multiple(config, REPO_ROOT=self.root, DEFAULT_BUNDLES=release)
        patcher.start()
        self.addCleanup(patcher.stop)

    def generated(self, build, mtime):
        folder = self.root / "build" / build / "generated-content" / "bundles"
        folder.mkdir(parents=True)
        manifest = folder / config.MANIFEST_NAME
        manifest.write_text("{}")
        os.utime(manifest, (mtime, mtime))
        return folder

    def test_release_wins_then_the_newest_build_then_nothing(self):
        self.assertIsNone(config.default_bundles())
        older = self.generated("a", 1000)
        newer = self.generated("b", 2000)
        self.assertEqual(config.default_bundles(), newer)
        os.utime(older / config.MANIFEST_NAME, (3000, 3000))
        self.assertEqual(config.default_bundles(), older)
        release = self.generated("release", 10)
        self.assertEqual(config.default_bundles(), release)


if __name__ == "__main__":
    unittest.main()
