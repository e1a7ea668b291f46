"""The built program in a real terminal, tmux, as a person meets it there: what follows it (here
a marker that the pane's shell prints once vorla has ended, where the shell's prompt would be)
starts a line of its own however the closing word came, typed at its prompt or before it:

    python3 tests/program/tmuxTest.py build/vorla
"""
import os
import shlex
import shutil
import subprocess
import tempfile
import time
import unittest

from programRun import EXIT_PROMPT, PATIENCE, take_program_command

PROGRAM = take_program_command()
PROMPT_LINE = EXIT_PROMPT.decode()
MARKER = "<ended>"
UNIT_PROMPT_LINE = "What kind of unit would you like to convert?"


class Pane:
    """vorla in a pane of a tmux server of its own, on a private socket and without any user's
    configuration; the pane stays once the shell in it has ended, to be read."""

    def __init__(self, directory):
        self.socket = os.path.join(directory, "socket")
        configuration = os.path.join(directory, "tmux.conf")
        with open(configuration, "w") as conf:
            conf.write("set -g remain-on-exit on\nset -g history-limit 1000\n")
        command = f"{shlex.join(PROGRAM)}; printf '%s\\n' {shlex.quote(MARKER)}"
        self.tmux("-f", configuration, "new-session", "-d", "-x", "100", "-y", "30", "-s",
                  "vorla", "sh", "-c", command)

    def tmux(self, *arguments, stdin=None):
        return subprocess.run(["tmux", "-S", self.socket] + list(arguments), input=stdin,
                              capture_output=True, check=True, timeout=PATIENCE).stdout

    def screen(self):
        """The pane's lines, the history before the screen included, wrapped lines joined."""
        return self.tmux("capture-pane", "-p", "-J", "-S", "-", "-t", "vorla").decode()

    def wait_for(self, shows, what):
        deadline = time.monotonic() + PATIENCE
        while time.monotonic() < deadline:
            screen = self.screen()
            if shows(screen):
                return screen
            time.sleep(0.01)
        raise AssertionError(f"the pane never showed {what}:\n{self.screen()}")

    def ended(self):
        """The pane's lines once the shell in it has ended, without the empty ones below."""
        self.wait_for(lambda _: self.tmux("display", "-p", "-t", "vorla",
                                          "#{pane_dead}").strip() == b"1", "its end")
        lines = self.screen().rstrip("\n").split("\n")
        # tmux's own line that the pane is dead, where its version writes one.
        while lines and (not lines[-1].strip() or lines[-1].startswith("Pane is dead")):
            lines.pop()
        return lines

    def close(self):
        subprocess.run(["tmux", "-S", self.socket, "kill-server"], capture_output=True,
                       timeout=PATIENCE)


class TmuxTest(unittest.TestCase):
    def pane(self):
        directory = tempfile.mkdtemp(prefix="vorla-tmux-")
        self.addCleanup(shutil.rmtree, directory, ignore_errors=True)
        pane = Pane(directory)
        self.addCleanup(pane.close)
        pane.wait_for(lambda screen: UNIT_PROMPT_LINE in screen, "the first question")
        return pane

    def assert_ends_on_lines_of_its_own(self, lines, prompt_line):
        self.assertEqual(lines[-2:], [prompt_line, MARKER], "\n".join(lines))

    def test_answers_typed_at_their_prompts(self):
        pane = self.pane()
        for keys, next_question in (("feet", "that you would like to convert?"),
                                    ("1", "What is the high range?"), ("3", PROMPT_LINE)):
            pane.tmux("send-keys", "-t", "vorla", keys, "Enter")
            pane.wait_for(lambda screen: next_question in screen, repr(next_question))
        pane.tmux("send-keys", "-t", "vorla", "ok", "Enter")
        # The Enter typed after the prompt ended its line: the marker follows on the next one.
        self.assert_ends_on_lines_of_its_own(pane.ended(), PROMPT_LINE + "ok")

    def test_all_answers_pasted_at_once(self):
        pane = self.pane()
        pane.tmux("load-buffer", "-b", "answers", "-", stdin=b"feet\n1\n3\nok\n")
        pane.tmux("paste-buffer", "-d", "-b", "answers", "-t", "vorla")
        lines = pane.ended()
        # The terminal echoed every line of the paste as it came, before the prompts.
        self.assertIn("ok", lines)
        self.assert_ends_on_lines_of_its_own(lines, PROMPT_LINE)

    def test_closing_word_typed_while_a_long_chart_runs(self):
        # The word's keys go in once the chart shows and it is still running; where they come
        # only after the prompt after all, on a machine slower to send them than to finish the
        # chart, the echo follows the prompt, and the run is tried again.
        for attempt in range(3):
            with self.subTest(attempt=attempt):
                pane = self.pane()
                pane.tmux("send-keys", "-t", "vorla", "feet", "Enter", "1", "Enter", "200000",
                          "Enter")
                pane.wait_for(lambda screen: "feet = " in screen, "the chart")
                pane.tmux("send-keys", "-t", "vorla", "ok", "Enter")
                lines = pane.ended()
                self.assertTrue(lines[-3].startswith("I hope this makes the transition"),
                                "\n".join(lines[-5:]))
                if lines[-2] == PROMPT_LINE + "ok":
                    self.assert_ends_on_lines_of_its_own(lines, PROMPT_LINE + "ok")
                    pane.close()
                    continue
                self.assert_ends_on_lines_of_its_own(lines, PROMPT_LINE)
                return
        self.fail("the closing word never came before the end of the chart")


if __name__ == "__main__":
    unittest.main()
