"""A private desktop for vorla-window: an Xvfb display and a D-Bus session of its own, with no
window manager, and the window on it driven as a person would: keys typed with xdotool, the
title read as a window list reads it, the terminal's text read through the accessibility
interface, as a screen reader reads it.

Needs Xvfb, xdotool, dbus-daemon, the accessibility bus (at-spi2-core), and Python's gi with
Atspi 2.0 and Xlib (Debian: xvfb xdotool dbus at-spi2-core python3-gi gir1.2-atspi-2.0
python3-xlib). Every wait has a deadline, so that a fault fails instead of hanging."""
import ctypes
import os
import select
import signal
import subprocess
import tempfile
import time
import unittest
import warnings

# Generous: only a hang should ever reach it, on a loaded machine as much as an idle one.
DEADLINE = 30

PR_SET_CHILD_SUBREAPER = 36

SCREEN = (1280, 1024)


def wait_for(condition, what, deadline=DEADLINE):
    """condition()'s first true value, polled until the deadline."""
    end = time.monotonic() + deadline
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > end:
            raise AssertionError(f"gave up after {deadline} s waiting for {what}")
        time.sleep(0.05)


def read_line(fd, what):
    """One line from a pipe, within the deadline."""
    data = b""
    end = time.monotonic() + DEADLINE
    while not data.endswith(b"\n"):
        ready, _, _ = select.select([fd], [], [], max(0, end - time.monotonic()))
        chunk = os.read(fd, 4096) if ready else b""
        if not chunk:
            raise AssertionError(f"no {what}")
        data += chunk
    return data.decode().strip()


def write_settings(config, monospace_font):
    """The settings a desktop keeps in the folder config (XDG_CONFIG_HOME): GTK's, with a cursor
    that does not blink, and GNOME's monospace font where one is given, in the keyfile that
    GSettings reads with GSETTINGS_BACKEND=keyfile (and watches for changes)."""
    os.makedirs(os.path.join(config, "gtk-3.0"), exist_ok=True)
    with open(os.path.join(config, "gtk-3.0", "settings.ini"), "w") as settings:
        settings.write("[Settings]\ngtk-cursor-blink = false\n")
    if monospace_font is not None:
        folder = os.path.join(config, "glib-2.0", "settings")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "keyfile.new"), "w") as keyfile:
            keyfile.write(f"[org/gnome/desktop/interface]\nmonospace-font-name='{monospace_font}'\n")
        os.replace(os.path.join(folder, "keyfile.new"), os.path.join(folder, "keyfile"))


def run(*command):
    return subprocess.run(command, capture_output=True, text=True, timeout=DEADLINE, check=True)


def accessibility():
    """The accessibility interface, loaded once this process has the desktop's bus."""
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", ImportWarning)  # gi's importer, not ours to fix
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi
    return Atspi


def descendants(accessible):
    """accessible and everything below it in the accessibility tree."""
    found = [accessible]
    while found:
        current = found.pop()
        yield current
        found.extend(filter(None, (current.get_child_at_index(child)
                                   for child in range(current.get_child_count()))))


def children_of(pid):
    """The processes whose parent is pid."""
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as stat:
                # The name in parentheses may hold blanks; the fields after it do not.
                fields = stat.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        if int(fields[1]) == pid:
            found.append(int(entry))
    return found


def end_child(pid):
    """Ends and reaps a child of this process: politely, then surely."""
    for sign in (signal.SIGTERM, signal.SIGKILL):
        try:
            os.kill(pid, sign)
        except ProcessLookupError:
            pass
        end = time.monotonic() + 2
        while time.monotonic() < end:
            try:
                if os.waitpid(pid, os.WNOHANG)[0] == pid:
                    return
            except ChildProcessError:
                return
            time.sleep(0.02)


