"""A build for another machine writes the same bytes as the native build: the same output, error
output and exit status for the same answers. The answers are pseudo-random dialogues drawn from
a fixed seed, so every run asks the same ones, with short ranges, and two long charts; the web
page's test (tests/web) types the same dialogues.

    crossProgramTest.py NATIVE_PROGRAM [--emulator EMULATOR [ARGUMENTS...] --] PROGRAM"""
import concurrent.futures
import math
import os
import random
import subprocess
import unittest

from programRun import BLANKS, MIB, PATIENCE, REMARK, StreamedInput, take_program_command

# Windows reads an input that begins with a byte order mark as the text the mark says it is;
# there, such answers are compared with a blank in front, which keeps them bytes.
WINDOWS = os.environ.get("VORLA_TARGET_SYSTEM") == "Windows"
MARKS_READ = (b"\xef\xbb\xbf", b"\xff\xfe") if WINDOWS else ()

SEED = 20260
DIALOGUES = 400
# Charts stay below this many lines wherever adding one still moves the value.
MOST_LINES = 400
# More output than any dialogue here makes: a chart that went on for ever is cut off there.
MOST_OUTPUT = 8 * MIB

UNITS = [
    b"feet", b"m", b"Fu\xc3\x9f", b"\xe5\xb0\xba", b"\xf0\x9f\x90\x8ds", b"caf\xc3\xa9",
    b"abcdefghijklmnopqrstuvwxyz",                  # cut to its first 19 bytes
    b"abcdefghijklmnopqr\xc3\xa9",                  # a character across the 19th byte
    b"abcdefghijklmnopq\xe2\x82\xac",               # a three-byte one across it
    b"abcdefghijklmnop\xf0\x9f\x98\x80xyz",         # a four-byte one ending on it
    b"\xe2\x82\xac" * 12, b"\xff\xfe\x80bytes", b"x" * 300, b"1e5", b"-", b"nul\x00byte",
]

# Values around which the ends are drawn: the switch to exponent notation (2^24 and 0.0001 in
# Vorla-units, and the ends that reach them), ties, the steps where adding one stops counting,
# and the edges of the double range.
CENTRES = [
    0.0, 0.5, 1.0, 2.5, 3.0, 1e-5, 1e-4, 1e-4 / 5555.55, 0.0001, 16777216.0, 16777216.0 / 5555.55,
    3019.9, 3020.0, 2.0 ** 24, 2.0 ** 24 - 0.5, 2.0 ** 53, 2.0 ** 53 - 8, 2.0 ** 63, 1e15,
    1e300, 1.7976931348623157e308, 5e-324, 2.2250738585072014e-308, 123456.789, 999999.9999995,
]


def plain_digits(rng, count):
    return "".join(rng.choice("0123456789") for _ in range(count))


def number_text(rng, value):
    """A text of value, or of a value near it, in one of the number syntax's many spellings; now
    and then, whatever value is, a long digit string or a huge exponent instead."""
    way = rng.randrange(7)
    if way == 0:
        text = repr(value)
    elif way == 1:
        text = "%.*g" % (rng.randrange(1, 21), value)
    elif way == 2:
        text = "%.*f" % (rng.randrange(0, 12), value) if abs(value) < 1e20 else repr(value)
    elif way == 3:
        text = "%.*e" % (rng.randrange(0, 20), value)
    elif way == 4 and math.isfinite(value):
        # The digits of value moved into a long integer part or fraction, the exponent making up.
        mantissa, _, exponent = ("%.17e" % value).partition("e")
        digits = mantissa.replace(".", "").lstrip("-")
        shift = rng.randrange(-25, 26)
        point = 1 + shift
        if point <= 0:
            body = "." + "0" * -point + digits
        elif point >= len(digits):
            body = digits + "0" * (point - len(digits))
        else:
            body = digits[:point] + "." + digits[point:]
        text = ("-" if value < 0 else "") + body + "e" + str(int(exponent) - shift)
    elif way == 5:
        # Far more digits than a double holds.
        text = plain_digits(rng, rng.randrange(1, 40)) + "." + plain_digits(rng, rng.randrange(40))
        text += rng.choice(["", "e" + str(rng.randrange(-330, 310))])
    else:
        # Huge exponents and zeros: overflow to inf, underflow to 0.
        text = rng.choice(["1", "0", "9.99", "0.0001", "00000"]) + rng.choice("eE") + \
            rng.choice(["", "+", "-"]) + "0" * rng.randrange(5) + str(rng.randrange(300, 100000))
    if rng.random() < 0.15 and text[0].isdigit():
        text = "0" * rng.randrange(1, 30) + text
    if rng.random() < 0.15 and not text.startswith("-"):
        text = "+" + text
    if rng.random() < 0.1:
        text = text.replace("e", "E")
    if rng.random() < 0.1 and "." in text and "e" not in text.lower():
        text += "0" * rng.randrange(1, 30)
    return text.encode()


