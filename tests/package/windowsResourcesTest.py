"""vorla.exe's resources, read back from the built file as Explorer reads them: the version
information (the project's version and description, the licence's copyright line), the icon
at every size Windows shows, drawn from the window's icon, and the application manifest.

    windowsResourcesTest.py VORLA_EXE

Needs Python's pefile (Debian: python3-pefile)."""
import os
import re
import struct
import sys
import unittest
import xml.etree.ElementTree as ElementTree

import pefile

PROGRAM = sys.argv.pop(1)
SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

with open(os.path.join(SOURCE, "CMakeLists.txt")) as lists:
    VERSION, DESCRIPTION = re.search(r'^project\(vorla VERSION ([0-9.]+) DESCRIPTION "([^"]*)"',
                                     lists.read(), re.M).groups()
with open(os.path.join(SOURCE, "LICENSE")) as licence:
    COPYRIGHT = licence.readline().strip()

# The window icon's V, in its blue, as a bitmap's bytes are ordered (blue, green, red, alpha).
V_BLUE = bytes([0xD4, 0x7B, 0x2A, 0xFF])

MANIFEST = "{urn:schemas-microsoft-com:asm.v1}"
ASM_V3 = "{urn:schemas-microsoft-com:asm.v3}"
COMPATIBILITY = "{urn:schemas-microsoft-com:compatibility.v1}"
SETTINGS_2016 = "{http://schemas.microsoft.com/SMI/2016/WindowsSettings}"
SETTINGS_2019 = "{http://schemas.microsoft.com/SMI/2019/WindowsSettings}"
# Windows 7, 8, 8.1, and 10 and 11: from the oldest whose Windows Installer (5.0) takes the
# installer, which its header names too, as 6.1.
OLDEST_WINDOWS = (6, 1)
SUPPORTED_SYSTEMS = {"{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",
                     "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",
                     "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",
                     "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"}


class WindowsResourcesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.pe = pefile.PE(PROGRAM)

    def resources(self, kind):
        """The resources of a kind, by id: the data of each one's only language."""
        found = {}
        for entry in self.pe.DIRECTORY_ENTRY_RESOURCE.entries:
            if entry.id == pefile.RESOURCE_TYPE[kind]:
                for resource in entry.directory.entries:
                    languages = resource.directory.entries
                    self.assertEqual(len(languages), 1)
                    data = languages[0].data.struct
                    found[resource.id] = self.pe.get_data(data.OffsetToData, data.Size)
        return found

    def test_version_information_says_what_the_program_is(self):
        fixed = self.pe.VS_FIXEDFILEINFO[0]
        numbers = [int(n) for n in VERSION.split(".")] + [0]
        packed = (numbers[0] << 16 | numbers[1], numbers[2] << 16 | numbers[3])
        self.assertEqual((fixed.FileVersionMS, fixed.FileVersionLS), packed)
        self.assertEqual((fixed.ProductVersionMS, fixed.ProductVersionLS), packed)
        tables = [table for info in self.pe.FileInfo[0] if info.Key == b"StringFileInfo"
                  for table in info.StringTable]
        self.assertEqual([table.LangID for table in tables], [b"040904B0"])
        strings = {key.decode(): value.decode() for key, value in tables[0].entries.items()}
        self.assertEqual(strings, {
            "CompanyName": COPYRIGHT.split(" ", 2)[2],
            "FileDescription": DESCRIPTION,
            "FileVersion": VERSION,
            "InternalName": "vorla",
            "LegalCopyright": COPYRIGHT,
            "OriginalFilename": "vorla.exe",
            "ProductName": "Vorla",
            "ProductVersion": VERSION,
        })

    def test_icon_has_every_size_windows_shows(self):
        groups = self.resources("RT_GROUP_ICON")
        self.assertEqual(list(groups), [1])
        _, kind, count = struct.unpack("<HHH", groups[1][:6])
        self.assertEqual(kind, 1)
        images = self.resources("RT_ICON")
        sizes = []
        for index in range(count):
            width, height, _, _, _, bits, size, image_id = struct.unpack(
                "<BBBBHHIH", groups[1][6 + 14 * index:20 + 14 * index])
            width, height = width or 256, height or 256
            image = images[image_id]
            with self.subTest(width=width):
                self.assertEqual((width, bits, size), (height, 32, len(image)))
                if width == 256:
                    # Kept as PNG, as Windows reads its largest icons.
                    self.assertEqual(image[:8], b"\x89PNG\r\n\x1a\n")
                    self.assertEqual(struct.unpack(">II", image[16:24]), (256, 256))
                else:
                    header, dib_width, dib_height = struct.unpack("<Iii", image[:12])
                    self.assertEqual((dib_width, dib_height), (width, 2 * width))
                    pixels = image[header:header + 4 * width * width]
                    colours = {pixels[at:at + 4] for at in range(0, len(pixels), 4)}
                    # Drawn from the window's icon: its V shows where there is room for it.
                    if width >= 24:
                        self.assertIn(V_BLUE, colours)
                    self.assertGreater(len(colours), 8)
            sizes.append(width)
        self.assertEqual(sorted(sizes), [16, 24, 32, 48, 64, 128, 256])

    def test_manifest_asks_for_utf8_long_paths_and_no_elevation(self):
        manifests = self.resources("RT_MANIFEST")
        self.assertEqual(list(manifests), [1])
        assembly = ElementTree.fromstring(manifests[1])
        identity = assembly.find(MANIFEST + "assemblyIdentity")
        self.assertEqual((identity.get("name"), identity.get("version"),
                          identity.get("processorArchitecture")),
                         ("vorla", VERSION + ".0", "amd64"))
        settings = assembly.find(f"{ASM_V3}application/{ASM_V3}windowsSettings")
        self.assertEqual(settings.find(SETTINGS_2019 + "activeCodePage").text, "UTF-8")
        self.assertEqual(settings.find(SETTINGS_2016 + "longPathAware").text, "true")
        systems = {os_.get("Id") for os_ in assembly.iter(COMPATIBILITY + "supportedOS")}
        self.assertEqual(systems, SUPPORTED_SYSTEMS)
        header = self.pe.OPTIONAL_HEADER
        self.assertEqual((header.MajorSubsystemVersion, header.MinorSubsystemVersion),
                         OLDEST_WINDOWS)
        self.assertEqual((header.MajorOperatingSystemVersion, header.MinorOperatingSystemVersion),
                         OLDEST_WINDOWS)
        level = assembly.find(f"{ASM_V3}trustInfo/{ASM_V3}security/{ASM_V3}requestedPrivileges/"
                              f"{ASM_V3}requestedExecutionLevel")
        self.assertEqual(level.get("level"), "asInvoker")


if __name__ == "__main__":
    unittest.main()