class Desktop:
    """Xvfb and a session bus, and the environment that puts a program on them.

    The test process becomes a subreaper, so that whatever a window leaves behind, running or
    unreaped, becomes a child of the test and shows in leftovers()."""

    def __init__(self):
        ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)
        self.runtime = tempfile.TemporaryDirectory(prefix="vorla-window-test-")
        self.processes = []
        environment = dict(os.environ)
        for name in ("WAYLAND_DISPLAY", "NO_AT_BRIDGE", "DBUS_SESSION_BUS_ADDRESS",
                     "AT_SPI_BUS_ADDRESS", "DESKTOP_STARTUP_ID"):
            environment.pop(name, None)
        # A desktop whose cursor does not blink, so that a screenshot shows it or does not; its
        # other settings are GTK's and GNOME's defaults, unless a window is given its own.
        self.config = os.path.join(self.runtime.name, "config")
        write_settings(self.config, None)
        environment.update(GDK_BACKEND="x11", GSETTINGS_BACKEND="memory",
                           XDG_RUNTIME_DIR=self.runtime.name, XDG_CONFIG_HOME=self.config)

        read, write = os.pipe()
        self.xvfb = self.start(["Xvfb", "-displayfd", str(write), "-screen", "0",
                                "{}x{}x24".format(*SCREEN), "-nolisten", "tcp"],
                               pass_fds=[write], env=environment)
        os.close(write)
        environment["DISPLAY"] = ":" + read_line(read, "display number from Xvfb")
        os.close(read)

        self.bus = self.start(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                              stdout=subprocess.PIPE, env=environment)
        environment["DBUS_SESSION_BUS_ADDRESS"] = read_line(self.bus.stdout.fileno(),
                                                            "session bus address")
        self.environment = environment
        # This process reads the windows and their text on the same display and bus.
        os.environ.clear()
        os.environ.update(environment)
        # The accessibility bus and its registry start here, before any window, so that they
        # count as the desktop's. The bus starts them in processes that it leaves orphaned,
        # so they are this process's children too.
        accessibility().get_desktop(0).get_child_count()
        self.services = set(children_of(os.getpid())) - {self.xvfb.pid, self.bus.pid}

    def start(self, command, **options):
        process = subprocess.Popen(command, stdin=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL, **options)
        self.processes.append(process)
        return process

    def leftovers(self):
        """Processes that descend from the test and are not the desktop's own: anything a
        finished window has left, reaped here if it had already ended."""
        own = self.services | {process.pid for process in self.processes}
        left = [pid for pid in children_of(os.getpid()) if pid not in own]
        for pid in left:
            try:
                os.waitpid(pid, os.WNOHANG)
            except ChildProcessError:
                pass
        return left

    def close(self):
        for process in reversed(self.processes):
            process.terminate()
            try:
                process.wait(DEADLINE)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
            if process.stdout:
                process.stdout.close()
        # What the bus started (the accessibility bus and its registry) is orphaned, so the
        # test's own now; it ends with the bus, or is ended here.
        for pid in children_of(os.getpid()):
            end_child(pid)
        self.runtime.cleanup()


