"""Makes packages that cpack has made, in place, the same bytes whoever makes them under whatever
umask, as if root had made them under umask 022: in a Debian package (an ar archive), each
member's mode 0644, where CPack gives them the packer's umask; in a ZIP, each file's owner and
group 0 where its Unix extra field (Info-ZIP's "ux", 0x7875, which CPack writes) names the
packer's. Nothing else in them changes, nor their sizes.

    packedAsRoot.py PACKAGE..."""
import struct
import sys

UNIX_OWNER = 0x7875


def fail(message):
    sys.exit(f"packedAsRoot: {message}")


def debian_package(data, path):
    """Each member's mode in its header (an octal number in 8 columns) 0644."""
    at = 8
    while at < len(data):
        if data[at + 58:at + 60] != b"`\n":
            fail(f"{path}: no ar member header at {at}")
        data[at + 40:at + 48] = b"100644  "
        size = int(data[at + 48:at + 58])
        at += 60 + size + size % 2


def root_owned(fields):
    """The extra fields of a ZIP entry with the owner and group of each Unix field 0."""
    at = 0
    while at + 4 <= len(fields):
        kind, size = struct.unpack_from("<HH", fields, at)
        if kind == UNIX_OWNER and size >= 3:
            # Version 1, then the owner's and the group's sizes, each before its number.
            owner_size = fields[at + 5]
            group_size = fields[at + 6 + owner_size]
            fields[at + 6:at + 6 + owner_size] = bytes(owner_size)
            fields[at + 7 + owner_size:at + 7 + owner_size + group_size] = bytes(group_size)
        at += 4 + size
    return fields


def zip_package(data, path):
    end = data.rfind(b"PK\x05\x06")
    if end < 0:
        fail(f"{path}: no end of a ZIP's central directory")
    count, _, directory = struct.unpack_from("<HII", data, end + 10)
    at = directory
    for _ in range(count):
        if data[at:at + 4] != b"PK\x01\x02":
            fail(f"{path}: no central directory entry at {at}")
        name_size, extra_size, comment_size = struct.unpack_from("<HHH", data, at + 28)
        local = struct.unpack_from("<I", data, at + 42)[0]
        extra = at + 46 + name_size
        data[extra:extra + extra_size] = root_owned(data[extra:extra + extra_size])
        local_name_size, local_extra_size = struct.unpack_from("<HH", data, local + 26)
        local_extra = local + 30 + local_name_size
        data[local_extra:local_extra + local_extra_size] = root_owned(
            data[local_extra:local_extra + local_extra_size])
        at = extra + extra_size + comment_size


for package_path in sys.argv[1:]:
    with open(package_path, "rb") as package:
        content = bytearray(package.read())
    if content.startswith(b"!<arch>\n"):
        debian_package(content, package_path)
    elif content.startswith(b"PK\x03\x04"):
        zip_package(content, package_path)
    else:
        fail(f"{package_path} is neither a Debian package nor a ZIP")
    with open(package_path, "wb") as package:
        package.write(content)
