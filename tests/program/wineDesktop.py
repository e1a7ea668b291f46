"""A Windows desktop under wine for the tests: a private X display (Xvfb, with wine's X11
driver and no window manager) and a wine prefix of its own, made on first use, whose wine
server starts with the display and is ended with it. Needs Xvfb and Python's Xlib (Debian:
xvfb python3-xlib)."""
import ctypes
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))),
                                "window"))
from xdesktop import DEADLINE, children_of, end_child, read_line  # noqa: E402

PR_SET_CHILD_SUBREAPER = 36


class WineDesktop:
    """Xvfb, and a wine server of the desktop's prefix that shows its windows there, for wine's
    launcher (runUnderWine.sh, wine, the prefix). The test
    becomes a subreaper, so that the wine processes, which leave their parents, stay the test's
    own and show in programs()."""

    def __init__(self, wine):
        self.wine_command = wine
        ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)
        read, write = os.pipe()
        self.xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0",
                                      "1280x1024x24", "-nolisten", "tcp"], pass_fds=[write],
                                     stdin=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        display = ":" + read_line(read, "display number from Xvfb")
        os.close(read)
        # Shortcuts and prefixes make wine write entries for the host's menus: not here.
        self.environment = dict(os.environ, DISPLAY=display,
                                WINEDLLOVERRIDES="winemenubuilder.exe=d")
        from Xlib import display as xdisplay
        self.x = xdisplay.Display(display)
        # Made on first use; any server an earlier run left is ended, for one on this display.
        subprocess.run(wine + ["--start-server"], env=self.environment, check=True,
                       timeout=DEADLINE * 10)

    def wine(self, *command):
        """Runs a program under wine, and returns what it wrote and its status."""
        return subprocess.run(self.wine_command + list(command), env=self.environment,
                              capture_output=True, timeout=DEADLINE)

    def start(self, *command):
        """Runs a program under wine that starts another: the other one gets the program's
        descriptors, so they are none of the test's pipes."""
        subprocess.run(self.wine_command + list(command), env=self.environment,
                       stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=DEADLINE, check=True)

    def windows(self):
        """The console windows shown, by id: their titles."""
        from Xlib import X, Xatom
        shown = {}
        for window in self.x.screen().root.query_tree().children:
            try:
                if (window.get_wm_class() != ("conhost.exe", "conhost.exe")
                        or window.get_attributes().map_state != X.IsViewable):
                    continue
                name = window.get_full_property(self.x.intern_atom("_NET_WM_NAME"),
                                                self.x.intern_atom("UTF8_STRING"))
                shown[window.id] = (bytes(name.value).decode() if name
                                    else window.get_full_property(Xatom.WM_NAME, 0).value.decode())
            except Exception:  # a window that went while it was looked at
                continue
        return shown

    def programs(self, name):
        """The wine processes of the program name (vorla.exe, conhost.exe), those that ended
        reaped. Wine names each process by its Windows path."""
        found = []
        for pid in children_of(os.getpid()):
            try:
                if os.waitpid(pid, os.WNOHANG)[0] == pid:
                    continue
                with open(f"/proc/{pid}/cmdline", "rb") as line:
                    program = line.read().split(b"\0")[0].decode(errors="replace")
            except (OSError, ChildProcessError):
                continue
            if program.replace("/", "\\").rsplit("\\", 1)[-1].lower() == name.lower():
                found.append(pid)
        return found

    def close_windows(self):
        """Closes whatever windows are left, as their close buttons do."""
        for window in self.windows():
            close_window(self.x, window)

    def close(self):
        wineserver = os.path.join(os.path.dirname(self.wine_command[1]), "wineserver")
        subprocess.run([wineserver, "-k"], env=dict(self.environment,
                                                    WINEPREFIX=self.wine_command[-1]),
                       stderr=subprocess.DEVNULL, timeout=DEADLINE)
        self.x.close()
        self.xvfb.terminate()
        self.xvfb.wait(DEADLINE)
        for pid in children_of(os.getpid()):
            end_child(pid)


def close_window(x, id):
    """What a window manager sends when the close button of a window's title bar is clicked."""
    from Xlib import X, protocol
    window = x.create_resource_object("window", id)
    message = protocol.event.ClientMessage(
        window=window, client_type=x.intern_atom("WM_PROTOCOLS"),
        data=(32, [x.intern_atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]))
    window.send_event(message, event_mask=X.NoEventMask)
    x.sync()