class Window:
    """vorla-window started on the desktop, and its window once it shows."""

    def __init__(self, desktop, program, monospace_font=None):
        """monospace_font: the desktop's monospace font, as GNOME's settings name it, where the
        window is to have settings of its own."""
        self.desktop = desktop
        # The pointer away from where the window opens: with no window manager, the keys go
        # to the window under it, unless the window takes the focus itself, as it must.
        run("xdotool", "mousemove", str(SCREEN[0] - 1), str(SCREEN[1] - 1))
        self.errors = tempfile.TemporaryFile()
        environment = desktop.environment
        self.config = None
        if monospace_font is not None:
            self.config = tempfile.TemporaryDirectory(dir=desktop.runtime.name)
            write_settings(self.config.name, monospace_font)
            environment = dict(environment, GSETTINGS_BACKEND="keyfile",
                               XDG_CONFIG_HOME=self.config.name)
        self.process = subprocess.Popen([program], stdin=subprocess.DEVNULL,
                                        stdout=subprocess.DEVNULL, stderr=self.errors,
                                        env=environment)
        self.id = wait_for(self.shown_window, "the window to show")
        self.terminal = None

    def shown_window(self):
        if not self.running():
            raise AssertionError(f"vorla-window exited with status {self.process.returncode} "
                                 f"before its window showed: {self.error_output()}")
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid",
                                str(self.process.pid)], capture_output=True, text=True,
                               timeout=DEADLINE)
        ids = found.stdout.split()
        return ids[0] if ids else None

    def shown(self):
        """The window is on the screen."""
        info = subprocess.run(["xwininfo", "-id", self.id], capture_output=True, text=True,
                              timeout=DEADLINE)
        return "Map State: IsViewable" in info.stdout

    def title(self):
        return run("xdotool", "getwindowname", self.id).stdout.rstrip("\n")

    def expect_title(self, title):
        wait_for(lambda: self.title() == title, f"the title {title!r}, not {self.title()!r}")

    def size(self):
        """The window's width and height in pixels."""
        shape = run("xdotool", "getwindowgeometry", self.id).stdout
        width, height = shape.split("Geometry:")[1].split()[0].split("x")
        return int(width), int(height)

    def type(self, text):
        """Types text on the keyboard, each line ended with Enter."""
        for number, line in enumerate(text.split("\n")):
            if number:
                run("xdotool", "key", "Return")
            if line:
                run("xdotool", "type", "--delay", "20", "--", line)

    def key(self, *keys):
        run("xdotool", "key", "--delay", "50", *keys)

    def click(self, button, times=1, at=None):
        """A click of the mouse button, or a double click, at (x, y) in the window, by default
        in its middle."""
        width, height = self.size()
        x, y = at if at is not None else (width // 2, height // 2)
        run("xdotool", "mousemove", "--window", self.id, str(x), str(y),
            "click", "--repeat", str(times), "--delay", "60", str(button))

    def screen(self):
        """The text shown in the terminal, without the empty lines below it."""
        if self.terminal is None:
            self.terminal = wait_for(self.find_terminal, "the terminal's accessible")
        return accessibility().Text.get_text(self.terminal, 0, -1).rstrip("\n")

    def find_terminal(self):
        return self.find(accessibility().Role.TERMINAL)

    def set_monospace_font(self, name):
        """Changes the desktop's monospace font while the window is open."""
        write_settings(self.config.name, name)

    def cell(self, offset):
        """Where the terminal shows the character at offset of its text: (x, y, width, height)
        in pixels of the window."""
        self.screen()
        Atspi = accessibility()
        # The terminal tells where a character is from the corner of its text, not its own.
        box = Atspi.Text.get_character_extents(self.terminal, offset, Atspi.CoordType.WINDOW)
        margin = self.margin(box.width)
        return box.x + margin, box.y + margin, box.width, box.height

    def margin(self, cell_width):
        """The terminal's margin around its text, on each side alike, from its width: with no
        window manager to widen the window, the terminal is its 80 columns wide and no more."""
        Atspi = accessibility()
        self.screen()
        extents = Atspi.Component.get_extents(self.terminal, Atspi.CoordType.WINDOW)
        return (extents.width - 80 * cell_width) // 2

    def dark_pixels(self, x, y, width, height):
        """How many pixels of the window's rectangle are dark, as text and a cursor are on the
        terminal's white."""
        from Xlib import X, display
        connection = display.Display(self.desktop.environment["DISPLAY"])
        try:
            window = connection.create_resource_object("window", int(self.id))
            image = window.get_image(x, y, width, height, X.ZPixmap, 0xFFFFFFFF).data
        finally:
            connection.close()
        # Four bytes a pixel, blue, green and red first.
        return sum(1 for at in range(0, len(image), 4) if sum(image[at:at + 3]) < 3 * 96)

    def icon_size(self):
        """The width and height of the first icon the window gives the desktop
        (_NET_WM_ICON), or None where it gives none."""
        from Xlib import X, display
        connection = display.Display(self.desktop.environment["DISPLAY"])
        try:
            window = connection.create_resource_object("window", int(self.id))
            icon = window.get_full_property(connection.intern_atom("_NET_WM_ICON"),
                                            X.AnyPropertyType)
        finally:
            connection.close()
        return (icon.value[0], icon.value[1]) if icon is not None and len(icon.value) > 2 else None

    def bar_text(self):
        """What the bar under the terminal says, while it shows; None while it does not."""
        Atspi = accessibility()
        bar = self.find(Atspi.Role.INFO_BAR)
        if bar is None or not bar.get_state_set().contains(Atspi.StateType.SHOWING):
            return None
        label = next((a for a in descendants(bar) if a.get_role() == Atspi.Role.LABEL), None)
        return label.get_name() if label is not None else None

    def bar_top(self):
        """Where the bar under the terminal begins, in pixels from the window's top."""
        Atspi = accessibility()
        bar = self.find(Atspi.Role.INFO_BAR)
        return Atspi.Component.get_extents(bar, Atspi.CoordType.WINDOW).y

    def terminal_bottom(self):
        """Where the terminal's rows end, in pixels from the window's top."""
        Atspi = accessibility()
        self.screen()
        extents = Atspi.Component.get_extents(self.terminal, Atspi.CoordType.WINDOW)
        return extents.y + extents.height

    def find(self, role):
        """The first accessible of the window's program in that role, or None."""
        application = self.application()
        if application is None:
            return None
        return next((a for a in descendants(application) if a.get_role() == role), None)

    def application(self):
        Atspi = accessibility()
        desktop = Atspi.get_desktop(0)
        for index in range(desktop.get_child_count()):
            application = desktop.get_child_at_index(index)
            if application is not None and application.get_process_id() == self.process.pid:
                return application
        return None

    def expect_on_screen(self, text, deadline=DEADLINE):
        """Waits for text to show on the screen and returns the screen."""
        return wait_for(lambda: text in self.screen() and self.screen(),
                        f"{text!r} on the screen, which shows:\n{self.screen()}", deadline)

    def programs(self):
        """The processes vorla-window runs: vorla while it runs."""
        return children_of(self.process.pid)

    def running(self):
        return self.process.poll() is None

    def send_close_button(self):
        """What a window manager sends when the close button of the window's title bar is
        clicked: the WM_DELETE_WINDOW message of the WM_PROTOCOLS the window takes part in."""
        from Xlib import X, display, protocol
        connection = display.Display(self.desktop.environment["DISPLAY"])
        try:
            window = connection.create_resource_object("window", int(self.id))
            protocols = connection.intern_atom("WM_PROTOCOLS")
            delete = connection.intern_atom("WM_DELETE_WINDOW")
            assert delete in window.get_wm_protocols(), "the window takes no WM_DELETE_WINDOW"
            message = protocol.event.ClientMessage(window=window, client_type=protocols,
                                                   data=(32, [delete, X.CurrentTime, 0, 0, 0]))
            window.send_event(message, event_mask=X.NoEventMask)
            # A round trip, so that the server has sent the message on before this connection
            # closes: a flush alone sometimes loses it.
            connection.sync()
        finally:
            connection.close()

    def destroy_from_outside(self):
        run("xdotool", "windowclose", self.id)

    def kill_client(self):
        """Cuts the window's program off the X server, as xkill does."""
        run("xdotool", "windowkill", self.id)

    def clipboard(self):
        """The text on the clipboard, as a program that pastes it asks for it."""
        from Xlib import X, display
        connection = display.Display(self.desktop.environment["DISPLAY"])
        try:
            asker = connection.screen().root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
            landing = connection.intern_atom("VORLA_TEST_PASTE")
            asker.convert_selection(connection.intern_atom("CLIPBOARD"),
                                    connection.intern_atom("UTF8_STRING"), landing,
                                    X.CurrentTime)
            connection.flush()

            def answer():
                while connection.pending_events():
                    event = connection.next_event()
                    if event.type == X.SelectionNotify:
                        return [event]
                return None

            event = wait_for(answer, "the clipboard's owner to answer")[0]
            if event.property == X.NONE:
                return None
            value = asker.get_full_property(landing, X.AnyPropertyType, sizehint=1 << 20)
            return bytes(value.value).decode()
        finally:
            connection.close()

    def wait_exit(self):
        """vorla-window's exit status, once it has exited."""
        try:
            return self.process.wait(DEADLINE)
        except subprocess.TimeoutExpired:
            raise AssertionError("vorla-window did not exit") from None

    def error_output(self):
        self.errors.seek(0)
        return self.errors.read().decode(errors="replace")

    def close(self):
        """Ends whatever is left of the window, for a test's clean-up; what it ran becomes the
        test's own child once it has gone."""
        programs = self.programs() if self.running() else []
        if self.running():
            self.process.send_signal(signal.SIGKILL)
        self.process.wait()
        for pid in programs:
            end_child(pid)
        self.errors.close()
        if self.config is not None:
            self.config.cleanup()


class DesktopTest(unittest.TestCase):
    """Tests whose windows open on one private desktop, which the class's tests share."""
    program = None  # the vorla-window that open() starts, set by each test file

    @classmethod
    def setUpClass(cls):
        cls.desktop = Desktop()

    @classmethod
    def tearDownClass(cls):
        cls.desktop.close()

    def open(self, program=None, **settings):
        window = Window(self.desktop, program or self.program, **settings)
        self.addCleanup(window.close)
        return window