def parsed(text):
    """The value the program reads from text, as near as Python tells; None for no number."""
    try:
        return float(text)
    except ValueError:
        return None


def text_within(rng, value, accept):
    """A text near value whose value passes accept; the plainest one when the draws miss."""
    for _ in range(10):
        text = number_text(rng, value)
        if (parsed_value := parsed(text)) is not None and accept(parsed_value):
            return text
    return repr(value).encode()


MALFORMED = [b"abc", b"-", b"+", b".", b"+.", b"-.e5", b"e5", b".e1", b"--1", b"+-2", b"inf",
             b"nan", b"x10", b"\xc3\xa9", b"one"]


def draw_ends(rng):
    """Low and high end texts whose chart is short, or that give none."""
    kind = rng.random()
    if kind < 0.08:
        return rng.choice(MALFORMED), number_text(rng, 1.0)
    centre = rng.choice(CENTRES) * rng.choice([1, 1, -1])
    if rng.random() < 0.5:
        centre *= 1 + rng.uniform(-1e-6, 1e-6)
    elif rng.random() < 0.5:
        centre += rng.choice([0.5, 0.25, 0.125, 1 / 3, rng.uniform(-3, 3)])
    low = number_text(rng, centre)
    low_value = parsed(low)
    if kind < 0.16:
        return low, rng.choice(MALFORMED)
    if kind < 0.26 and low_value is not None and abs(low_value) < 1e300:
        below = low_value - rng.choice([1, 0.5, 1e-9 * max(1, abs(low_value))])
        return low, text_within(rng, below, lambda high: high < low_value)
    if low_value is None or abs(low_value) >= 2.0 ** 54 or low_value != low_value:
        # One line at most: one more no longer moves the value.
        return low, number_text(rng, abs(low_value or 0) * rng.choice([1, 2, 1e10]))
    high = low_value + rng.randrange(MOST_LINES // 2)
    return low, text_within(rng, high, lambda high: high - low_value < MOST_LINES)


def blanks(rng):
    return bytes(rng.choice(BLANKS) for _ in range(rng.randrange(1, 4)))


def draw_answers(rng):
    """One dialogue's input: the unit, the ends and the closing word with blanks between them;
    now and then cut short, as when the input ends before the last answer."""
    low, high = draw_ends(rng)
    answers = [rng.choice(UNITS), low, high, rng.choice([b"ok", b"q", b"\xc3\xa9"])]
    if rng.random() < 0.08:
        # Ends after some answers and maybe in the next one, never inside the high end: a high
        # end cut short could be a chart without end.
        kept = rng.randrange(len(answers))
        cut = answers[kept][:rng.randrange(len(answers[kept]))] if kept != 2 else b""
        answers = answers[:kept] + [cut]
    else:
        answers[-1] += blanks(rng)
    text = blanks(rng) if rng.random() < 0.1 else b""
    return text + b"".join(answer + blanks(rng) for answer in answers[:-1]) + answers[-1]


def drawn_dialogues():
    """The drawn dialogues, the same on every run."""
    rng = random.Random(SEED)
    return [draw_answers(rng) for _ in range(DIALOGUES)]


# Two long charts: unit, low end, high end, and the number of lines.
LONG_CHARTS = [(b"feet", b"1", b"20000", 20000), (b"m", b"-10000.5", b"10000", 20001)]


def long_dialogues():
    return [b"\n".join([unit, low, high, b"ok\n"]) for unit, low, high, _ in LONG_CHARTS]


def run(command, answers):
    """Output, error output and exit status of the program on answers."""
    with subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE) as process:
        writer = StreamedInput(process.stdin, [answers])
        writer.start()
        output = process.stdout.read(MOST_OUTPUT + 1)
        if len(output) > MOST_OUTPUT:
            process.kill()
            raise AssertionError(f"answers {answers!r}: output beyond {MOST_OUTPUT} bytes")
        error = process.stderr.read()
        writer.join(timeout=PATIENCE)
        return output, error, process.wait(timeout=PATIENCE)


