"""Makes vorla's installer, as wixl and msibuild have made it (cmake/windowsInstaller.cmake), the
same bytes from the same files: wixl stamps a package with the time it makes it and gives it a
product code and a package code drawn at random. This gives it the build's time instead, and
codes derived from the package itself: with both codes and times set to fixed values first, the
package's SHA-256 names the product code and the package code, as name-based UUIDs (version 5)
in the namespace of the upgrade code. Windows Installer wants a package code of each package of
its own and takes two packages with one package code for the same: so they are, byte for byte,
and any change to a file, a table or the tools gives other codes. The same goes for the product
code, by which a build that differs in anything replaces the one installed (the upgrade of the
same version, installerAdditions.sql.in). Needs Python's GObject bindings and libmsi's
(Debian: python3-gi gir1.2-libmsi-1.0).

    stampInstaller.py PACKAGE SECONDS_SINCE_1970"""
import hashlib
import sys
import uuid

import gi

gi.require_version("Libmsi", "1.0")
from gi.repository import Libmsi  # noqa: E402

# FILETIME, the summary's time: hundreds of nanoseconds since 1601.
SECONDS_1601_TO_1970 = 11644473600
UNSET = "{00000000-0000-0000-0000-000000000000}"


def braced(code):
    return "{" + str(code).upper() + "}"


def query(database, text):
    run = Libmsi.Query.new(database, text)
    run.execute(None)
    return run


def property_value(database, name):
    run = query(database, f"SELECT `Value` FROM `Property` WHERE `Property` = '{name}'")
    value = run.fetch().get_string(1)
    run.close()
    return value


def stamp(path, seconds, product_code, package_code):
    database = Libmsi.Database.new(path, Libmsi.DbFlags.TRANSACT, None)
    summary = Libmsi.SummaryInfo.new(database, 3)
    filetime = (seconds + SECONDS_1601_TO_1970) * 10_000_000
    summary.set_filetime(Libmsi.Property.CREATED_TM, filetime)
    summary.set_filetime(Libmsi.Property.LASTSAVED_TM, filetime)
    summary.set_string(Libmsi.Property.UUID, package_code)
    summary.save(database)
    query(database, "DELETE FROM `Property` WHERE `Property` = 'ProductCode'").close()
    query(database, "INSERT INTO `Property` (`Property`, `Value`) "
                    f"VALUES ('ProductCode', '{product_code}')").close()
    database.commit()
    return database


def main(path, seconds):
    seconds = int(seconds)
    namespace = uuid.UUID(property_value(Libmsi.Database.new(path, Libmsi.DbFlags.READONLY,
                                                             None), "UpgradeCode"))
    stamp(path, seconds, UNSET, UNSET)
    with open(path, "rb") as package:
        content = hashlib.sha256(package.read()).hexdigest()
    stamp(path, seconds, braced(uuid.uuid5(namespace, "product " + content)),
          braced(uuid.uuid5(namespace, "package " + content)))


main(*sys.argv[1:])
