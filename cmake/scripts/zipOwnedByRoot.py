"""Gives every file of a ZIP the owner and group 0 where its Unix extra field (Info-ZIP's "ux",
0x7875, which CPack's ZIP writes) names the packer's, in place: the same files then make the
same ZIP whoever packs them. Nothing else in the ZIP changes, nor its size.

    zipOwnedByRoot.py ZIP..."""
import struct
import sys

UNIX_OWNER = 0x7875


def root_owned(extra):
    """The extra fields with the owner and group of each Unix field 0."""
    fields = bytearray(extra)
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
    return bytes(fields)


def make_root_owned(path):
    with open(path, "rb") as package:
        data = bytearray(package.read())
    end = data.rfind(b"PK\x05\x06")
    if end < 0:
        sys.exit(f"zipOwnedByRoot: {path} is not a ZIP")
    count, _, directory = struct.unpack_from("<HII", data, end + 10)
    at = directory
    for _ in range(count):
        if data[at:at + 4] != b"PK\x01\x02":
            sys.exit(f"zipOwnedByRoot: {path}: no central directory entry at {at}")
        name_size, extra_size, comment_size = struct.unpack_from("<HHH", data, at + 28)
        local = struct.unpack_from("<I", data, at + 42)[0]
        extra = at + 46 + name_size
        data[extra:extra + extra_size] = root_owned(data[extra:extra + extra_size])
        local_name_size, local_extra_size = struct.unpack_from("<HH", data, local + 26)
        local_extra = local + 30 + local_name_size
        data[local_extra:local_extra + local_extra_size] = root_owned(
            data[local_extra:local_extra + local_extra_size])
        at = extra + extra_size + comment_size
    with open(path, "wb") as package:
        package.write(data)


for zip_path in sys.argv[1:]:
    make_root_owned(zip_path)