def what_differs(native, cross):
    """What differs between the two runs, part by part (a failed start under the emulator shows
    in the error output and the status); None where nothing does."""
    found = []
    for part, mine, theirs in zip(("output", "error output", "exit status"), native, cross):
        if mine == theirs:
            continue
        if isinstance(mine, bytes):
            at = next((i for i, (a, b) in enumerate(zip(mine, theirs)) if a != b),
                      min(len(mine), len(theirs)))
            start = max(at - 40, 0)
            found.append(f"{part} differs from byte {at}: native {mine[start:at + 40]!r}, "
                         f"cross {theirs[start:at + 40]!r}")
        else:
            found.append(f"{part}: native {mine!r}, cross {theirs!r}")
    return "; ".join(found) or None


class CrossProgramTest(unittest.TestCase):
    def assert_same(self, dialogues):
        """Runs every answer text on both programs, side by side; returns the native results."""
        workers = min(32, 2 * (os.cpu_count() or 1))
        with concurrent.futures.ThreadPoolExecutor(workers) as pool:
            natives = list(pool.map(lambda answers: run(NATIVE, answers), dialogues))
            crosses = list(pool.map(lambda answers: run(CROSS, answers), dialogues))
        differences = [(answers, difference) for answers, native, cross
                       in zip(dialogues, natives, crosses)
                       if (difference := what_differs(native, cross))]
        if differences:
            self.fail(f"{len(differences)} of {len(dialogues)} dialogues differ, first:\n" +
                      "\n".join(f"answers {answers!r}: {difference}"
                                for answers, difference in differences[:5]))
        return natives

    def test_random_dialogues_write_the_same_bytes(self):
        dialogues = [b" " + answers if answers.startswith(MARKS_READ) else answers
                     for answers in drawn_dialogues()]
        outputs = [output for output, _, _ in self.assert_same(dialogues)]
        # The draw reaches every kind of ending and both notations, so that the comparison
        # covers them.
        everything = b"".join(outputs)
        for seen in [b"Vorla-feet!\n", b"e+", b"e-", b"inf", b"stupid!\n", REMARK]:
            self.assertIn(seen, everything)
        self.assertTrue(any(REMARK not in output and b"stupid" not in output
                            for output in outputs))

    def test_long_charts_write_the_same_bytes(self):
        outputs = self.assert_same(long_dialogues())
        for (output, _, _), (unit, _, _, lines) in zip(outputs, LONG_CHARTS):
            self.assertEqual(output.count(b"Vorla-" + unit + b"!\n"), lines)


if __name__ == "__main__":
    # The programs' commands come first; the web page's test takes the dialogues alone.
    NATIVE = take_program_command()
    CROSS = take_program_command()
    unittest.main()
